#include "collect_steal/bots/bot_storage_point.h"

#include "collect_steal/bots/bot_hold_manager.h"
#include "collect_steal/bots/bot_house.h"
#include "collect_steal/carrying/hold_manager.h"
#include "collect_steal/house/slot_shared.h"
#include "collect_steal/rebirth/rebirth_manager.h"
#include "collect_steal/saving/save_manager_escape.h"
#include "collect_steal/short_number.h"
#include "platform/core/random.h"
#include "platform/graphics/camera.h"
#include "platform/physics/collider.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/wallet/money_manager.h"

namespace tumble::collect_steal {
namespace {

constexpr int kHighestFillLevel = 5;

using slot::Show;

Ref<BrainrotConfig> ConfigOf(BrainrotRarity rarity) {
  return BrainrotAssetManager::Instance ? BrainrotAssetManager::Instance->GetConfig(rarity) : nullptr;
}

}  // namespace

std::string BotStoragePoint::NewBotSlotId() { return "bot_" + Random::Guid().substr(0, 8); }

void BotStoragePoint::OnCreate() {
  const Ref<BotHouseManager> houses = object().GetAbove<BotHouseManager>();
  _saveManager = houses ? houses->GetSaveManager() : SaveManagerEscape::Instance;
  if (canvas) canvas->SetEnabled(true);
  slot::AddSoundWhenUnset(*this, audioSource);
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
  incomeMultiplier = slot::LevelMultiplier(incomeMultiplierPerLevel, currentLevel);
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
  Empty();
  if (brainrotImage) brainrotImage->SetSprite({});
  UpdateUI();
}

void BotStoragePoint::OnFrame() {
  if (HasBrainrot()) {
    if (Earn()) RefreshMoneyText();
    if (slot::RetryPictureNow(brainrotImage, installedImageKey, _imageRetryCount)) LoadBrainrotImage();
  }
  if (slot::PanelDue(enableBillboard, billboardUpdateInterval)) OrderPanel();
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
  if (!slot::PayOut(moneyManager.Get(), accumulatedMoney)) return;
  slot::Play(audioSource, collectMoneySound);
  RefreshMoneyText();
}

bool BotStoragePoint::TryUpgrade() {
  if (!BuyLevel(moneyManager.Get())) return false;
  slot::Play(audioSource, upgradeSound);
  UpdateUI();
  return true;
}

bool BotStoragePoint::TrySell() {
  if (!Sell(moneyManager.Get())) return false;
  Clear();
  return true;
}

// The panel.

void BotStoragePoint::LoadBrainrotImage() { slot::LoadPicture(*this, brainrotImage, installedImageKey); }

void BotStoragePoint::UpdateUI() {
  const bool full = HasBrainrot();
  Show(brainrotImage, full);
  Show(incomePerSecondText, full);
  Show(extractButton, false);
  slot::ShowRarity(rarityIndicators, full, installedRarity);
  RefreshMoneyText();
  slot::WriteLevelAndPrices(currentLevelText, nextLevelText, upgradePriceText, sellPriceText, currentLevel,
                            CurrentUpgradePrice(), SellPrice());
  if (incomePerSecondText) incomePerSecondText->SetText("$" + ShortNumber(CurrentIncomePerSecond()));
}

void BotStoragePoint::RefreshMoneyText() { slot::RefreshMoneyText(moneyText, accumulatedMoney, _lastDisplayedMoney); }

void BotStoragePoint::OrderPanel() {
  if (mainCamera) slot::OrderPanel(*mainCamera, {extractButton}, canvas, brainrotImage, extractButton);
}

}  // namespace tumble::collect_steal
