#pragma once

#include <string>
#include <vector>

#include "collect_steal/carrying/hand_visual.h"
#include "collect_steal/catalogue/brainrot_catalogue.h"

namespace tumble::course {
class BotConntrollerMovingToPoints;
}

namespace tumble::collect_steal {

class BrainrotSpawner;

/// Lets a roaming course bot play the field: once a second it adds the live pickups it can reach to its roaming
/// points, it carries what it touches, and it hands that to an empty bot slot that it reaches. The bot's own walking
/// is left alone.
class BotHoldManager : public Component {
 public:
  std::vector<Ref<Object>> botSkins = std::vector<Ref<Object>>(5);    ///< The first active one is worn.
  std::vector<Ref<Object>> holdPoints = std::vector<Ref<Object>>(5);  ///< By skin; missing ones are made.
  Template brainrotVisualPrefab;                                      ///< Empty builds one.
  Vec3 visualScale{0.5f};
  Vec3 canvasRotationOffset;  ///< Euler degrees.
  Template spawnVisualPrefab;
  float spawnVisualDuration = 1;  ///< Seconds.
  bool manageSpawnerPoints = true;
  float spawnerCheckInterval = 1;  ///< Seconds of game time between rewrites of the points.
  bool checkNavMeshPathBeforeAdding = true;
  bool onlyFirstThreeRarityZones = false;  ///< Common, Uncommon and Rare only.
  bool enableLogging = false;

  // What is carried: a bot carries no id and no level.
  std::string currentImageKey;
  BrainrotRarity currentRarity = BrainrotRarity::Common;
  float currentIncomePerSecond = 0;

  void PickupBrainrot(BrainrotSpawner* spawner);
  /// Only once its picture has come: until then it walks past empty slots.
  bool HasBrainrot() const { return !currentImageKey.empty() && visual_.exists(); }
  void RemoveBrainrot();
  const std::string& GetCurrentImageKey() const { return currentImageKey; }
  BrainrotRarity GetCurrentRarity() const { return currentRarity; }
  float GetCurrentIncomePerSecond() const { return currentIncomePerSecond; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

  void FollowSkin();
  void TestDelivery();
  void OnTargetReached(Ref<Object> point);
  void RewritePoints();
  bool Wanted(const BrainrotSpawner& spawner) const;
  bool HasCompletePath(Vec3 point) const;
  void CreateVisual(const Sprite& sprite);
  void SpawnPickupVisual(Vec3 position, const std::string& key);
  void Say(std::string_view text) const;

  Ref<course::BotConntrollerMovingToPoints> botController;
  Ref<BrainrotAssetManager> assetManager;
  HandVisual visual_;
  int currentSkinIndex_ = -1;
  bool isMovingToTarget = false;
  Ref<Object> lastTarget;
  float lastSpawnerCheckTime = 0;
};

}  // namespace tumble::collect_steal
