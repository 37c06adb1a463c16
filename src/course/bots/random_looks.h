#pragma once

#include "platform/graphics/mesh_renderer.h"
#include "platform/navigation/nav_agent.h"

namespace tumble::course {

/// Dresses a bot at random. Each kind of look has a chance in per cent, and a switch that stops it from being drawn.
class Activator : public Component {
 public:
  Ref<Object> skinsParent;
  Ref<Object> trailsParent;
  Ref<NavAgent> navMeshAgent;  ///< Optional, like the two buff visuals.
  Ref<Object> jumpBuff;
  Ref<Object> speedBuff;
  float fastSpeed = 10;  ///< Metres a second, with the speed look.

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

  /// Takes over a newly shown skin, and puts one accessory on it whatever the chance and the switch say.
  void UpdateAccessoriesAndSprings(Object& skin);

  void ActivateSkins();
  void ActivateTrails();
  void ActivateAccessoriesHead();
  void ActivateAccessoriesBody();
  void ActivateSpeedBuff();
  void ActivateJumpBuff();

  void DeactivateTrails();
  void DeactivateAccessoriesHead();
  void DeactivateAccessoriesBody();
  void DeactivateSpeedBuff() { SetSpeedLook(false); }
  void DeactivateJumpBuff() { SetJumpLook(false); }

  void ReactivateTrails() { DeactivateTrails(), ActivateTrails(); }
  void ReactivateAccessoriesHead() { DeactivateAccessoriesHead(), ActivateAccessoriesHead(); }
  void ReactivateAccessoriesBody() { DeactivateAccessoriesBody(), ActivateAccessoriesBody(); }
  void ReactivateSpeedBuff() { DeactivateSpeedBuff(), ActivateSpeedBuff(); }
  void ReactivateJumpBuff() { DeactivateJumpBuff(), ActivateJumpBuff(); }
  void aaaa() { ActivateAccessoriesBody(); }

 private:
  void OnStart() override;
  void SetSpeedLook(bool on);
  void SetJumpLook(bool on);

  std::vector<Ref<Object>> trails_;
  std::vector<Ref<Object>> accessoriesHead_;  ///< The skin's first container, whatever it holds.
  std::vector<Ref<Object>> accessoriesBody_;  ///< Its second.
  Ref<Object> springsSpeed_;
  Ref<Object> springJump_;
  Ref<Object> currentSkin_;
  float defaultSpeed_ = 0;
};

/// Picks a hair style and a head material for a figure. It starts as the first boy.
class ObjectManager : public Component {
 public:
  std::vector<Ref<Object>> BoysHairs;
  std::vector<Ref<Object>> GirlsHairs;
  std::vector<Ref<Material>> Head_Materials_Boys;
  std::vector<Ref<Material>> Head_Materials_Girls;
  Ref<MeshRenderer> headRenderer;

  void UpdateFacesForBots();
  void EnableHairsBoys(int index) { ShowHair(BoysHairs, index); }
  void EnableHairsGirls(int index) { ShowHair(GirlsHairs, index); }
  void SetHeadMaterialFromheadRendererBoys(int index) { PaintHead(Head_Materials_Boys, index); }
  void SetHeadMaterialFromheadRendererGirls(int index) { PaintHead(Head_Materials_Girls, index); }

 private:
  void OnStart() override;
  void ShowHair(const std::vector<Ref<Object>>& styles, int index);
  void PaintHead(const std::vector<Ref<Material>>& materials, int index);
};

}  // namespace tumble::course
