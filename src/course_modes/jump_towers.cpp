/*
 * Turns take-offs into points and points into jump speed. A jump accepted by TryAddJumpPoint
 * raises jumpPoints, recomputes the controller's speed, launches a marker and stores the count;
 * ResetToStart empties the count and opens the next tower. The bots follow through
 * currentActiveTower: their extension polls it each frame and, when it changes, moves their first
 * roaming points to that tower's top. A trigger makes a bot's extension aim again when the bot
 * enters.
 */
#include "course_modes/jump_towers.h"

#include "course/bots/bot_controller.h"
#include "course/player/walking_controller.h"
#include "course/tags.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/physics/character_motor.h"
#include "platform/scene/scene.h"
#include "platform/scene/tween.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"

namespace tumble::course_modes {
namespace {

constexpr std::string_view kPointsKey = "PlusToJump_JumpPoints";

std::string UnlockedKey(int tower) { return fmt::format("PlusToJump_Tower{}_Unlocked", tower); }

}  // namespace

void PlusToJumpManager::OnStart() {
  Require(characterController && motor, "characterController or motor");
  LoadProgress();
}

// The stored count is clamped, so a negative one loads as 0. Opening a tower here writes back the
// flag just read, which leaves the store as it was. With neither flag set, currentActiveTower
// keeps its value.
void PlusToJumpManager::LoadProgress() {
  jumpPoints = Clamp(Preferences::GetInt(kPointsKey), 0, kMostJumpPoints);
  ApplyJumpSpeed();
  // Both stored open leaves the third active.
  if (Preferences::GetInt(UnlockedKey(2)) == 1) OpenTower2();
  if (Preferences::GetInt(UnlockedKey(3)) == 1) OpenTower3();
  UpdateJumpPointsCounter();
}

void PlusToJumpManager::SaveProgress() const {
  Preferences::SetInt(kPointsKey, jumpPoints);
  Preferences::Flush();
}

void PlusToJumpManager::TryAddJumpPoint() {
  if (!motor || !characterController) {
    return Log::Warning("[PlusToJumpManager] Motor or CharacterController is not assigned!");
  }
  // Reads the ground state at the moment of the call, so the call has to come while that state
  // still describes the take-off.
  if (motor->ground().stable) AddJumpPoint();
}

void PlusToJumpManager::AddJumpPoint() {
  jumpPoints = std::min(jumpPoints + 1, kMostJumpPoints);
  ApplyJumpSpeed();
  LaunchMarker();
  UpdateJumpPointsCounter();
  SaveProgress();
}

// Boosters stay in force, since the speed is recomputed from zero points with the same factors.
// The tower checks must remain exclusive: OpenTower2 sets currentActiveTower to 2, and a second
// independent check would then open tower 3 in the same call.
void PlusToJumpManager::ResetToStart() {
  jumpPoints = 0;
  ApplyJumpSpeed();
  if (motor && startPosition)
    motor->SetPose(startPosition->transform().position(), startPosition->transform().rotation());
  // Whichever tower was finished, the next one opens; the last stays as it is.
  if (currentActiveTower == 1)
    OpenTower2();
  else if (currentActiveTower == 2)
    OpenTower3();
  UpdateJumpPointsCounter();
  SaveProgress();
}

void PlusToJumpManager::OpenTower(int tower) {
  currentActiveTower = tower;
  for (const auto& collider : tower == 2 ? tower2BlockingColliders : tower3BlockingColliders) {
    if (collider) collider->object().SetActive(false);
  }
  Preferences::SetInt(UnlockedKey(tower), 1);
  Preferences::Flush();
}

// Changes the number alone: no colliders go off and no flag is stored, so the next load does not
// bring this choice back.
void PlusToJumpManager::SetCurrentTower(int tower) { currentActiveTower = std::clamp(tower, 1, kTowers); }

void PlusToJumpManager::UpdateJumpPointsCounter() {
  if (jumpPointsCounter) jumpPointsCounter->SetText(fmt::format("{}", jumpPoints));
}

void PlusToJumpManager::SetJumpMultiplier(const Component& booster, float multiplier) {
  // Dropping the old entry first keeps at most one factor per booster, so repeated calls replace
  // it instead of piling up.
  std::erase_if(multipliers_, [&](const Multiplier& entry) { return entry.booster == &booster; });
  if (multiplier != 1) multipliers_.push_back({&booster, multiplier});
  ApplyJumpSpeed();
}

void PlusToJumpManager::ApplyJumpSpeed() {
  if (!characterController) return;
  float speed = PlainJumpSpeed();
  // Starts from the plain speed each time, so factors never compound between calls. With 50 points
  // at 0.1 the plain speed is 6; boosters of 2 and 1.5 make it 18.
  for (const Multiplier& entry : multipliers_) speed *= entry.factor;
  characterController->JumpSpeed = speed;
}

void PlusToJumpManager::LaunchMarker() {
  if (!canvas || !markerTemplate || !moneyPurpuse) {
    return Log::Warning("[PlusToJumpManager] The canvas, the marker's template or moneyPurpuse is not assigned.");
  }
  Object& marker = Spawn(markerTemplate, {.parent = canvas->object()});
  const Ref<Rect> rect = marker.Get<Rect>();
  if (!rect) {
    marker.Destroy();
    return Log::Error("[PlusToJumpManager] The marker's template needs a Rect at its root.");
  }
  // At 0.2 the spread is 0.6, so on a canvas 1000 wide x is drawn from -300 to 300, leaving 200
  // free on each side.
  const float spread = 1 - 2 * std::clamp(safeZonePercent, 0.0f, 0.5f);
  const Vec2 half = canvas->rect().size() * spread / 2.0f;
  rect->SetOffset({Random::Range(-half.x, half.x), Random::Range(-half.y, half.y)});
  marker.transform().SetLocalScale(Vec3(1));
  StartRoutine(FlyMarker(marker));
}

Routine PlusToJumpManager::FlyMarker(Ref<Object> marker) {
  Transform& transform = marker->transform();
  const Tween flight = Tween::MoveTo(transform, moneyPurpuse->transform().position(), animationDuration);
  // The routine waits on the shrinking, which lasts as long as the flight. The flight is stopped
  // afterwards so that it cannot go on moving a marker about to be destroyed.
  co_await Tween::ScaleTo(transform, Vec3(0), animationDuration).With(Ease::InBack);
  flight.Stop();
  UpdateJumpPointsCounter();
  if (marker) marker->Destroy();
}

void PlusToJumpBotExtension::OnStart() {
  if (!botController) botController = object().Get<course::BotConntrollerMovingToPoints>();
  if (!manager) manager = Scene::Active().Find<PlusToJumpManager>();
  if (!manager) {
    Log::Error("[PlusToJumpBotExtension] PlusToJumpManager not found!");
    return SetEnabled(false);
  }
  lastActiveTower = manager->GetCurrentActiveTower();
  UpdateTowerTarget();
}

void PlusToJumpBotExtension::OnFrame() {
  // Polling also catches a tower that the manager loads from the store after this component has
  // started.
  if (!manager || manager->GetCurrentActiveTower() == lastActiveTower) return;
  lastActiveTower = manager->GetCurrentActiveTower();
  UpdateTowerTarget();
}

void PlusToJumpBotExtension::UpdateTowerTarget() {
  const int tower = manager ? manager->GetCurrentActiveTower() : 1;
  currentTowerTarget = tower == 3 ? tower3Target : tower == 2 ? tower2Target : tower1Target;
  if (!currentTowerTarget || !botController) return;

  const Vec3 top = currentTowerTarget->transform().position();
  auto& points = botController->Points;
  const auto count = static_cast<size_t>(std::clamp(pointsToUpdate, 0, 10));
  // Points of its own beyond the first few stay where they are.
  while (points.size() < count) {
    // Numbered by position in the list: with one point present and three wanted, this adds
    // BotTargetPoint_1 and BotTargetPoint_2.
    points.emplace_back(Scene::Active().Add(fmt::format("BotTargetPoint_{}", points.size()), top));
  }
  for (size_t i = 0; i < count; ++i) {
    // Moves the object itself, so anything else that refers to the same point sees it move too.
    if (points[i]) points[i]->transform().SetPosition(top);
  }
}

void PlusToJumpBotExtension::ResetBotToStart() {
  if (startPosition) UpdateTowerTarget();
}

void PlusToJumpBotTrigger::OnTriggerEnter(Collider& other) {
  if (other.object().tag != botTag) return;
  const std::string& name = other.object().name;
  const Ref<PlusToJumpBotExtension> extension = other.object().Get<PlusToJumpBotExtension>();
  if (!extension) {
    return Log::Warning("[PlusToJumpBotTrigger] Bot {} doesn't have PlusToJumpBotExtension component!", name);
  }
  extension->ResetBotToStart();
  Log::Info("[PlusToJumpBotTrigger] Bot {} reached tower top, resetting to start.", name);
}

}  // namespace tumble::course_modes
