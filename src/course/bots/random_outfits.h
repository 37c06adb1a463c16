#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace tumble {
class Material;
class MeshRenderer;
class NavAgent;
}  // namespace tumble

namespace tumble::shell {
class AccessoriesSkin;
}

namespace tumble::course {

/// Dresses a bot at random: a trail, two accessories, and the looks of the speed and jump boosters.
class Activator : public Component {
 public:
  // All optional.
  Ref<Object> skinsParent;
  Ref<Object> trailsParent;  ///< At the skins' origin, since a chosen trail moves to the skin that is shown.
  Ref<NavAgent> navMeshAgent;
  Ref<Object> jumpBuff;
  Ref<Object> speedBuff;
  float fastSpeed = 10;  ///< Metres a second, with the speed look.

  // For each kind of look: a switch that stops it being drawn, and its chance in percent.
  bool skinsDiactivateFunk = false;
  float skinsPersentActivate = 50;
  bool trailsDiactivateFunk = false;
  float trailsPersentActivate = 50;
  bool accessoriesHeadDiactivateFunk = false;
  float accessoriesHeadPersentActivate = 50;
  bool accessoriesBodyDiactivateFunk = false;
  float accessoriesBodyPersentActivate = 50;
  bool speedDiactivateFunk = false;
  float speedPersentActivate = 50;
  bool jumpDiactivateFunk = false;
  float jumpPersentActivate = 50;

  // The candidates, which it collects itself.
  std::vector<Ref<Object>> skins;
  std::vector<Ref<Object>> trails;
  std::vector<Ref<Object>> accessoriesHead;  ///< The skin's first container, wherever that sits on the figure.
  std::vector<Ref<Object>> accessoriesBody;  ///< Its second.
  Ref<Object> currentSkin;                   ///< The last that `ActivateSkins` chose.

  /// Adopts a newly shown skin, and gives it one body accessory whatever the chance and the switch say.
  void UpdateAccessoriesAndSprings(Object& skin);

  /// Each draws by its kind's chance, and changes nothing if that fails.
  void ActivateSkins();
  void ActivateTrails();
  void ActivateAccessoriesHead();
  void ActivateAccessoriesBody();
  void ActivateSpeedBuff();
  void ActivateJumpBuff();
  void aaaa() { ActivateAccessoriesBody(); }

  void DeactivateTrails();
  void DeactivateAccessoriesHead();
  void DeactivateAccessoriesBody();
  void DeactivateSpeedBuff() { ShowSpeed(false); }
  void DeactivateJumpBuff() { ShowJump(false); }

  /// Each takes the look off, then draws.
  void ReactivateTrails();
  void ReactivateAccessoriesHead();
  void ReactivateAccessoriesBody();
  void ReactivateSpeedBuff();
  void ReactivateJumpBuff();

 private:
  void OnStart() override;

  Routine ShowFirstAccessory(Ref<shell::AccessoriesSkin> slots);
  void ShowSpeed(bool on);
  void ShowJump(bool on);

  Ref<Object> shownSkin_;
  Ref<Object> springsSpeed_;
  Ref<Object> springJump_;
  RoutineHandle firstAccessory_;
  float defaultSpeed_ = 0;
};

/// Gives a figure one hair style and one head material, a boy's or a girl's. It starts as the first boy.
class ObjectManager : public Component {
 public:
  std::vector<Ref<Object>> BoysHairs;
  std::vector<Ref<Object>> GirlsHairs;
  std::vector<Ref<Material>> Head_Materials_Boys;
  std::vector<Ref<Material>> Head_Materials_Girls;
  Ref<MeshRenderer> headRenderer;  ///< Optional.

  /// Any look, at random.
  void UpdateFacesForBots();
  /// An index that is out of range changes nothing.
  void EnableHairsBoys(int index) { ShowHair(BoysHairs, index); }
  void EnableHairsGirls(int index) { ShowHair(GirlsHairs, index); }
  void SetHeadMaterialFromheadRendererBoys(int index) { PaintHead(Head_Materials_Boys, index); }
  void SetHeadMaterialFromheadRendererGirls(int index) { PaintHead(Head_Materials_Girls, index); }

 private:
  void OnStart() override;

  void HideHair();
  void ShowHair(const std::vector<Ref<Object>>& hairs, int index);
  void PaintHead(const std::vector<Ref<Material>>& materials, int index);
};

}  // namespace tumble::course
