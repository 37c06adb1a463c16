/*
 * Steers bots across a grid of coloured tiles and brings a group of bots into the scene. While
 * enabled, an adapter takes over its bot's target: the controller's waiting event leads through
 * AssignTileTargets to the Follow routine, which polls the run until it ends, and the selection
 * event stops that run and checks the floor. A bot crossing an off-mesh link is neither halted nor
 * judged before it has landed, so most steps ask IsOnLink first. The former Follow is stopped
 * before a new one starts, as two would fight over the same bot. Adapters reach each other through
 * ColorBotManager's list.
 */
#include "course_modes/color/color_bots.h"

#include "course/bots/bot_controller.h"
#include "course/bots/bot_managers.h"
#include "course/bots/link_movers.h"
#include "course_modes/color/color_game.h"
#include "course_modes/color/color_grid.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/physics.h"

namespace tumble::course_modes {
namespace {

constexpr float kRayAbove = 1;  ///< Metres above the bot's feet that its ray down starts.
constexpr float kRayLength = 5;
constexpr float kRunning = 5;  ///< The animator's "forward" while it runs.
constexpr int kFirstColumns = 3;
constexpr int kBestOf = 3;  ///< Of the best scored tiles, one is taken at random.

struct Scored {
  float score;
  Ref<ColorTile> tile;
};

Ref<ColorTile> PickAmongBest(std::vector<Scored> candidates) {
  if (candidates.empty()) return nullptr;
  // Scores are costs, so the lowest come first. With fewer than three candidates all of them take
  // part in the draw.
  std::ranges::stable_sort(candidates, {}, &Scored::score);
  const int best = std::min(kBestOf, static_cast<int>(candidates.size()));
  return candidates[static_cast<size_t>(Random::Int(0, best))].tile;
}

// A tile has to be both shown and standing to be run to; the searches and AssignTileTargets share
// this test.
bool IsUsable(const Ref<ColorTile>& tile) { return tile && tile->IsShown() && tile->IsStanding(); }

}  // namespace

// ---- The adapter's life.

void ColorBotAdapter::OnCreate() {
  if (!bot) bot = object().Get<course::BotConntrollerMovingToPoints>();
  linkMover_ = object().Get<course::LinkMover>();
  ColorBotManager::RegisterBot(*this);
}

void ColorBotAdapter::OnEnable() {
  // The flag marks the bot's target as steered from here; OnDisable clears it again.
  if (bot) bot->useExternalTargetControl = true;
  delayedStart_ = StartRoutine(initialRoamSeconds <= 0 ? WaitForGrid() : StartAfterRoaming());
  if (controller) {
    controller->OnWaiting.Subscribe(*this, &ColorBotAdapter::HandleWaiting);
    controller->OnSelection.Subscribe(*this, &ColorBotAdapter::HandleSelection);
  }
  currentTileTarget = nullptr;
  floorWatch_ = StartRoutine(WatchFloor());
}

void ColorBotAdapter::OnStart() {
  if (!Require(bot, "bot")) return;
  Require(controller, "controller");
  bot->useExternalTargetControl = true;
  // A bot that starts with the scene chooses a second time, once the grid is there.
  if (initialRoamSeconds <= 0) StartRoutine(WaitForGrid());
}

void ColorBotAdapter::OnDisable() {
  // All four are stopped before the bot is handed back, or a routine still running could go on
  // setting its target.
  for (RoutineHandle* running : {&delayedStart_, &followUp_, &delayedCheck_, &floorWatch_}) running->Stop();
  if (bot) bot->useExternalTargetControl = false;
  currentTileTarget = nullptr;
  if (controller) {
    controller->OnWaiting.Unsubscribe(*this);
    controller->OnSelection.Unsubscribe(*this);
  }
}

void ColorBotAdapter::OnDestroy() { ColorBotManager::UnregisterBot(*this); }

Routine ColorBotAdapter::StartAfterRoaming() {
  co_await Seconds(initialRoamSeconds);
  co_await WaitForGrid();
}

// Grid() is null without a controller as well as without a grid, so either case keeps this polling
// once a frame, and getting past the loop means that both were there.
Routine ColorBotAdapter::WaitForGrid() {
  while (!Grid() || !Grid()->IsGridComplete()) co_await NextFrame();
  co_await EndOfFrame();
  co_await EndOfFrame();
  co_await Seconds(0.1f);
  const int colors = controller->NumColors();
  if (colors <= 0) co_return;
  const int current = controller->CurrentColorIndex();
  // An index outside the range falls back to colour 0: with 4 colours, -1 and 4 both do.
  AssignTileTargets(current >= 0 && current < colors ? current : 0);
}

// ---- What it looks at.

ColorGridSpawner* ColorBotAdapter::Grid() const {
  return controller && controller->grid ? &*controller->grid : nullptr;
}

Ref<NavAgent> ColorBotAdapter::Agent() const {
  if (bot && bot->agent) return bot->agent;
  return object().Get<NavAgent>();
}

bool ColorBotAdapter::IsOnLink() const { return linkMover_ && linkMover_->IsOnOffMeshLinkTransition(); }

bool ColorBotAdapter::IsReady() const {
  const Ref<NavAgent> agent = Agent();
  return bot && agent && object().IsActive() && !bot->IsKilled && !bot->isRespawning && !bot->isPerformingSlapAttack &&
         agent->enabled();
}

int ColorBotAdapter::SoughtColor(int calledColor) const {
  // At a chance of 0.5 about half of the choices keep the called colour; the others look for a
  // wrong one below.
  if (Random::Value() <= correctColorChance) return calledColor;
  const int colors = controller ? controller->NumColors() : 0;
  if (colors < 2) return calledColor;
  for (int attempt = 0; attempt < 8; ++attempt) {
    const int other = Random::Int(0, colors);
    if (other != calledColor) return other;
  }
  // Reached only when eight draws all gave the called colour. The next index is sure to differ, as
  // there are at least two colours: with 4 of them, 3 wraps to 0.
  return (calledColor + 1) % colors;
}

Ref<ColorTile> ColorBotAdapter::SearchFirstColumns(int colorIndex) const {
  const ColorGridSpawner* grid = Grid();
  if (!grid) return nullptr;
  const float firstX = grid->GetTilePosition(0, 0).x;
  // The clamp keeps the column index valid on a grid of fewer than three columns.
  const float lastX = grid->GetTilePosition(std::min(kFirstColumns - 1, grid->L - 1), 0).x;
  const float startZ = grid->startPoint ? grid->startPoint->transform().position().z : 0;
  std::vector<Scored> candidates;
  for (const auto& tile : grid->GetTilesOfColor(colorIndex)) {
    if (!IsUsable(tile)) continue;
    const Vec3 at = tile->transform().position();
    // The margin of 0.01 keeps tiles of the outer columns from being lost to rounding.
    if (at.x < firstX - 0.01f || at.x > lastX + 0.01f) continue;
    // The farthest of the columns first, then the tiles nearest the start's row.
    candidates.push_back({0.5f * std::abs(at.z - startZ) - 10 * (at.x - firstX), tile});
  }
  // A metre further along x is worth 10 and a metre aside costs 0.5, so the column outweighs the
  // row: a tile 4 along and 6 aside scores -37, one at the first column on the start's row scores
  // 0.
  return PickAmongBest(std::move(candidates));
}

Ref<ColorTile> ColorBotAdapter::SearchAhead(int colorIndex) const {
  const ColorGridSpawner* grid = Grid();
  if (!grid) return nullptr;
  const Ref<NavAgent> agent = Agent();
  const float speed = agent ? agent->speed : 3.5f;
  const Vec3 from = transform().position();
  std::vector<Scored> candidates;
  Ref<ColorTile> nearest;
  float nearestDistance = INFINITY;
  for (const auto& tile : grid->GetTilesOfColor(colorIndex)) {
    if (!tile || !tile->IsShown()) continue;
    const Vec3 at = tile->transform().position();
    const float distance = Distance(at, from);
    // The nearest tile is kept whatever its travel time, as a fallback for when nothing lies
    // within reach. It may not be standing, which is why AssignTileTargets tests the result again.
    if (tile->boxCollider && tile->boxCollider->enabled() && distance < nearestDistance) {
      nearest = tile;
      nearestDistance = distance;
    }
    // Straight-line distance, not path length: at a speed of 3.5 and a limit of 5 seconds, tiles
    // beyond 17.5 metres drop out.
    if (!tile->IsStanding() || distance / speed > maxReachTime) continue;
    // The penalty sorts tiles that are not ahead in x behind those that are, without excluding
    // them. They can still be drawn when fewer than three lie ahead.
    const float behind = at.x > from.x ? 0 : 1000;
    candidates.push_back({0.5f * std::abs(at.z - from.z) + distance + behind, tile});
  }
  if (candidates.empty()) return nearest;
  return PickAmongBest(std::move(candidates));
}

std::pair<bool, Ref<ColorTile>> ColorBotAdapter::LookDown() const {
  // Starting 1 metre above the feet, the ray of 5 metres reaches 4 below them. Triggers are
  // ignored, so only solid colliders count as floor.
  const Ray ray{transform().position() + kUp * kRayAbove, kDown};
  const auto hit = Physics::Raycast(ray, kRayLength, {.triggers = false});
  if (!hit) return {false, nullptr};
  // A hit without a tile means other solid ground, which callers must tell apart from no hit at
  // all.
  return {true, hit->collider->object().GetAbove<ColorTile>()};
}

// ---- What it does.

void ColorBotAdapter::Halt() const {
  const Ref<NavAgent> agent = Agent();
  if (!agent || !agent->enabled() || !agent->IsOnMesh()) return;
  agent->SetStopped(true);
  agent->ClearPath();
}

void ColorBotAdapter::SendAgent(Vec3 point) const {
  const Ref<NavAgent> agent = Agent();
  if (!agent || !agent->enabled() || !IsFinite(point)) return;
  agent->SetStopped(false);
  agent->WalkTo(point);
}

void ColorBotAdapter::SetForward(float speed) const {
  if (bot && bot->animator) bot->animator->SetFloat("forward", speed);
}

void ColorBotAdapter::HandleWaiting(int colorIndex) {
  // Every adapter answers, and each sends every ready bot: the last choice of an announcement stands.
  for (const auto& adapter : ColorBotManager::GetAllBots()) {
    if (adapter->IsReady()) adapter->AssignTileTargets(colorIndex);
  }
}

void ColorBotAdapter::AssignTileTargets(int colorIndex) {
  if (!bot) return;
  const int sought = SoughtColor(colorIndex);
  // Only a bot without a current target tries the first columns; one still on its way looks ahead
  // at once.
  Ref<ColorTile> tile = currentTileTarget ? nullptr : SearchFirstColumns(sought);
  if (!tile) tile = SearchAhead(sought);
  // Nothing has been changed up to here, so a failed search leaves the earlier run going.
  if (!IsUsable(tile)) return;

  followUp_.Stop();
  // In mid-link the agent is left alone. The target is still recorded, and Follow sends the agent
  // there once the link is behind it.
  const bool onLink = IsOnLink();
  if (!onLink) Halt();
  currentTileTarget = tile->object();
  bot->target = tile->object();
  bot->isMovingToTarget = true;
  bot->isWaiting = false;
  if (!onLink) SendAgent(tile->transform().position());
  bot->StartExternalMovement();
  followUp_ = StartRoutine(Follow(tile->object(), tile));
}

Routine ColorBotAdapter::Follow(Ref<Object> target, Ref<ColorTile> tile) {
  bool wasOnLink = false;
  while (true) {
    if (!target || !IsReady() || !object().IsActive()) {
      SetForward(0);
      co_return;
    }
    // A waiting bot is only polled. After an arrival the routine idles here until it is stopped or
    // something clears the flag.
    if (bot->isWaiting) {
      co_await Seconds(0.05f);
      continue;
    }
    const float reach = bot->distanceThreshold > 0 ? bot->distanceThreshold : 0.5f;
    const Vec3 goal = target->transform().position();
    const bool onLink = IsOnLink();
    const bool within = Length(Flat(goal - transform().position())) <= reach;
    // The tile vanished before the bot got there, so the run ends where it stands. The finish is
    // followed with a null tile and skips this test.
    if (!onLink && tile && !tile->IsStanding()) {
      Halt();
      SetForward(0);
      bot->isWaiting = true;
      co_return;
    }
    if (!onLink && within) {
      Halt();
      bot->target = nullptr;
      bot->isMovingToTarget = false;
      bot->isWaiting = true;
      SetForward(0);
      currentTileTarget = nullptr;
      co_await Seconds(0.1f);
      continue;
    }
    // True only on the first pass after a link, as the exchange stores the present state while
    // returning the previous one.
    if (std::exchange(wasOnLink, onLink) && !onLink) {
      co_await Seconds(0.2f);
      CheckLanding();
      // Starting over reads the bot's state afresh, since the landing check may have reported a
      // fall.
      continue;
    }
    if (!onLink) {
      bot->target = target;
      bot->isMovingToTarget = true;
      const Ref<NavAgent> agent = Agent();
      // Sent again only when it has lost its way, which spares a path search every step.
      if (agent->stopped() || !agent->HasPath() || Distance(agent->destination(), goal) > 0.1f) SendAgent(goal);
      const bool running = agent->HasPath() && !agent->stopped() && agent->RemainingDistance() > reach;
      SetForward(running ? kRunning : 0);
    }
    co_await Seconds(0.05f);
  }
}

void ColorBotAdapter::HandleSelection(int /*colorIndex*/) {
  if (!IsReady()) return;
  const bool onLink = IsOnLink();
  if (!onLink) {
    Halt();
    SetForward(0);
    bot->isMovingToTarget = false;
    bot->isWaiting = true;
  }
  // Stopped on a link too, so that the old run cannot resume after the landing.
  followUp_.Stop();
  currentTileTarget = nullptr;
  bot->target = nullptr;
  if (!onLink) {
    CheckFloor();
    // It tests IsReady again, because the floor check just before may already have dropped the
    // bot.
    CheckVanishing();
    return;
  }
  delayedCheck_.Stop();
  delayedCheck_ = StartRoutine(CheckAfterLink());
}

Routine ColorBotAdapter::CheckAfterLink() {
  while (IsOnLink()) co_await NextFrame();
  co_await Seconds(0.1f);
  CheckLanding();
  CheckVanishing();
}

void ColorBotAdapter::CheckFloor() {
  const auto [hit, tile] = LookDown();
  // Solid ground that is no tile passes here, while CheckLanding demands a standing tile.
  if (!hit || (tile && !tile->IsStanding())) bot->OnFakePlatformHit();
}

void ColorBotAdapter::CheckLanding() {
  const auto [hit, tile] = LookDown();
  if (!tile || !tile->IsStanding()) bot->OnFakePlatformHit();
}

void ColorBotAdapter::CheckVanishing() {
  if (!IsReady()) return;
  const auto [hit, tile] = LookDown();
  if (!hit) return bot->OnFakePlatformHit();
  // Stopped before RunToFinish, which starts a new Follow and would otherwise leave two running.
  followUp_.Stop();
  currentTileTarget = nullptr;
  SetForward(0);
  const ColorGridSpawner* grid = Grid();
  const bool inLastColumn =
      grid && tile && tile->transform().position().x >= grid->GetTilePosition(grid->L - 1, 0).x - 0.01f;
  if (finishTransform && inLastColumn) return RunToFinish();
  bot->target = nullptr;
}

void ColorBotAdapter::RunToFinish() {
  bot->target = finishTransform;
  bot->isMovingToTarget = true;
  // It is on its way, not waiting, or the follow-up would never see it arrive.
  bot->isWaiting = false;
  SendAgent(finishTransform->transform().position());
  const Ref<NavAgent> agent = Agent();
  if (agent && agent->HasPath()) SetForward(kRunning);
  followUp_ = StartRoutine(Follow(finishTransform, nullptr));
}

Routine ColorBotAdapter::WatchFloor() {
  while (object().IsActive()) {
    co_await Seconds(0.1f);
    // Links are skipped because a bot crossing a gap may rightly have nothing beneath it.
    if (enabled() && IsReady() && !IsOnLink()) CheckFloor();
  }
}

// ---- The registry.

void ColorBotManager::RegisterBot(ColorBotAdapter& adapter) {
  if (std::ranges::find(*adapters_, Ref<ColorBotAdapter>(adapter)) == adapters_->end())
    adapters_->emplace_back(adapter);
}

void ColorBotManager::UnregisterBot(const ColorBotAdapter& adapter) {
  // Entries already destroyed go too, and testing for them first keeps the comparison from
  // dereferencing an empty reference.
  std::erase_if(*adapters_, [&](const auto& listed) { return !listed || &*listed == &adapter; });
}

std::vector<Ref<ColorBotAdapter>> ColorBotManager::GetAllBots() {
  std::erase_if(*adapters_, [](const auto& listed) { return !listed; });
  // A copy, so that HandleWaiting can loop over it while adapters come and go in the list itself.
  return *adapters_;
}

// ---- Bringing them in.

Routine BotManagerInPoints_Color::BringIn() {
  if (!ActiveInStrt) {
    HideAll();
    co_await NextFrame();
  }
  // Each enabling starts again from the first bot.
  broughtIn_ = 0;
  while (broughtIn_ < maxBots && broughtIn_ < std::ssize(Bots)) {
    if (const auto& next = Bots[static_cast<size_t>(broughtIn_)]) next->SetActive(true);
    // An empty entry counts and takes its delay like a bot: with 6 entries, one of them empty, the
    // count still ends at 6.
    ++broughtIn_;
    co_await Seconds(Random::Range(minSpawnDelay, maxSpawnDelay));
  }
}

void BotManagerInPoints_Color::OnDisable() {
  // Stopped first, or the entrance would go on showing bots after they were hidden.
  entrance_.Stop();
  // Only when the component alone was switched off; if its object went inactive, the bots are left
  // as they are.
  if (object().IsActive()) HideAll();
}

void BotManagerInPoints_Color::HideAll() {
  for (const auto& bot : Bots) {
    if (bot) bot->SetActive(false);
  }
}

void BotManagerInPoints_Color::SetTargerForAll(Ref<Object> target) {
  if (!target) return;
  for (const auto& bot : course::ShownBots(Bots)) {
    if (bot->agent) bot->agent->WalkTo(target->transform().position());
  }
}

void BotManagerInPoints_Color::ResetBotsParams() {
  for (const auto& bot : course::ShownBots(Bots)) bot->InGame = false;
}

void BotManagerInPoints_Color::StopAll() {
  for (const auto& bot : course::ShownBots(Bots)) bot->StopBotforKukla();
}

void BotManagerInPoints_Color::RunAll() {
  for (const auto& bot : course::ShownBots(Bots)) {
    if (!bot->IsKilled) bot->ResumeBotForKukla();
  }
}

void BotManagerInPoints_Color::kickAll() {
  for (const auto& bot : course::ShownBots(Bots)) bot->KickAll();
  for (const auto& bot : course::ShownBots(BotsOther)) bot->KickAll();
}

Routine BotManagerInPoints_Color::DeathPlayAudio() {
  co_await Seconds(1);
  // Tested after the wait, so a source that goes away during that second is skipped.
  if (DeathAudio) DeathAudio->Play();
}

}  // namespace tumble::course_modes
