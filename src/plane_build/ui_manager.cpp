/*
 * Switches between the building and flying panels and passes values from the game on to the
 * gauges, labels and warnings. At the start it fills empty references from the scene and binds the
 * buttons to the objects that do the work. Panel changes go through one routine handle, so a newer
 * switch cancels a pending one. Timed steps, such as unlocking the return button or hiding a
 * warning, run as routines of their own.
 */
#include "plane_build/ui_manager.h"

#include "plane_build/build_manager.h"
#include "plane_build/saving/save_slots.h"
#include "plane_flight/flight_controller.h"
#include "platform/core/text.h"
#include "platform/scene/scene.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/label.h"

namespace tumble::plane_build {

namespace {

constexpr float kWarningSeconds = 3;
constexpr float kReturnLockSeconds = 1.5f;

}  // namespace

void UIManager::OnStart() {
  const Scene& scene = Scene::Active();
  // References that are already set are kept. The search includes inactive objects, so a component
  // that is switched off at the start is still found.
  if (!flightController) flightController = scene.Find<plane_flight::FlightController>(Search::IncludeInactive);
  if (!buildManager) buildManager = scene.Find<Build_Manager>(Search::IncludeInactive);
  if (!saveSlotManager) saveSlotManager = scene.Find<SaveSlotManager>(Search::IncludeInactive);
  Require(flightController, "flightController");

  if (boostButton && flightController)
    boostButton->Bind(*flightController, &plane_flight::FlightController::ActivateBoost);
  if (deleteAllButton && buildManager) {
    if (const Ref<Button> button = deleteAllButton->Get<Button>())
      button->Bind(*buildManager, &Build_Manager::DeleteAllItems);
  }
  if (saveSlotsButton && saveSlotManager) {
    if (const Ref<Button> button = saveSlotsButton->Get<Button>()) {
      button->Bind(*saveSlotManager, &SaveSlotManager::ShowSaveSlotsUI);
    }
  }
  CallAfter(1, &UIManager::ShowBuildUI);
  // Delete mode is off at the start, so the button begins hidden.
  UpdateDeleteAllButton(false);
}

void UIManager::ShowBuildUI() {
  SwitchUI(buildUI, flightUI);
  if (saveSlotManager) saveSlotManager->HideSaveSlotsUI();
}

void UIManager::ShowFlightUI() {
  // Locked before the panel appears, and unlocked by the routine started below after 1.5 s, so
  // that a press right after the launch does not end the flight.
  ReturnBtn->SetInteractable(false);
  SwitchUI(flightUI, buildUI);
  if (saveSlotManager) saveSlotManager->HideSaveSlotsUI();
  UpdateBoostButton();
  StartRoutine(EnableReturnButtonWithDelay());
}

void UIManager::HideAllUIForCrashAutoRespawn() {
  if (buildUI) buildUI->SetActive(false);
  if (flightUI) flightUI->SetActive(false);
  if (saveSlotManager) saveSlotManager->HideSaveSlotsUI();
}

void UIManager::SwitchUI(Ref<Object> show, Ref<Object> hide1) {
  // Without this, a switch to flying soon after one to building would hide the building panel,
  // only for the older routine to show it again.
  switching_.Stop();
  switching_ = StartRoutine(SwitchUIRoutine(show, hide1));
}

Routine UIManager::SwitchUIRoutine(Ref<Object> show, Ref<Object> hide1) {
  // Hiding comes before the wait and showing after it, so the two panels do not overlap during a
  // switch.
  if (hide1) hide1->SetActive(false);
  co_await EndOfFrame();
  co_await NextFrame();
  if (show) show->SetActive(true);
}

Routine UIManager::EnableReturnButtonWithDelay() {
  co_await Seconds(kReturnLockSeconds);
  ReturnBtn->SetInteractable(true);
}

void UIManager::UpdateFlightUI(float fuelNorm, float speed, float /*fall*/, float distance, float /*fuelCurrent*/,
                               float /*fuelMax*/) {
  fuelSlider->SetValue(fuelNorm);
  if (speedText) speedText->SetText(FixedText(speed, 0) + " km/h");
  if (distanceText) distanceText->SetText(FixedText(distance, 0) + " m");
  if (speedSlider) {
    // A fixed scale wins when it is above 0; otherwise the plane's top speed is used, but at least
    // 1, so the division cannot be by zero. With a scale of 200, a speed of 150 fills 0.75 of the
    // bar and 250 fills it whole.
    const float full = speedSliderMax > 0 ? speedSliderMax : std::max(flightController->maxSpeed, 1.0f);
    speedSlider->SetValue(Clamp01(speed / full));
  }
}

void UIManager::UpdateBoostButton() {
  if (boostButton) boostButton->object().SetActive(flightController->boostsAvailable > 0);
}

void UIManager::UpdateMoneyUI(float money) {
  if (moneyText) moneyText->SetText("Money: " + FixedText(money, 0));
}

void UIManager::ShowSlingshotSlider() {
  if (!slingshotPowerSlider) return;
  slingshotPowerSlider->object().SetActive(true);
  // Clears the pull left from the last launch, so the bar starts empty each time it appears.
  slingshotPowerSlider->SetValue(0);
}

void UIManager::UpdateSlingshotSlider(float normalizedPull) {
  // A pull beyond the full range, such as 1.3, shows as a full bar.
  if (slingshotPowerSlider) slingshotPowerSlider->SetValue(Clamp01(normalizedPull));
}

void UIManager::HideSlingshotSlider() {
  if (slingshotPowerSlider) slingshotPowerSlider->object().SetActive(false);
}

void UIManager::UpdateDeleteAllButton(bool isDeleteMode) {
  if (deleteAllButton) deleteAllButton->SetActive(isDeleteMode);
}

void UIManager::ShowWarning(std::string_view warningType) {
  const Ref<Object> warning = warningType == "NoSeat"        ? noSeatWarning
                              : warningType == "NoPropeller" ? noPropellerWarning
                              : warningType == "NoBlocks"    ? noBlocksWarning
                                                             : nullptr;
  if (!warning) return;
  warning->SetActive(true);
  StartRoutine(HideWarningAfterDelay(warning));
}

Routine UIManager::HideWarningAfterDelay(Ref<Object> warning) {
  co_await Seconds(kWarningSeconds);
  // The object may have been destroyed during the wait, so the reference is tested again.
  if (warning) warning->SetActive(false);
}

}  // namespace tumble::plane_build
