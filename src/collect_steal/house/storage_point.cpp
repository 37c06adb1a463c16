/*
 * Runs one of the player's slots: it restores the saved find, earns coins from it over time, and
 * lets a visitor collect them or move finds between hands and slot. A visit begins in
 * OnTriggerEnter, which tests the zones, may collect, and starts a hold whose end CompleteHold
 * turns into an install, a take or a swap. Changes to the contents end in a panel refresh and
 * SaveState, while income alone is not saved until the next such change or OnDestroy. Until
 * FirstRun has loaded the record, loaded_ keeps saves and new visits out.
 */
#include "collect_steal/house/storage_point.h"

#include <cmath>

#include "collect_steal/album/collection.h"
#include "collect_steal/carrying/hold_manager.h"
#include "collect_steal/coins.h"
#include "collect_steal/house/house_manager.h"
#include "collect_steal/house/slot_shared.h"
#include "collect_steal/rebirth/rebirth_manager.h"
#include "collect_steal/saving/save_manager_escape.h"
#include "collect_steal/short_number.h"
#include "platform/core/wall_clock.h"
#include "platform/graphics/camera.h"
#include "platform/physics/collider.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/wallet/money_manager.h"
#include "shell/widgets/button_3d_clicker.h"

namespace tumble::collect_steal {
namespace {

using slot::Show;

/// Whether the point lies in the zone: a sphere by its scaled radius, anything else by its box.
bool Contains(const Collider& zone, Vec3 point) {
  if (const auto* sphere = dynamic_cast<const SphereCollider*>(&zone)) {
    const Vec3 scale = glm::abs(zone.transform().scale());
    // The largest axis scales the radius in every direction: 0.5 at scale (1, 2, 1) reaches 1. The
    // absolute scale keeps a mirrored zone's radius positive.
    const float radius = sphere->radius() * std::max({scale.x, scale.y, scale.z});
    return LengthSquared(point - zone.transform().ToWorld(zone.center())) <= radius * radius;
  }
  return zone.bounds().Contains(point);
}

void AddPressHandler(Button& button, StoragePoint& slot, void (StoragePoint::*action)()) {
  button.object().GetOrAdd<shell::Button3DClicker>();
  // Clearing first leaves the action as the only handler, so one press cannot buy or sell twice.
  button.onClick.Clear();
  button.onClick.Subscribe(slot, action);
}

}  // namespace

int StoragePointIdAt(Vec3 position) {
  // Two's complement arithmetic that wraps, as the stored ids were made.
  uint32_t hash = 17;
  for (const float coordinate : {position.x, position.y, position.z}) {
    // Rounding to hundredths absorbs small float noise in the position, while moving the slot
    // gives it another id and so another record. At the origin the hash goes 17, 527, 16337,
    // 506447.
    hash = hash * 31 + static_cast<uint32_t>(RoundToInt(100.0f * coordinate));
  }
  const auto signedHash = static_cast<int32_t>(hash);
  return signedHash >= 0 ? signedHash : static_cast<int32_t>(0u - hash);
}

void StoragePoint::OnCreate() {
  // The slot must already stand in its final place here, as the position is its key in the store.
  storagePointId = StoragePointIdAt(transform().position());
  const Ref<HouseManager> house = object().GetAbove<HouseManager>();
  _saveManager = house ? house->GetSaveManager() : SaveManagerEscape::Instance;
  if (canvas) canvas->SetEnabled(true);
  slot::AddSoundWhenUnset(*this, audioSource);
}

void StoragePoint::OnStart() {
  if (upgradeButton) AddPressHandler(*upgradeButton, *this, &StoragePoint::OnUpgradeButtonClicked);
  if (sellButton) AddPressHandler(*sellButton, *this, &StoragePoint::OnSellButtonClicked);
  Show(installButton, false);
  Show(extractButton, false);
  ResetAllProgressBars();
  Show(installProgressBarFill, false);
  Show(extractProgressBarFill, false);
  StartRoutine(FirstRun());
}

Routine StoragePoint::FirstRun() {
  // The house holds back the pictures of the saved slots; a slot shows its own only once they are in.
  if (BrainrotAssetManager::Instance && !BrainrotAssetManager::IsPreloadComplete()) {
    co_await Until([] { return !BrainrotAssetManager::Instance || BrainrotAssetManager::IsPreloadComplete(); });
  }
  LoadState();
  // Only after LoadState: a save before it would overwrite the stored find with an empty slot.
  loaded_ = true;
  RebirthManager::OnGlobalRebirthCompleted().Subscribe(*this, &StoragePoint::UpdateUI);
  _cachedCamera = Camera::Main();
  UpdateUI();
}

void StoragePoint::OnDestroy() {
  RebirthManager::OnGlobalRebirthCompleted().Unsubscribe(*this);
  // Keeps the coins earned since the last change; does nothing when the record was never loaded.
  SaveState();
}

void StoragePoint::LoadState() {
  if (!_saveManager) return;
  const SlotRecord record = _saveManager->LoadStoragePointFull(storagePointId);
  if (record.brainrotId.empty()) return;
  installedBrainrotId = record.brainrotId;
  currentLevel = std::min(record.level, slot::MostLevel(baseUpgradePrice, upgradePriceMultiplier));
  installedImageKey = record.imageKey;
  installedRarity = static_cast<BrainrotRarity>(record.rarity);
  baseIncomePerSecond = record.baseIncome;
  // Every find's income was drawn from its rarity's range: a record that says more is damaged.
  const Ref<BrainrotConfig> config =
      BrainrotAssetManager::Instance ? BrainrotAssetManager::Instance->GetConfig(installedRarity) : nullptr;
  if (config) baseIncomePerSecond = std::min(baseIncomePerSecond, config->MaxIncomePerSecond());
  // Not stored but derived from the level, and needed before the coins, since the cap and the
  // income below both use it.
  incomeMultiplier = slot::LevelMultiplier(incomeMultiplierPerLevel, currentLevel);

  // Never more than the slot holds, however long the player was away.
  accumulatedMoney = std::min(record.money, MaxAccumulatedMoney());
  const int64_t away = WallClock::UnixSeconds() - record.saveTime;
  // A clock set back gives nothing, and neither does a record of the form without a time.
  if (record.saveTime > 0 && away >= 1) {
    const float income = CurrentIncomePerSecond();
    // At 10 coins a second and a cap of 3000, a slot saved with 500 holds 1100 after a minute away
    // and 3000 after an hour.
    accumulatedMoney = std::min(accumulatedMoney + income * static_cast<float>(away), MaxAccumulatedMoney());
  }
  _imageRetryCount = 0;
  LoadBrainrotImage();
}

void StoragePoint::SaveState() {
  if (!_saveManager || !loaded_) return;
  // An empty slot is written too, and its empty id makes LoadState leave the slot as it is.
  _saveManager->SaveStoragePointFull(storagePointId, installedBrainrotId, currentLevel, accumulatedMoney,
                                     installedImageKey, static_cast<int>(installedRarity), baseIncomePerSecond, -1);
}

void StoragePoint::OnFrame() {
  if (HasBrainrot()) {
    if (Earn()) RefreshMoneyText();
    if (slot::RetryPictureNow(brainrotImage, installedImageKey, _imageRetryCount)) LoadBrainrotImage();
  }
  if (slot::PanelDue(enableBillboard, billboardUpdateInterval)) OrderPanel();
}

void StoragePoint::InstallBrainrot(const std::string& brainrotId, BrainrotRarity rarity, const std::string& imageKey,
                                   float baseIncome, int level) {
  installedBrainrotId = brainrotId;
  installedRarity = rarity;
  installedImageKey = imageKey;
  baseIncomePerSecond = baseIncome;
  currentLevel = level < 2 ? 1 : level;
  incomeMultiplier = slot::LevelMultiplier(incomeMultiplierPerLevel, currentLevel);
  // Coins waiting for an earlier find are dropped, not paid.
  accumulatedMoney = 0;
  // Filed by rarity and picture, so that a stolen one joins the kind it is.
  if (CollectionUIManager::Instance) {
    CollectionUIManager::Instance->AddToCollection(collect_steal::BrainrotId(rarity, imageKey), rarity, imageKey);
  }
  _imageRetryCount = 0;
  LoadBrainrotImage();
  UpdateUI();
  SaveState();
}

void StoragePoint::ClearBrainrot() {
  Empty();
  // RetryPictureNow asks again only while the image has no texture, so the old one must go before
  // the next find.
  if (brainrotImage) brainrotImage->SetSprite({});
  UpdateUI();
  SaveState();
}

void StoragePoint::CollectMoney() {
  if (!slot::PayOut(moneyManager.Get(), accumulatedMoney)) return;
  slot::Play(audioSource, collectMoneySound);
  RefreshMoneyText();
  // Saved at once, or the next load would bring back coins already paid.
  SaveState();
}

bool StoragePoint::TryUpgrade() {
  if (!BuyLevel(moneyManager.Get())) return false;
  slot::Play(audioSource, upgradeSound);
  UpdateUI();
  SaveState();
  return true;
}

bool StoragePoint::TrySell() {
  if (!Sell(moneyManager.Get())) return false;
  ClearBrainrot();
  return true;
}

// Visitors.

void StoragePoint::OnTriggerEnter(Collider& other) {
  // Before loading, the slot looks empty, and LoadState would overwrite whatever was installed.
  if (other.object().tag != playerTag || !loaded_) return;
  Object& visitor = other.object();
  if (!playerHoldManager) {
    playerHoldManager = visitor.GetBelow<HoldManager>();
    if (!playerHoldManager) playerHoldManager = visitor.GetAbove<HoldManager>();
  }
  playerTransform = visitor;
  // Must come before the collect test below, which reads the range it sets.
  TestZones(visitor.transform().position());
  moneyCollectedThisVisit = false;
  if (!moneyCollectionTrigger && isPlayerInCollectRange && HasBrainrot() && accumulatedMoney > 0) {
    CollectMoney();
    moneyCollectedThisVisit = true;
  }
  // Starts when hands or slot hold something; CompleteHold decides what happens from the state at
  // the end of the hold. The slot passes itself along, and OnTriggerExit cancels by the same key.
  if (playerHoldManager && !playerHoldManager->isProgressActive &&
      (playerHoldManager->HasBrainrot() || HasBrainrot())) {
    playerHoldManager->StartProgress(holdTimeToInteract, WhileAlive(*this, [this] { CompleteHold(); }), {}, this);
  }
}

void StoragePoint::OnTriggerStay(Collider& other) {
  if (other.object().tag != playerTag || !loaded_) return;
  TestZones(other.object().transform().position());
  // A body touches the trigger before its feet are in the zone, so a visit without a pad collects once they are.
  if (!moneyCollectionTrigger && !moneyCollectedThisVisit && isPlayerInCollectRange && HasBrainrot() &&
      accumulatedMoney > 0) {
    CollectMoney();
    // Set only once something was paid: a visitor who found nothing waiting gets the first income
    // that comes, and later income waits for the next visit.
    moneyCollectedThisVisit = true;
  }
}

void StoragePoint::OnTriggerExit(Collider& other) {
  if (other.object().tag != playerTag) return;
  isPlayerInInstallRange = isPlayerInExtractRange = isPlayerInCollectRange = false;
  moneyCollectedThisVisit = false;
  if (playerHoldManager) playerHoldManager->CancelProgress(this);
  UpdateUI();
}

void StoragePoint::TestZones(Vec3 point) {
  isPlayerInInstallRange = installTriggerCollider && Contains(*installTriggerCollider, point);
  isPlayerInExtractRange = extractTriggerCollider && Contains(*extractTriggerCollider, point);
  // Without a collider of its own, collecting uses the install zone.
  const Ref<Collider> collect = moneyCollectionCollider ? moneyCollectionCollider : installTriggerCollider;
  isPlayerInCollectRange = collect && Contains(*collect, point);
  UpdateUI();
}

void StoragePoint::CompleteHold() {
  if (!playerHoldManager) return;
  HoldManager& hands = *playerHoldManager;
  if (hands.HasBrainrot() && !HasBrainrot()) {
    float income = hands.currentIncomePerSecond;
    // Hands that carry no income yet get one drawn for the rarity, or 1 when there is no config.
    if (income <= 0) {
      const Ref<BrainrotConfig> config =
          BrainrotAssetManager::Instance ? BrainrotAssetManager::Instance->GetConfig(hands.currentRarity) : nullptr;
      income = config ? config->GetRandomIncome() : 1;
    }
    InstallBrainrot(hands.currentBrainrotId, hands.currentRarity, hands.currentImageKey, income, hands.currentLevel);
    // Only now, because InstallBrainrot takes the id and picture key by reference from the hands.
    hands.RemoveBrainrot();
  } else if (!hands.HasBrainrot() && HasBrainrot()) {
    // The hands are filled before the slot is cleared, because these arguments are the slot's own
    // fields.
    hands.SetBrainrot(installedBrainrotId, installedRarity, installedImageKey, baseIncomePerSecond, currentLevel);
    ClearBrainrot();  // what waited in the slot is lost
  } else if (hands.HasBrainrot() && HasBrainrot()) {
    // Copies, since InstallBrainrot overwrites the slot's fields. With level 3 in the slot and 5
    // in the hands, the slot ends at 5 and the hands at 3.
    const std::string id = installedBrainrotId, key = installedImageKey;
    const BrainrotRarity rarity = installedRarity;
    const float income = baseIncomePerSecond;
    const int level = currentLevel;
    InstallBrainrot(hands.currentBrainrotId, hands.currentRarity, hands.currentImageKey, hands.currentIncomePerSecond,
                    hands.currentLevel);
    hands.SetBrainrot(id, rarity, key, income, level);
  }
}

// The panel.

void StoragePoint::LoadBrainrotImage() { slot::LoadPicture(*this, brainrotImage, installedImageKey); }

void StoragePoint::UpdateUI() {
  const bool full = HasBrainrot();
  Show(brainrotImage, full);
  Show(upgradeButton, full);
  Show(sellButton, full);
  Show(moneyText, full);
  Show(sellPriceText, full);
  Show(incomePerSecondText, full);
  // The install and extract controls stay hidden whether or not the slot is full; the hold started
  // by the trigger does their work.
  Show(installButton, false);
  Show(extractButton, false);
  Show(installProgressBarFill, false);
  Show(extractProgressBarFill, false);
  slot::ShowRarity(rarityIndicators, full, installedRarity);
  RefreshMoneyText();
  slot::WriteLevelAndPrices(currentLevelText, nextLevelText, upgradePriceText, sellPriceText, currentLevel,
                            CurrentUpgradePrice(), SellPrice());
  if (incomePerSecondText) incomePerSecondText->SetText("$" + ShortNumber(CurrentIncomePerSecond()) + "/s");
}

void StoragePoint::RefreshMoneyText() { slot::RefreshMoneyText(moneyText, accumulatedMoney, _lastDisplayedMoney); }

void StoragePoint::OrderPanel() {
  // Set by FirstRun, so nothing is turned before the slot has loaded.
  if (_cachedCamera)
    slot::OrderPanel(*_cachedCamera, {installButton, extractButton}, canvas, brainrotImage, upgradeButton);
}

void StoragePoint::SetupHoldButton(Button& button, std::function<void()> onPressed, std::function<void()> onReleased) {
  auto& clicker = button.object().GetOrAdd<shell::Button3DClicker>();
  clicker.onPointerDown.Clear();
  clicker.onPointerUp.Clear();
  clicker.onPointerExit.Clear();
  clicker.onPointerDown.Subscribe(*this, std::move(onPressed));
  clicker.onPointerUp.Subscribe(*this, onReleased);
  // Sliding off the button ends the hold as a release does. The handler is moved here and copied
  // above, so this must stay its last use.
  clicker.onPointerExit.Subscribe(*this, std::move(onReleased));
  clicker.Reinitialize();
}

void StoragePoint::ResetAllProgressBars() {
  if (installProgressBarFill) installProgressBarFill->SetFill(0);
  if (extractProgressBarFill) extractProgressBarFill->SetFill(0);
}

void MoneyCollectionTrigger::OnTriggerEnter(Collider& other) {
  // A slot with nothing waiting needs no test here: CollectMoney then returns without sound or
  // save.
  if (other.object().tag == playerTag && storagePoint) storagePoint->CollectMoney();
}

}  // namespace tumble::collect_steal
