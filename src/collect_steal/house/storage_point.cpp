#include "collect_steal/house/storage_point.h"

#include <cmath>

#include "collect_steal/album/collection.h"
#include "collect_steal/carrying/hold_manager.h"
#include "collect_steal/coins.h"
#include "collect_steal/house/house_manager.h"
#include "collect_steal/rebirth/rebirth_manager.h"
#include "collect_steal/saving/save_manager_escape.h"
#include "collect_steal/short_number.h"
#include "platform/audio/audio_source.h"
#include "platform/core/time.h"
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

constexpr int kImageRetries = 3;
constexpr int kFramesBetweenRetries = 60;

void Show(const auto& part, bool shown) {
  if (part) part->object().SetActive(shown);
}

/// Whether the point lies in the zone: a sphere by its scaled radius, anything else by its box.
bool Contains(const Collider& zone, Vec3 point) {
  if (const auto* sphere = dynamic_cast<const SphereCollider*>(&zone)) {
    const Vec3 scale = glm::abs(zone.transform().scale());
    const float radius = sphere->radius() * std::max({scale.x, scale.y, scale.z});
    return LengthSquared(point - zone.transform().ToWorld(zone.center())) <= radius * radius;
  }
  return zone.bounds().Contains(point);
}

void AddPressHandler(Button& button, StoragePoint& slot, void (StoragePoint::*action)()) {
  button.object().GetOrAdd<shell::Button3DClicker>();
  button.onClick.Clear();
  button.onClick.Subscribe(slot, action);
}

}  // namespace

int StoragePointIdAt(Vec3 position) {
  // Two's complement arithmetic that wraps, as the stored ids were made.
  uint32_t hash = 17;
  for (const float coordinate : {position.x, position.y, position.z}) {
    hash = hash * 31 + static_cast<uint32_t>(RoundToInt(100.0f * coordinate));
  }
  const auto signedHash = static_cast<int32_t>(hash);
  return signedHash >= 0 ? signedHash : static_cast<int32_t>(0u - hash);
}

float StoragePoint::CurrentIncomePerSecond() const {
  if (!HasBrainrot()) return 0;
  const float rebirth = _saveManager ? _saveManager->LoadRebirthMultiplier() : 1;
  return rebirth * baseIncomePerSecond * incomeMultiplier;
}

float StoragePoint::CurrentUpgradePrice() const {
  return baseUpgradePrice * std::pow(upgradePriceMultiplier, static_cast<float>(currentLevel - 1));
}

void StoragePoint::OnCreate() {
  storagePointId = StoragePointIdAt(transform().position());
  const Ref<HouseManager> house = object().GetAbove<HouseManager>();
  _saveManager = house ? house->GetSaveManager() : SaveManagerEscape::Instance;
  if (canvas) canvas->SetEnabled(true);
  if (!audioSource) {
    audioSource = object().Add<AudioSource>();
    audioSource->positional = true;
  }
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
  loaded_ = true;
  RebirthManager::OnGlobalRebirthCompleted().Subscribe(*this, &StoragePoint::UpdateUI);
  _cachedCamera = Camera::Main();
  UpdateUI();
}

void StoragePoint::OnDestroy() {
  RebirthManager::OnGlobalRebirthCompleted().Unsubscribe(*this);
  SaveState();
}

void StoragePoint::LoadState() {
  if (!_saveManager) return;
  const SlotRecord record = _saveManager->LoadStoragePointFull(storagePointId);
  if (record.brainrotId.empty()) return;
  installedBrainrotId = record.brainrotId;
  currentLevel = record.level;
  installedImageKey = record.imageKey;
  installedRarity = static_cast<BrainrotRarity>(record.rarity);
  baseIncomePerSecond = record.baseIncome;
  incomeMultiplier = std::pow(incomeMultiplierPerLevel, static_cast<float>(currentLevel - 1));

  accumulatedMoney = record.money;
  const int64_t away = WallClock::UnixSeconds() - record.saveTime;
  // A clock set back gives nothing, and neither does a record of the form without a time.
  if (record.saveTime > 0 && away >= 1) {
    const float income = CurrentIncomePerSecond();
    accumulatedMoney = std::min(record.money + income * static_cast<float>(away), income * maxAccumulationMinutes * 60);
  }
  _imageRetryCount = 0;
  LoadBrainrotImage();
}

