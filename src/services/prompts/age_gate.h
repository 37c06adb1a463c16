#pragma once

#include "platform/core/event.h"
#include "platform/ui/controls/button.h"

namespace tumble::services {

/// Asks for the age group and stores it on the device. It binds its own buttons, and has no cancel.
class AgeGatePopup : public Component {
 public:
  static constexpr const char* Key = "age_group";
  static inline PerGame<Event<const std::string&>> OnAgeChosen;

  Ref<Button> under13;
  Ref<Button> between13and15;
  Ref<Button> over16;  ///< 16 or 17.
  Ref<Button> over18;

  static bool HasSelection();
  void Select(const std::string& val);

 private:
  void OnCreate() override;
};

/// Opens the popup when its scene starts, until the question has been answered once.
class AgeGateService : public Component {
 public:
  bool requireAgeGate = false;
  Template popupPrefab;

 private:
  void OnStart() override;
};

}  // namespace tumble::services
