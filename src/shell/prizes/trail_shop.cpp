/*
 * Sells trails, shows the equipped one on the player and moves the shop's previews. A purchase
 * takes two calls: SetBuyPrice stores the amount, then Buy spends it on one index. Ownership and
 * the equipped trail live in preferences, so a later start can show the trail again. The spinner
 * is independent of the shop and moves its own object each frame.
 */
#include "shell/prizes/trail_shop.h"

#include "course/player/walking_controller.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls/button.h"
#include "shell/wallet/money_manager.h"

namespace tumble::shell {
namespace {

constexpr const char* kEquippedKey = "lastTrail";
constexpr float kSpeedGain = 2;
constexpr float kNoGainFrom = 11;

// A short list or an empty entry is skipped, which is why the button lists need not match the
// trails in length.
void SetShown(const std::vector<Ref<Button>>& buttons, int index, bool shown) {
  if (index >= 0 && index < std::ssize(buttons) && buttons[index]) buttons[index]->object().SetActive(shown);
}

}  // namespace

void TrailShop::OnStart() {
  Require(moneyManager && myCharacterController, "moneyManager or myCharacterController");
  for (int index = 0; IndexOK(index); ++index) RefreshButtons(index);
  const int equipped = Preferences::GetInt(kEquippedKey, kNone);
  // kNone matches no index, so an equipped trail that is not owned leaves all of them hidden.
  ShowOnly(IsPurchased(equipped) ? equipped : kNone);
}

void TrailShop::Buy(int index) {
  if (!IndexOK(index)) return;
  if (pendingPrice_ <= 0) return Log::Warning("[TrailShop] Цена не установлена. Сначала вызови SetBuyPrice(price).");
  // A refused purchase returns before the price is cleared, so Buy can be tried again. After a
  // success the next Buy needs a new SetBuyPrice.
  if (!moneyManager->Purchase(pendingPrice_, PurchaseKey(index))) return;
  RefreshButtons(index);
  pendingPrice_ = kNone;
}

void TrailShop::Equip(int index) {
  if (!IndexOK(index) || !IsPurchased(index)) return;
  ShowOnly(index);
  float& speed = myCharacterController->MaxStableMoveSpeed;
  // The limit is tested before the gain: 10 becomes 12, and 12 stays 12.
  if (speed < kNoGainFrom) speed += kSpeedGain;
  Preferences::SetInt(kEquippedKey, index);
  Preferences::Flush();
}

void TrailShop::RefreshButtons(int index) {
  SetShown(buyButtons, index, !IsPurchased(index));
  SetShown(equipButtons, index, IsPurchased(index));
}

bool TrailShop::IsPurchased(int index) { return Preferences::GetInt(PurchaseKey(index)) == 1; }

std::string TrailShop::PurchaseKey(int index) { return fmt::format("trail-{}", index); }

void TrailShop::ShowOnly(int index) {
  for (int each = 0; IndexOK(each); ++each) trails[each]->SetActive(each == index);
}

void ShopTrailSpinner::OnEnable() {
  if (!center) center = object().parent();
  angleRad_ = Radians(startAngleDeg);
}

void ShopTrailSpinner::OnFrame() {
  const float seconds = useUnscaledTime ? Time::UnscaledDelta() : Time::Delta();
  if (mode == Mode::SpinInPlace) {
    Spin(seconds);
  } else {
    Orbit(seconds);
  }
}

void ShopTrailSpinner::Spin(float seconds) {
  const Vec3 axis = Normalized(spinAxis);
  if (axis == Vec3(0)) return;
  transform().RotateAbout(spinSpace == Space::Self ? transform().rotation() * axis : axis,
                          seconds * (clockwise ? spinSpeedDeg : -spinSpeedDeg));
}

void ShopTrailSpinner::Orbit(float seconds) {
  if (!center) return;
  // A growing angle climbs from the level axis towards up, so clockwise subtracts. With the
  // defaults, one second takes the angle from 0 to -90 degrees, 1.5 below the centre.
  angleRad_ += seconds * Radians(clockwise ? -orbitSpeedDeg : orbitSpeedDeg);
  const Vec3 middle = center->transform().position(), before = transform().position();
  const Vec3 level = plane == VerticalPlane::YZ_AroundX ? kForward : kRight;
  transform().SetPosition(middle + (level * std::cos(angleRad_) + kUp * std::sin(angleRad_)) * radius);

  if (lookAtCenter) transform().LookAt(middle);
  // The floor avoids a division by zero while time stands still, and the length test below skips a
  // direction too short to face.
  const Vec3 velocity = (transform().position() - before) / std::max(seconds, 1e-5f);
  if (alignToTangent && LengthSquared(velocity) > 1e-6f) transform().SetRotation(LookRotation(velocity));
}

}  // namespace tumble::shell
