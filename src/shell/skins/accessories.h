#pragma once

#include <string>
#include <vector>

#include "platform/scene/object.h"

namespace tumble::shell {

/// Bags are 0 to 15, jewellery 16 to 24, hats 25 to 37, glasses 38 to 45 and masks 46 to 53.
inline constexpr int kAccessoryCount = 54;

/// Holds 1 while that accessory is worn.
std::string WornAccessoryKey(int accessory);

/// The accessory slots of one skin. Until it has started there are none, and every operation does nothing.
class AccessoriesSkin : public Component {
 public:
  Ref<Object> parentAccessoryContainer1;  ///< Optional. Its children are numbered first.
  Ref<Object> parentAccessoryContainer2;  ///< Optional.
  Ref<Object> springsSpeed;               ///< Optional. Shown with the speed pad.
  Ref<Object> springJump;                 ///< Optional. Shown with the jump boots.

  std::vector<Ref<Object>> accessories;  ///< By number. Collected, and all hidden, at start.
  /// By number: never shown on this skin, however they are saved. The choice stays for the other skins.
  std::vector<int> cannotWear;

  bool IsReady() const { return ready_; }
  /// The one last enabled, or -1.
  int GetCurrentAccessoryIndex() const { return currentAccessoryIndex_; }

  void EnableAccessory(int index);
  void DisableAllAccessories();
  /// Both ends count. A range that does not lie wholly among the slots is ignored.
  void DisableAccessoriesInRange(int startIndex, int endIndex);
  /// Shows that one alone, without making it the current one.
  void SwitchAccessory(int index);
  /// Shows those that the player both owns and has chosen, and no others.
  void WearSavedAccessories();

 private:
  void OnStart() override;

  Ref<Object> Slot(int index) const;
  /// The slot, if this skin can wear it.
  Ref<Object> Wearable(int index) const;

  int currentAccessoryIndex_ = -1;
  bool ready_ = false;
};

/// Marks the container on the torso.
class AccessoriesBody : public Component {};
/// Marks the container on the head.
class AccessoriesHead : public Component {};

}  // namespace tumble::shell
