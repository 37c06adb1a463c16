/*
 * Numbers the children of up to two containers as one list and shows or hides them by that number.
 * The same number builds the preference keys, so the order of the children decides which object a
 * saved choice shows. Preferences are only read here.
 */
#include "shell/skins/accessories.h"

#include <algorithm>

#include "platform/storage/preferences.h"
#include "shell/wallet/goods.h"

namespace tumble::shell {

std::string WornAccessoryKey(int accessory) { return "selectedAccessory" + std::to_string(accessory); }

void AccessoriesSkin::OnStart() {
  accessories.clear();
  for (const Ref<Object>& container : {parentAccessoryContainer1, parentAccessoryContainer2}) {
    if (container) std::ranges::copy(container->Children(), std::back_inserter(accessories));
  }
  DisableAllAccessories();
  // Set last, because callers wait for it before dressing the skin: whatever was put on earlier
  // would be hidden by the line above.
  ready_ = true;
}

Ref<Object> AccessoriesSkin::Slot(int index) const {
  return index >= 0 && index < std::ssize(accessories) ? accessories[index] : nullptr;
}

Ref<Object> AccessoriesSkin::Wearable(int index) const {
  return std::ranges::count(cannotWear, index) > 0 ? nullptr : Slot(index);
}

void AccessoriesSkin::EnableAccessory(int index) {
  const Ref<Object> slot = Wearable(index);
  if (!slot) return;
  slot->SetActive(true);
  currentAccessoryIndex_ = index;
}

void AccessoriesSkin::DisableAllAccessories() {
  // An empty list gives the range 0 to -1, which passes the check and loops zero times.
  DisableAccessoriesInRange(0, static_cast<int>(accessories.size()) - 1);
}

void AccessoriesSkin::DisableAccessoriesInRange(int startIndex, int endIndex) {
  if (startIndex < 0 || endIndex >= std::ssize(accessories)) return;
  for (int index = startIndex; index <= endIndex; ++index) {
    if (accessories[index]) accessories[index]->SetActive(false);
    // Hiding the current accessory also forgets it, while hiding others leaves the index alone.
    if (index == currentAccessoryIndex_) currentAccessoryIndex_ = -1;
  }
}

void AccessoriesSkin::SwitchAccessory(int index) {
  DisableAllAccessories();
  if (const Ref<Object> slot = Wearable(index)) slot->SetActive(true);
}

void AccessoriesSkin::WearSavedAccessories() {
  DisableAllAccessories();
  for (int number = 0; number < kAccessoryCount; ++number) {
    if (Preferences::GetInt(WornAccessoryKey(number)) == 1 && Preferences::GetInt(AccessoryKey(number)) == 1) {
      EnableAccessory(number);
    }
  }
}

}  // namespace tumble::shell
