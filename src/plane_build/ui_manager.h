#pragma once

#include <string_view>

#include "platform/scene/object.h"
#include "platform/scene/routine.h"

namespace tumble {
class Button;
class Label;
class Slider;
}  // namespace tumble
namespace tumble::plane_flight {
class FlightController;
}

namespace tumble::plane_build {

class Build_Manager;
class SaveSlotManager;

/// The plane scene's panels: building or flying, the flight's gauges, the slingshot's pull, and the short warnings
/// that refuse a part or a launch. It keeps no state of the game's.
class UIManager : public Component {
 public:
  Ref<Object> buildUI, flightUI;
  Ref<Slider> fuelSlider;  ///< Required.
  Ref<Slider> speedSlider;
  float speedSliderMax = 0;  ///< The speed that fills the bar; 0 or less takes the plane's top speed now.
  Ref<Label> speedText, distanceText, moneyText;
  Ref<Slider> slingshotPowerSlider;
  Ref<Button> boostButton;
  Ref<Button> ReturnBtn;  ///< Required.
  Ref<Object> rocketBtn;  ///< Required.
  Ref<Object> deleteAllButton, saveSlotsButton;
  Ref<Object> noSeatWarning, noPropellerWarning, noBlocksWarning;
  Ref<plane_flight::FlightController> flightController;  ///< Required; found in the scene when empty,
  Ref<Build_Manager> buildManager;                       ///< as are these two.
  Ref<SaveSlotManager> saveSlotManager;

  void ShowBuildUI();
  void ShowFlightUI();
  void HideAllUIForCrashAutoRespawn();
  /// Hides one at once, and shows the other two frames later, unless another switch comes first.
  void SwitchUI(Ref<Object> show, Ref<Object> hide1);

  void UpdateFlightUI(float fuelNorm, float speed, float fall, float distance, float fuelCurrent, float fuelMax);
  void UpdateBoostButton();
  void SetRocketButtonVisible(bool k) { rocketBtn->SetActive(k); }
  void UpdateMoneyUI(float money);

  void ShowSlingshotSlider();
  void UpdateSlingshotSlider(float normalizedPull);
  void HideSlingshotSlider();

  void UpdateDeleteAllButton(bool isDeleteMode);
  /// "NoSeat", "NoPropeller" and "NoBlocks" show their warning for 3 s; any other key nothing.
  void ShowWarning(std::string_view warningType);

 private:
  void OnStart() override;

  Routine SwitchUIRoutine(Ref<Object> show, Ref<Object> hide1);
  Routine EnableReturnButtonWithDelay();
  Routine HideWarningAfterDelay(Ref<Object> warning);

  RoutineHandle switching_;
};

}  // namespace tumble::plane_build
