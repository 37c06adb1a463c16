#pragma once

#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "collect_steal/catalogue/brainrot_catalogue.h"
#include "platform/scene/object.h"

namespace tumble {
class AudioClip;
class AudioSource;
class Button;
class Camera;
class Canvas;
class Collider;
class Image;
class Label;
}  // namespace tumble

namespace tumble::shell {
class MoneyManager;
}

namespace tumble::collect_steal {

class HoldManager;
class SaveManagerEscape;

/// One slot of a bot's house. The house fills it when the scene starts, and carrier bots bring collectibles from the
/// field into it when it is empty. The player steals what it holds by standing a second in it. Nothing of it is saved.
class BotStoragePoint : public Component {
 public:
  Ref<shell::MoneyManager> moneyManager;  ///< For the coin operations only, which nothing in play calls.
  Ref<Canvas> canvas;
  Ref<Label> moneyText, currentLevelText, nextLevelText, upgradePriceText, sellPriceText;  ///< Hidden at start.
  Ref<Label> incomePerSecondText;
  Ref<Button> upgradeButton, sellButton, extractButton;  ///< Hidden and locked.
  Ref<Image> brainrotImage;
  Ref<Image> extractProgressBarFill;          ///< Shown empty at start.
  std::vector<Ref<Object>> rarityIndicators;  ///< By rarity number.
  float maxAccumulationMinutes = 5;
  float incomeMultiplierPerLevel = 1.5f;
  float baseUpgradePrice = 100;
  float upgradePriceMultiplier = 1.8f;
  float sellMinutesMultiplier = 5;
  float holdTimeToExtract = 1;  ///< Seconds of standing in it to steal.
  std::string playerTag = "Player";
  Ref<AudioClip> collectMoneySound, upgradeSound;
  Ref<AudioSource> audioSource;  ///< Made when unset.
  Ref<Camera> mainCamera;        ///< The scene's main camera when unset.
  bool enableBillboard = true;
  int billboardUpdateInterval = 2;  ///< Frames.

  std::string installedBrainrotId;  ///< "bot_" and eight hexadecimal digits; empty for an empty slot.
  BrainrotRarity installedRarity = BrainrotRarity::Common;
  std::string installedImageKey;
  float baseIncomePerSecond = 0;
  int currentLevel = 1;
  float accumulatedMoney = 0;
  float incomeMultiplier = 1;
  Ref<HoldManager> playerHoldManager;
  float incomeTimer = 0;

  bool HasBrainrot() const { return !installedBrainrotId.empty(); }
  const std::string& BrainrotId() const { return installedBrainrotId; }
  BrainrotRarity Rarity() const { return installedRarity; }
  const std::string& ImageKey() const { return installedImageKey; }
  int Level() const { return currentLevel; }
  float BaseIncomePerSecond() const { return baseIncomePerSecond; }
  /// With the player's rebirth multiplier.
  float CurrentIncomePerSecond() const;
  float MaxAccumulatedMoney() const { return CurrentIncomePerSecond() * maxAccumulationMinutes * 60; }
  float CurrentUpgradePrice() const;
  float SellPrice() const { return sellMinutesMultiplier * 60 * CurrentIncomePerSecond(); }

  /// A random collectible of the rarity at a random level of 1 to 5, over whatever the slot holds.
  void SetupWithBrainrot(BrainrotRarity rarity);
  /// A carrier's delivery at level 1; false when the slot is full. An income of 0 or less is rolled anew.
  bool InstallBrainrotFromBot(BrainrotRarity rarity, const std::string& imageKey, float incomePerSecond);
  void Clear();
  std::tuple<std::string, BrainrotRarity, std::string> GetInstalledBrainrotData() const {
    return {installedBrainrotId, installedRarity, installedImageKey};
  }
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
  void Play(const Ref<AudioClip>& clip);

  Ref<SaveManagerEscape> _saveManager;
  float _lastDisplayedMoney = std::numeric_limits<float>::lowest();
  int _imageRetryCount = 0;
};

}  // namespace tumble::collect_steal
