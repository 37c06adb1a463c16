#include "collect_steal/bots/bot_storage_point.h"

#include <cmath>

#include "collect_steal/bots/bot_hold_manager.h"
#include "collect_steal/bots/bot_house.h"
#include "collect_steal/carrying/hold_manager.h"
#include "collect_steal/coins.h"
#include "collect_steal/rebirth/rebirth_manager.h"
#include "collect_steal/saving/save_manager_escape.h"
#include "collect_steal/short_number.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/graphics/camera.h"
#include "platform/physics/collider.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/wallet/money_manager.h"

namespace tumble::collect_steal {
namespace {

constexpr int kImageRetries = 3;
constexpr int kFramesBetweenRetries = 60;
constexpr int kHighestFillLevel = 5;

void Show(const auto& part, bool shown) {
  if (part) part->object().SetActive(shown);
}

Ref<BrainrotConfig> ConfigOf(BrainrotRarity rarity) {
  return BrainrotAssetManager::Instance ? BrainrotAssetManager::Instance->GetConfig(rarity) : nullptr;
}

}  // namespace

std::string BotStoragePoint::NewBotSlotId() { return "bot_" + Random::Guid().substr(0, 8); }

float BotStoragePoint::CurrentIncomePerSecond() const {
  if (!HasBrainrot()) return 0;
  const float rebirth = _saveManager ? _saveManager->LoadRebirthMultiplier() : 1;
  return rebirth * baseIncomePerSecond * incomeMultiplier;
}

float BotStoragePoint::CurrentUpgradePrice() const {
  return baseUpgradePrice * std::pow(upgradePriceMultiplier, static_cast<float>(currentLevel - 1));
}

void BotStoragePoint::OnCreate() {
  const Ref<BotHouseManager> houses = object().GetAbove<BotHouseManager>();
  _saveManager = houses ? houses->GetSaveManager() : SaveManagerEscape::Instance;
  if (canvas) canvas->SetEnabled(true);
  if (!audioSource) {
    audioSource = object().Add<AudioSource>();
    audioSource->positional = true;
  }
}

void BotStoragePoint::OnStart() {
  for (const Ref<Button>& button : {upgradeButton, sellButton, extractButton}) {
    if (!button) continue;
    button->SetInteractable(false);
    Show(button, false);
  }
  if (extractProgressBarFill) {
    extractProgressBarFill->SetFill(0);
    Show(extractProgressBarFill, true);
  }
  for (const Ref<Label>& text : {moneyText, currentLevelText, nextLevelText, upgradePriceText, sellPriceText}) {
    Show(text, false);
  }
  RebirthManager::OnGlobalRebirthCompleted().Subscribe(*this, &BotStoragePoint::UpdateUI);
  if (!mainCamera) mainCamera = Camera::Main();
  if (!BrainrotAssetManager::Instance || BrainrotAssetManager::IsPreloadComplete()) {
    UpdateUI();
  } else {
    BrainrotAssetManager::OnPreloadComplete().Subscribe(*this, [this] {
      BrainrotAssetManager::OnPreloadComplete().Unsubscribe(*this);
      UpdateUI();
    });
  }
}

void BotStoragePoint::OnDestroy() {
  RebirthManager::OnGlobalRebirthCompleted().Unsubscribe(*this);
  BrainrotAssetManager::OnPreloadComplete().Unsubscribe(*this);
}

void BotStoragePoint::SetupWithBrainrot(BrainrotRarity rarity) {
  const Ref<BrainrotConfig> config = ConfigOf(rarity);
  if (!config) return;
  installedBrainrotId = NewBotSlotId();
  installedRarity = rarity;
  installedImageKey = config->GetRandomImageKey();
  baseIncomePerSecond = config->GetRandomIncome();
  currentLevel = Random::Int(1, kHighestFillLevel + 1);
  incomeMultiplier = std::pow(incomeMultiplierPerLevel, static_cast<float>(currentLevel - 1));
  accumulatedMoney = 0;
  _imageRetryCount = 0;
  LoadBrainrotImage();
  UpdateUI();
}

bool BotStoragePoint::InstallBrainrotFromBot(BrainrotRarity rarity, const std::string& imageKey,
                                             float incomePerSecond) {
  if (HasBrainrot()) return false;
  installedBrainrotId = NewBotSlotId();
  installedRarity = rarity;
  installedImageKey = imageKey;
  if (incomePerSecond <= 0) {
    const Ref<BrainrotConfig> config = ConfigOf(rarity);
    incomePerSecond = config ? config->GetRandomIncome() : 1;
  }
  baseIncomePerSecond = incomePerSecond;
  currentLevel = 1;
  accumulatedMoney = 0;
  incomeMultiplier = 1;
  _imageRetryCount = 0;
  LoadBrainrotImage();
  UpdateUI();
  return true;
}

void BotStoragePoint::Clear() {
  installedBrainrotId.clear();
  installedImageKey.clear();
  installedRarity = BrainrotRarity::Common;
  baseIncomePerSecond = 0;
  currentLevel = 1;
  accumulatedMoney = 0;
  incomeMultiplier = 1;
  if (brainrotImage) brainrotImage->SetSprite({});
  UpdateUI();
}

void BotStoragePoint::OnFrame() {
  if (HasBrainrot()) {
    incomeTimer += Time::Delta();
    if (incomeTimer >= 1) {
      incomeTimer = 0;
      const float income = CurrentIncomePerSecond();
      const float cap = income * maxAccumulationMinutes * 60;
      if (accumulatedMoney < cap) {
        accumulatedMoney = std::min(accumulatedMoney + income, cap);
        RefreshMoneyText();
      }
    }
    if (brainrotImage && !installedImageKey.empty() && !brainrotImage->sprite().texture &&
        _imageRetryCount < kImageRetries && Time::Frame() % kFramesBetweenRetries == 0) {
      ++_imageRetryCount;
      LoadBrainrotImage();
    }
  }
  const int interval = billboardUpdateInterval < 2 ? 1 : billboardUpdateInterval;
  if (enableBillboard && Time::Frame() % interval == 0) OrderPanel();
}

// Visitors: a carrier bot delivers, the player steals.

void BotStoragePoint::OnTriggerEnter(Collider& other) {
  Object& visitor = other.object();
  if (visitor.tag == "Bot") {
    const Ref<BotHoldManager> carrier = visitor.GetAbove<BotHoldManager>();
    // A fresh income for the rarity, not the one the bot carried.
    if (carrier && carrier->HasBrainrot() &&
        InstallBrainrotFromBot(carrier->GetCurrentRarity(), carrier->GetCurrentImageKey(), 0)) {
      carrier->RemoveBrainrot();
    }
    return;
  }
  if (visitor.tag != playerTag) return;
  if (!playerHoldManager) {
    playerHoldManager = visitor.GetBelow<HoldManager>();
    if (!playerHoldManager) playerHoldManager = visitor.GetAbove<HoldManager>();
  }
  if (!playerHoldManager || playerHoldManager->isProgressActive || !HasBrainrot()) return;
  playerHoldManager->StartProgress(holdTimeToExtract, WhileAlive(*this, [this] { Steal(); }), {}, this);
}

void BotStoragePoint::OnTriggerStay(Collider& other) {
  if (other.object().tag == playerTag) UpdateUI();
}

void BotStoragePoint::OnTriggerExit(Collider& other) {
  if (other.object().tag != playerTag) return;
  if (playerHoldManager) playerHoldManager->CancelProgress(this);
  UpdateUI();
}

void BotStoragePoint::Steal() {
  if (!playerHoldManager || !HasBrainrot()) return;
  // The level and base income go along; the slot's waiting coins stay behind and are cleared.
  playerHoldManager->SetHeldBrainrot(installedBrainrotId, installedRarity, installedImageKey, baseIncomePerSecond,
                                     currentLevel);
  Clear();
}

// Coins, which the panel offers no control for.

void BotStoragePoint::CollectMoney() {
  if (accumulatedMoney <= 0 || !moneyManager) return;
  moneyManager->AddCurrency(RoundToInt(accumulatedMoney));
  accumulatedMoney = 0;
  Play(collectMoneySound);
  RefreshMoneyText();
}

bool BotStoragePoint::TryUpgrade() {
  if (!HasBrainrot() || !moneyManager) return false;
  const std::optional<int> price = PriceInCoins(CurrentUpgradePrice());
  if (!price || moneyManager->Bucks < *price) return false;
  moneyManager->RemoveCurrency(*price);
  ++currentLevel;
  incomeMultiplier *= incomeMultiplierPerLevel;
  Play(upgradeSound);
  UpdateUI();
  return true;
}

bool BotStoragePoint::TrySell() {
  if (!HasBrainrot() || !moneyManager) return false;
  moneyManager->AddCurrency(RoundToInt(SellPrice()));
  if (accumulatedMoney > 0) moneyManager->AddCurrency(RoundToInt(accumulatedMoney));
  Clear();
  return true;
}

void BotStoragePoint::Play(const Ref<AudioClip>& clip) {
  if (clip && audioSource) audioSource->PlayOnce(clip);
}

// The panel.

void BotStoragePoint::LoadBrainrotImage() {
  if (!brainrotImage || installedImageKey.empty() || !BrainrotAssetManager::Instance) return;
  const std::string key = installedImageKey;
  BrainrotAssetManager::Instance->LoadBrainrotSprite(key, WhileAlive(*this, [this, key](std::optional<Sprite> sprite) {
                                                       // A picture that comes after the slot has changed hands is
                                                       // dropped.
                                                       if (sprite && brainrotImage && key == installedImageKey)
                                                         brainrotImage->SetSprite(*sprite);
                                                     }));
}

void BotStoragePoint::UpdateUI() {
  const bool full = HasBrainrot();
  Show(brainrotImage, full);
  Show(incomePerSecondText, full);
  Show(extractButton, false);
  for (size_t i = 0; i < rarityIndicators.size(); ++i) {
    if (rarityIndicators[i])
      rarityIndicators[i]->SetActive(full && static_cast<int>(i) == static_cast<int>(installedRarity));
  }
  RefreshMoneyText();
  if (currentLevelText) currentLevelText->SetText(std::to_string(currentLevel));
  if (nextLevelText) nextLevelText->SetText(std::to_string(currentLevel + 1));
  if (upgradePriceText) upgradePriceText->SetText("$" + ShortNumber(CurrentUpgradePrice()));
  if (sellPriceText) sellPriceText->SetText("$" + ShortNumber(SellPrice()));
  if (incomePerSecondText) incomePerSecondText->SetText("$" + ShortNumber(CurrentIncomePerSecond()));
}

void BotStoragePoint::RefreshMoneyText() {
  if (!moneyText) return;
  const float larger = std::max(std::abs(accumulatedMoney), std::abs(_lastDisplayedMoney));
  if (std::abs(accumulatedMoney - _lastDisplayedMoney) <
      std::max(1e-6f * larger, 8 * std::numeric_limits<float>::denorm_min()))
    return;
  moneyText->SetText("$" + ShortNumber(accumulatedMoney));
  _lastDisplayedMoney = accumulatedMoney;
}

void BotStoragePoint::OrderPanel() {
  if (!mainCamera) return;
  if (extractButton && extractButton->object().IsActive()) {
    extractButton->transform().SetRotation(mainCamera->transform().rotation());
  }
  if (!brainrotImage || !extractButton || !canvas) return;
  Object& picture = brainrotImage->object();
  if (picture.parent() != extractButton->object().parent()) return;
  const Vec3 eye = mainCamera->transform().position();
  const bool pictureFarther =
      Distance(eye, picture.transform().position()) > Distance(eye, extractButton->transform().position());
  picture.SetSiblingIndex(pictureFarther ? 0 : static_cast<int>(picture.parent()->children().size()) - 1);
}

}  // namespace tumble::collect_steal
