#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "collect_steal/carrying/hand_visual.h"
#include "collect_steal/catalogue/brainrot_catalogue.h"

namespace tumble {
class Image;
class Slider;
}  // namespace tumble

namespace tumble::collect_steal {

class BrainrotSpawner;

/// The player's hands in the collect-and-steal modes, beside `PlayerCheck` on the player's root. It carries one
/// collectible at a time, by replacement, and shows its picture at the hold point of the skin in use. It also runs
/// the one stay-in-zone bar that pickups, house slots and bot slots start: one bar at a time, and only the source
/// that started it can cancel it.
class HoldManager : public Component {
 public:
  std::vector<Ref<Object>> playerSkins = std::vector<Ref<Object>>(5);  ///< The first active one is worn.
  std::vector<Ref<Object>> holdPoints = std::vector<Ref<Object>>(5);   ///< By skin; missing ones are made.
  Template brainrotVisualPrefab;  ///< A panel with an image below it. Empty builds one.
  Vec3 visualScale{0.5f};
  Vec3 canvasRotationOffset;          ///< Euler degrees.
  Template spawnVisualPrefab;         ///< What pops up where a pickup was taken. Empty builds one.
  float spawnVisualDuration = 1;      ///< Seconds.
  Ref<Object> progressRoot;           ///< Shown only while a bar runs.
  Ref<Slider> progressSlider;         ///< Optional.
  Ref<Image> progressFillImage;       ///< Optional.
  float defaultProgressDuration = 1;  ///< Seconds, for a caller that asks for none.
  bool enableLogging = true;

  // What is carried. An empty id means empty hands.
  std::string currentBrainrotId;
  BrainrotRarity currentRarity = BrainrotRarity::Common;
  std::string currentImageKey;
  float currentIncomePerSecond = 0;  ///< Coins a second at level 1.
  int currentLevel = 1;

  bool isProgressActive = false;
  float currentProgressDuration = 0;
  float currentProgressTime = 0;

  /// False, and nothing starts, while a bar runs. `onComplete` runs once the bar is idle again. A duration of 0 or
  /// less takes the default.
  bool StartProgress(float duration, std::function<void()> onComplete, std::function<void()> onCancel,
                     const Component* source);
  /// Ends the bar unless both this source and the bar's are given and differ.
  void CancelProgress(const Component* source);
  bool IsBusy() const { return isProgressActive; }
  float DefaultProgressDuration() const { return defaultProgressDuration; }
  /// Whether `source` started the bar that runs.
  bool IsProgressFrom(const Component* source) const;

  /// Takes a field pickup, replacing what is carried.
  void PickupBrainrot(BrainrotSpawner* spawner);
  /// A level below 2 is stored as 1.
  void SetHeldBrainrot(std::string brainrotId, BrainrotRarity rarity, std::string imageKey, float incomePerSecond,
                       int level);
  void SetBrainrot(std::string brainrotId, BrainrotRarity rarity, std::string imageKey, float incomePerSecond,
                   int level) {
    SetHeldBrainrot(std::move(brainrotId), rarity, std::move(imageKey), incomePerSecond, level);
  }
  bool HasBrainrot() const { return !currentBrainrotId.empty(); }
  const std::string& GetCurrentBrainrotId() const { return currentBrainrotId; }
  BrainrotRarity GetCurrentRarity() const { return currentRarity; }
  const std::string& GetCurrentImageKey() const { return currentImageKey; }
  float GetCurrentIncomePerSecond() const { return currentIncomePerSecond; }
  int GetCurrentLevel() const { return currentLevel; }
  void RemoveBrainrot();
  /// A death: the bar stops and the hands empty, so nothing completes for a dead player.
  void DropEverything();

  /// The picture in the hands; none while empty or while the picture is on its way.
  Ref<Object> currentVisualInstance() const { return visual_.instance; }
  int currentSkinIndex() const { return currentSkinIndex_; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

  Routine RunProgress();
  void ShowProgress(float share);
  void EndProgress();
  /// Hides the bar, full when it `completed`, else empty, and calls what was to follow that end.
  void CloseBar(bool completed);
  HandLooks Looks();
  void CreateVisual(const Sprite& sprite);
  void SpawnPickupVisual(Vec3 position, const std::string& key);
  void Say(std::string_view text) const;

  Ref<BrainrotAssetManager> assetManager;
  Ref<const Component> currentProgressSource;
  std::function<void()> currentOnComplete, currentOnCancel;
  RoutineHandle progress_;
  HandVisual visual_;
  int currentSkinIndex_ = -1;
};

}  // namespace tumble::collect_steal
