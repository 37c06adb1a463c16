#pragma once

#include <string>
#include <vector>

#include "platform/scene/object.h"

namespace tumble {
class Button;
}
namespace tumble::course {
class MyCharacterController;
}

namespace tumble::shell {

class MoneyManager;

/// Sells trails for coins and puts them on the player. Its object stays active, or the saved trail is never shown.
class TrailShop : public Component {
 public:
  std::vector<Ref<Object>> trails;                    ///< On the player.
  std::vector<Ref<Button>> buyButtons, equipButtons;  ///< In the order of `trails`; any may be missing.
  Ref<MoneyManager> moneyManager;
  Ref<course::MyCharacterController> myCharacterController;

  /// For the next `Buy` that succeeds.
  void SetBuyPrice(int price) { pendingPrice_ = price; }
  /// It does not equip.
  void Buy(int index);
  /// Also makes a slow player faster, for this scene.
  void Equip(int index);
  void RefreshButtons(int index);

  static bool IsPurchased(int index);
  bool IndexOK(int index) const { return index >= 0 && index < std::ssize(trails); }
  static std::string PurchaseKey(int index);

 private:
  static constexpr int kNone = -1;

  void OnStart() override;
  void ShowOnly(int index);

  int pendingPrice_ = kNone;
};

/// Spins a preview in place, or flies it round an upright circle.
class ShopTrailSpinner : public Component {
 public:
  enum class Mode { OrbitVertical = 0, SpinInPlace = 1 };
  enum class VerticalPlane { YZ_AroundX = 0, XY_AroundZ = 1 };
  enum class Space { World, Self };

  Mode mode = Mode::OrbitVertical;
  bool useUnscaledTime = true;
  bool clockwise = true;

  float spinSpeedDeg = 60;  ///< Degrees a second, like `orbitSpeedDeg`.
  Vec3 spinAxis = kUp;
  Space spinSpace = Space::World;

  Ref<Object> center;  ///< The parent, when left empty.
  VerticalPlane plane = VerticalPlane::YZ_AroundX;
  float startAngleDeg = 0;
  float orbitSpeedDeg = 90;
  float radius = 1.5f;  ///< Metres.
  bool lookAtCenter = false;
  bool alignToTangent = false;  ///< Wins over `lookAtCenter`.

 private:
  void OnEnable() override;
  void OnFrame() override;
  void Spin(float seconds);
  void Orbit(float seconds);

  float angleRad_ = 0;
};

}  // namespace tumble::shell
