/*
 * Raises a lava surface from one point's height to another's over travelTime and switches off the
 * bots it touches. StartLava takes the points and resets the clock, OnFrame moves the surface
 * until the time is up, and LavaTriggerHandler passes touched bots to HandleBotCollision. Those
 * bots are held in disabledBots until RestoreDisabledBots turns them on again.
 */
#include "course_modes/lava/rising_lava.h"

#include "course/bots/bot_controller.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"

namespace tumble::course_modes {

void LavaController::OnStart() {
  moved_ = lavaObject ? lavaObject : Ref<Object>(object());
  if (!HasPoints()) return;
  TakePoints();
  SetHeight(startPosition.y);
  ShowText(false);
  if (autoStart) StartLava();
}

void LavaController::StartLava() {
  if (!HasPoints()) return;
  // Covers a start requested before OnStart has chosen the surface.
  if (!moved_) moved_ = lavaObject ? lavaObject : Ref<Object>(object());
  // Read again at each start, so points moved since the last run take effect now, but not during a
  // run.
  TakePoints();
  SetHeight(startPosition.y);
  currentTime = 0;
  isActive = true;
  ShowText(true);
}

void LavaController::StopLava() {
  isActive = false;
  ShowText(false);
}

void LavaController::RestartLava() {
  StopLava();
  // StartLava does not bring bots back, so starting without this step leaves the earlier ones off.
  RestoreDisabledBots();
  StartLava();
}

void LavaController::OnFrame() {
  if (!isActive) return;
  if (currentTime < travelTime) {
    currentTime += Time::Delta();
    const float progress = travelTime > 0 ? std::clamp(currentTime / travelTime, 0.f, 1.f) : 1.f;
    // From height 0 to 20 in 10 seconds, 2.5 seconds give 5. A finish below the start lowers the
    // surface instead.
    SetHeight(startPosition.y + progress * (finishPosition.y - startPosition.y));
  } else {
    isActive = false;
    SetHeight(finishPosition.y);
    ShowText(false);
  }
}

void LavaController::HandleBotCollision(Ref<Object> bot) {
  // An inactive or already listed bot is skipped, so several contacts add it once.
  if (!enableBotCollision || !bot || !bot->activeSelf() || std::ranges::count(disabledBots, bot)) return;
  bot->SetActive(false);
  disabledBots.push_back(std::move(bot));
}

void LavaController::RestoreDisabledBots() {
  // A bot's activation may run rules that touch the list.
  for (const Ref<Object>& bot : std::vector(disabledBots)) {
    if (bot) bot->SetActive(true);
  }
  disabledBots.clear();
}

void LavaController::TakePoints() {
  startPosition = startPoint->transform().position();
  finishPosition = finishPoint->transform().position();
}

// Changes y alone; the surface keeps its place across the ground, wherever the two points stand.
void LavaController::SetHeight(float height) {
  Transform& surface = moved_->transform();
  Vec3 position = surface.position();
  position.y = height;
  surface.SetPosition(position);
}

void LavaController::ShowText(bool shown) {
  if (textObject) textObject->SetActive(shown);
}

void LavaTriggerHandler::OnStart() {
  if (!lavaController) lavaController = Scene::Active().Find<LavaController>(Search::IncludeInactive);
  if (!lavaController) Log::Warning("LavaTriggerHandler: LavaController не найден! Назначьте его в инспекторе.");
}

void LavaTriggerHandler::OnTriggerEnter(Collider& other) {
  if (!enableCollision || !lavaController || other.object().tag != botTag) return;
  if (const auto bot = other.object().Get<course::BotConntrollerMovingToPoints>()) {
    lavaController->HandleBotCollision(bot->object());
  }
}

}  // namespace tumble::course_modes