void StoragePoint::SaveState() {
  if (!_saveManager || !loaded_) return;
  _saveManager->SaveStoragePointFull(storagePointId, installedBrainrotId, currentLevel, accumulatedMoney,
                                     installedImageKey, static_cast<int>(installedRarity), baseIncomePerSecond, -1);
}

void StoragePoint::OnFrame() {
  if (HasBrainrot()) {
    incomeTimer += Time::Delta();
    if (incomeTimer >= 1) {
      incomeTimer = 0;  // the remainder is dropped
      const float cap = MaxAccumulatedMoney();
      if (accumulatedMoney < cap) {
        accumulatedMoney = std::min(accumulatedMoney + CurrentIncomePerSecond(), cap);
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

void StoragePoint::InstallBrainrot(const std::string& brainrotId, BrainrotRarity rarity, const std::string& imageKey,
                                   float baseIncome, int level) {
  installedBrainrotId = brainrotId;
  installedRarity = rarity;
  installedImageKey = imageKey;
  baseIncomePerSecond = baseIncome;
  currentLevel = level < 2 ? 1 : level;
  incomeMultiplier = std::pow(incomeMultiplierPerLevel, static_cast<float>(currentLevel - 1));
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
  installedBrainrotId.clear();
  installedImageKey.clear();
  installedRarity = BrainrotRarity::Common;
  baseIncomePerSecond = 0;
  currentLevel = 1;
  accumulatedMoney = 0;
  incomeMultiplier = 1;
  if (brainrotImage) brainrotImage->SetSprite({});
  UpdateUI();
  SaveState();
}

void StoragePoint::CollectMoney() {
  if (accumulatedMoney <= 0 || !moneyManager) return;
  moneyManager->AddCurrency(RoundToInt(accumulatedMoney));  // saturates, as the wallet's sum does
  accumulatedMoney = 0;
  Play(collectMoneySound);
  RefreshMoneyText();
  SaveState();
}

bool StoragePoint::TryUpgrade() {
  if (!HasBrainrot() || !moneyManager) return false;
  const std::optional<int> price = PriceInCoins(CurrentUpgradePrice());
  if (!price || moneyManager->Bucks < *price) return false;
  moneyManager->RemoveCurrency(*price);
  ++currentLevel;
  incomeMultiplier *= incomeMultiplierPerLevel;
  Play(upgradeSound);
  UpdateUI();
  SaveState();
  return true;
}

bool StoragePoint::TrySell() {
  if (!HasBrainrot() || !moneyManager) return false;
  moneyManager->AddCurrency(RoundToInt(SellPrice()));
  if (accumulatedMoney > 0) moneyManager->AddCurrency(RoundToInt(accumulatedMoney));
  ClearBrainrot();
  return true;
}

void StoragePoint::Play(const Ref<AudioClip>& clip) {
  if (clip && audioSource) audioSource->PlayOnce(clip);
}

// Visitors.

void StoragePoint::OnTriggerEnter(Collider& other) {
  if (other.object().tag != playerTag || !loaded_) return;
  Object& visitor = other.object();
  if (!playerHoldManager) {
    playerHoldManager = visitor.GetBelow<HoldManager>();
    if (!playerHoldManager) playerHoldManager = visitor.GetAbove<HoldManager>();
  }
  playerTransform = visitor;
  TestZones(visitor.transform().position());
  moneyCollectedThisVisit = false;
  if (!moneyCollectionTrigger && isPlayerInCollectRange && HasBrainrot() && accumulatedMoney > 0) {
    CollectMoney();
    moneyCollectedThisVisit = true;
  }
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
  const Ref<Collider> collect = moneyCollectionCollider ? moneyCollectionCollider : installTriggerCollider;
  isPlayerInCollectRange = collect && Contains(*collect, point);
  UpdateUI();
}

void StoragePoint::CompleteHold() {
  if (!playerHoldManager) return;
  HoldManager& hands = *playerHoldManager;
  if (hands.HasBrainrot() && !HasBrainrot()) {
    float income = hands.currentIncomePerSecond;
    if (income <= 0) {
      const Ref<BrainrotConfig> config =
          BrainrotAssetManager::Instance ? BrainrotAssetManager::Instance->GetConfig(hands.currentRarity) : nullptr;
      income = config ? config->GetRandomIncome() : 1;
    }
    InstallBrainrot(hands.currentBrainrotId, hands.currentRarity, hands.currentImageKey, income, hands.currentLevel);
    hands.RemoveBrainrot();
  } else if (!hands.HasBrainrot() && HasBrainrot()) {
    hands.SetBrainrot(installedBrainrotId, installedRarity, installedImageKey, baseIncomePerSecond, currentLevel);
    ClearBrainrot();  // what waited in the slot is lost
  } else if (hands.HasBrainrot() && HasBrainrot()) {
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

void StoragePoint::LoadBrainrotImage() {
  if (!brainrotImage || installedImageKey.empty() || !BrainrotAssetManager::Instance) return;
  const std::string key = installedImageKey;
  BrainrotAssetManager::Instance->LoadBrainrotSprite(key, WhileAlive(*this, [this, key](std::optional<Sprite> sprite) {
                                                       // A late picture of what stood here before is not this one's.
                                                       if (sprite && brainrotImage && key == installedImageKey)
                                                         brainrotImage->SetSprite(*sprite);
                                                     }));
}

void StoragePoint::UpdateUI() {
  const bool full = HasBrainrot();
  Show(brainrotImage, full);
  Show(upgradeButton, full);
  Show(sellButton, full);
  Show(moneyText, full);
  Show(sellPriceText, full);
  Show(incomePerSecondText, full);
  Show(installButton, false);
  Show(extractButton, false);
  Show(installProgressBarFill, false);
  Show(extractProgressBarFill, false);
  for (size_t i = 0; i < rarityIndicators.size(); ++i) {
    if (rarityIndicators[i])
      rarityIndicators[i]->SetActive(full && static_cast<int>(i) == static_cast<int>(installedRarity));
  }
  RefreshMoneyText();
  if (currentLevelText) currentLevelText->SetText(std::to_string(currentLevel));
  if (nextLevelText) nextLevelText->SetText(std::to_string(currentLevel + 1));
  if (upgradePriceText) upgradePriceText->SetText("$" + ShortNumber(CurrentUpgradePrice()));
  if (sellPriceText) sellPriceText->SetText("$" + ShortNumber(SellPrice()));
  if (incomePerSecondText) incomePerSecondText->SetText("$" + ShortNumber(CurrentIncomePerSecond()) + "/s");
}

void StoragePoint::RefreshMoneyText() {
  if (!moneyText) return;
  const float larger = std::max(std::abs(accumulatedMoney), std::abs(_lastDisplayedMoney));
  const float tolerance = std::max(1e-6f * larger, 8 * std::numeric_limits<float>::denorm_min());
  if (std::abs(accumulatedMoney - _lastDisplayedMoney) < tolerance) return;
  moneyText->SetText("$" + ShortNumber(accumulatedMoney));
  _lastDisplayedMoney = accumulatedMoney;
}

void StoragePoint::OrderPanel() {
  if (!_cachedCamera) return;
  const Quat facing = _cachedCamera->transform().rotation();
  for (const Ref<Button>& each : {installButton, extractButton}) {
    if (each && each->object().IsActive()) each->transform().SetRotation(facing);
  }
  if (!brainrotImage || !upgradeButton || !canvas) return;
  Object& picture = brainrotImage->object();
  if (picture.parent() != upgradeButton->object().parent()) return;
  const Vec3 eye = _cachedCamera->transform().position();
  const bool pictureFarther =
      Distance(eye, picture.transform().position()) > Distance(eye, upgradeButton->transform().position());
  picture.SetSiblingIndex(pictureFarther ? 0 : static_cast<int>(picture.parent()->children().size()) - 1);
}

void StoragePoint::SetupHoldButton(Button& button, std::function<void()> onPressed, std::function<void()> onReleased) {
  auto& clicker = button.object().GetOrAdd<shell::Button3DClicker>();
  clicker.onPointerDown.Clear();
  clicker.onPointerUp.Clear();
  clicker.onPointerExit.Clear();
  clicker.onPointerDown.Subscribe(*this, std::move(onPressed));
  clicker.onPointerUp.Subscribe(*this, onReleased);
  clicker.onPointerExit.Subscribe(*this, std::move(onReleased));
  clicker.Reinitialize();
}

void StoragePoint::ResetAllProgressBars() {
  if (installProgressBarFill) installProgressBarFill->SetFill(0);
  if (extractProgressBarFill) extractProgressBarFill->SetFill(0);
}

void MoneyCollectionTrigger::OnTriggerEnter(Collider& other) {
  if (other.object().tag == playerTag && storagePoint) storagePoint->CollectMoney();
}

}  // namespace tumble::collect_steal
