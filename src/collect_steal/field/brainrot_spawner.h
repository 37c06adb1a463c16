#pragma once

#include <string>
#include <vector>

#include "collect_steal/catalogue/brainrot_catalogue.h"

namespace tumble {
class Button;
class Canvas;
class Image;
class Label;
}  // namespace tumble

namespace tumble::collect_steal {

class HoldManager;

/// One collectible standing in the field: a sphere trigger and a panel with its picture, income, rarity badge and the
/// seconds it has left. The player takes it by staying inside for `collectionHoldTime`; a bot takes it at once. The
/// spawn manager reuses the object for one spawn after another.
class BrainrotSpawner : public Component {
 public:
  BrainrotRarity rarity = BrainrotRarity::Common;
  Ref<Canvas> canvas;
  Ref<Image> brainrotImage;  ///< Without it a pickup has no picture key, and gives nothing when taken.
  Ref<Label> timerText, incomeText;
  std::vector<Ref<Object>> rarityIndicators;  ///< By rarity number.
  Ref<Button> collectButton;                  ///< Hidden at every spawn.
  Ref<Image> progressBarFill;                 ///< Emptied at every spawn.
  float collectionRadius = 3;                 ///< Metres.
  float collectionHoldTime = 1;               ///< Seconds.
  std::string playerTag = "Player";
  bool respawnAfterDespawn = true;  ///< Off, a despawn destroys it.
  bool enableLogging = true;
  bool billboardOnlyY = true;

  // The current spawn.
  Ref<BrainrotConfig> config;
  float lifetimeTimer = 0;  ///< Seconds left.
  bool isCollected = false;
  std::string currentImageKey;
  float currentIncomePerSecond = 0;
  int lastDisplayedSecond = -1;

  /// A new spawn of that rarity.
  void InitializeSpawner(BrainrotRarity newRarity);
  /// Rolls income and picture anew. Without a configuration the pickup switches itself off.
  void Initialize();
  void TickTimer(float deltaTime);
  void SetVisible(bool visible);
  /// A bot's touch: it takes the pickup at once.
  void CollectByBot(Object& bot);
  void Despawn();
  void OnLifetimeExpired() { Despawn(); }
  /// Turns the panel towards its own player.
  void UpdateBillboard();

  const std::string& GetSpawnerId() const { return spawnerId; }
  BrainrotRarity GetRarity() const { return rarity; }
  Ref<Canvas> GetCanvas() const { return canvas; }
  const std::string& GetImageKey() const { return currentImageKey; }
  float GetIncomePerSecond() const { return currentIncomePerSecond; }
  void SetHoldManager(Ref<HoldManager> manager) { holdManager = manager; }
  /// Rises with every spawn, so that a bar started for one spawn cannot take a later one.
  int spawnNumber() const { return spawnNumber_; }

  static std::string FormatNumber(float value);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  void ShowBadge();
  void ResetCollectParts();
  void CompleteFor(int spawn, Ref<HoldManager> carrier);

  std::string spawnerId;
  Ref<Object> playerTransform;
  Ref<HoldManager> holdManager;
  int spawnNumber_ = 0;
};

}  // namespace tumble::collect_steal
