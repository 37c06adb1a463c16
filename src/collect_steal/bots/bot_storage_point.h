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

/// One slot of a bot's house. The house fills it when the scene starts, and carrier bots bring collectibles from the
/// field into it when it is empty. The player steals what it holds by standing a second in it. Nothing of it is saved.
/// What comes into it is given a new id, "bot_" and eight hexadecimal digits.
class BotStoragePoint : public Component, public slot::Economy {
 public:
  Ref<shell::MoneyManager> moneyManager;  ///< For the coin operations only, which nothing in play calls.
  Ref<Canvas> canvas;
  Ref<Label> moneyText, currentLevelText, nextLevelText, upgradePriceText, sellPriceText;  ///< Hidden at start.
  Ref<Label> incomePerSecondText;
  Ref<Button> upgradeButton, sellButton, extractButton;  ///< Hidden and locked.
  Ref<Image> brainrotImage;
  Ref<Image> extractProgressBarFill;          ///< Shown empty at start.
  std::vector<Ref<Object>> rarityIndicators;  ///< By rarity number.
  float holdTimeToExtract = 1;                ///< Seconds of standing in it to steal.
  std::string playerTag = "Player";
  Ref<AudioClip> collectMoneySound, upgradeSound;
  Ref<AudioSource> audioSource;  ///< Made when unset.
  Ref<Camera> mainCamera;        ///< The scene's main camera when unset.
  bool enableBillboard = true;
  int billboardUpdateInterval = 2;  ///< Frames.

  Ref<HoldManager> playerHoldManager;

  const std::string& BrainrotId() const { return installedBrainrotId; }
  BrainrotRarity Rarity() const { return installedRarity; }
  const std::string& ImageKey() const { return installedImageKey; }
  int Level() const { return currentLevel; }
  float BaseIncomePerSecond() const { return baseIncomePerSecond; }

  /// A random collectible of the rarity at a random level of 1 to 5, over whatever the slot holds.
  void SetupWithBrainrot(BrainrotRarity rarity);
  /// A carrier's delivery at level 1; false when the slot is full. An income of 0 or less is rolled anew.
  bool InstallBrainrotFromBot(BrainrotRarity rarity, const std::string& imageKey, float incomePerSecond);
  void Clear();
  void CollectMoney();
  bool TryUpgrade();
  bool TrySell();
  void UpdateUI();

  /// A new id for what comes into a bot slot.
  static std::string NewBotSlotId();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  void Steal();
  void LoadBrainrotImage();
  void RefreshMoneyText();
  void OrderPanel();

  float _lastDisplayedMoney = std::numeric_limits<float>::lowest();
  int _imageRetryCount = 0;
};

}  // namespace tumble::collect_steal
