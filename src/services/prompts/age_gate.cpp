/*
 * Stores the chosen age group under one preference key, tells the listeners and removes the popup.
 * The presence of that key, whatever its value, keeps the service from asking again.
 */
#include "services/prompts/age_gate.h"

#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"

namespace tumble::services {

bool AgeGatePopup::HasSelection() { return Preferences::Has(Key); }

void AgeGatePopup::Select(const std::string& val) {
  Preferences::SetString(Key, val);
  OnAgeChosen->Raise(val);
  object().Destroy();
}

void AgeGatePopup::OnCreate() {
  const std::pair<Ref<Button>, std::string> answers[] = {
      {under13, "age_under13"}, {between13and15, "age_13_15"}, {over16, "age_16_17"}, {over18, "age_18"}};
  for (const auto& [button, value] : answers) {
    // Each handler holds its own copy of the value, because `answers` is gone once this method
    // returns.
    if (Require(button, value)) button->onClick.Subscribe(*this, [this, val = value] { Select(val); });
  }
}

void AgeGateService::OnStart() {
  if (requireAgeGate && !AgeGatePopup::HasSelection() && Require(popupPrefab, "popupPrefab")) Spawn(popupPrefab);
}

}  // namespace tumble::services
