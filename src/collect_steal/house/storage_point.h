#pragma once

#include <limits>
#include <string>
#include <vector>

#include "collect_steal/house/slot_shared.h"
#include "platform/scene/object.h"

namespace tumble {
class Collider;
}

namespace tumble::collect_steal {

class HoldManager;
class HouseManager;
class MoneyCollectionTrigger;

/// The id of a slot standing at `position`: a hash of its position to the hundredth of a metre. Two slots on the same
/// spot would share a record, and a slot that moves loses its own.
int StoragePointIdAt(Vec3 position);

/// One place in the player's house for one collectible. What stands there earns coins every second into the slot, up
/// to five minutes of income, also while the game is closed; walking in (or onto its money pad) pays them out. Standing
/// a second in the slot installs what the player carries, takes the slot's back, or swaps the two. Two buttons on its
/// panel upgrade it and sell what it holds.
///
/// It saves itself, under an id made from where it stands when it is first shown: keep slots where they are. It saves
/// after every change and when it is destroyed, but never before it has loaded, so that a slot that goes early does not
/// write itself empty over what it held.
class StoragePoint : public Component, public slot::Economy {
 public:
  Ref<shell::MoneyManager> moneyManager;
  Ref<Canvas> canvas;  ///< The slot's panel in the world.
  Ref<Label> moneyText;
  Ref<Label> currentLevelText, nextLevelText;  ///< Digits only.
  Ref<Label> upgradePriceText, sellPriceText, incomePerSecondText;
  Ref<Button> upgradeButton, sellButton;
  Ref<Button> installButton, extractButton;  ///< Always hidden.
  Ref<Image> brainrotImage;
  Ref<Image> installProgressBarFill, extractProgressBarFill;  ///< Always hidden and empty.
  std::vector<Ref<Object>> rarityIndicators;                  ///< By rarity number.
  Ref<Collider> installTriggerCollider, extractTriggerCollider;
  Ref<Collider> moneyCollectionCollider;               ///< Unset, the install zone collects.
  Ref<MoneyCollectionTrigger> moneyCollectionTrigger;  ///< Set, coins are collected only there.
  float holdTimeToInteract = 1;                        ///< Seconds of standing in the slot.
  std::string playerTag = "Player";
  Ref<AudioClip> collectMoneySound, upgradeSound;
  Ref<AudioSource> audioSource;     ///< Made when unset.
  bool enableBillboard = true;      ///< Keep the nearer of picture and button drawn on top.
  int billboardUpdateInterval = 2;  ///< Frames.
  bool enableLogging = false;

  int storagePointId = -1;  ///< Fixed when it is first created.
  bool isPlayerInInstallRange = false, isPlayerInExtractRange = false, isPlayerInCollectRange = false;
  bool moneyCollectedThisVisit = false;
  Ref<HoldManager> playerHoldManager;  ///< Found at the first visit.
  Ref<Object> playerTransform;         ///< Who came in last.

  int StoragePointId() const { return storagePointId; }
  /// It has read its record; until then it neither takes visitors nor saves.
  bool IsLoaded() const { return loaded_; }

  /// A level below 2 is 1. Waiting coins are dropped. The album learns of the kind.
  void InstallBrainrot(const std::string& brainrotId, BrainrotRarity rarity, const std::string& imageKey,
                       float baseIncome, int level);
  void ClearBrainrot();
  void CollectMoney();
  bool TryUpgrade();
  bool TrySell();
  void OnUpgradeButtonClicked() { TryUpgrade(); }
  void OnSellButtonClicked() { TrySell(); }
  void LoadState();
  void SaveState();
  void UpdateUI();
  /// Makes `button` act on the press: `onPressed` when a press starts, `onReleased` when it ends or slides off.
  void SetupHoldButton(Button& button, std::function<void()> onPressed, std::function<void()> onReleased);
  void ResetAllProgressBars();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  Routine FirstRun();
  void TestZones(Vec3 point);
  void CompleteHold();
  void LoadBrainrotImage();
  void RefreshMoneyText();
  void OrderPanel();

  Ref<Camera> _cachedCamera;
  float _lastDisplayedMoney = std::numeric_limits<float>::lowest();
  int _imageRetryCount = 0;
  bool loaded_ = false;
};

/// A slot's separate money pad: walking onto it collects the slot's coins.
class MoneyCollectionTrigger : public Component {
 public:
  Ref<StoragePoint> storagePoint;
  std::string playerTag = "Player";

 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace tumble::collect_steal
