#include "collect_steal/carrying/hold_manager.h"

#include "collect_steal/field/brainrot_spawner.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/image.h"

namespace tumble::collect_steal {

void HoldManager::OnCreate() { HandVisual::FillHoldPoints(holdPoints, object(), "HoldPoint_Skin"); }

void HoldManager::OnStart() {
  assetManager = BrainrotAssetManager::Instance;
  if (!assetManager) Log::Error("[HoldManager] BrainrotAssetManager.Instance is null!");
  if (progressRoot) progressRoot->SetActive(false);
}

void HoldManager::OnDestroy() {
  visual_.Destroy();
  progress_.Stop();
}

void HoldManager::Say(std::string_view text) const {
  if (enableLogging) Log::Info("[HoldManager] {}", text);
}

bool HoldManager::StartProgress(float duration, std::function<void()> onComplete, std::function<void()> onCancel,
                                const Component* source) {
  if (isProgressActive) {
    Say("StartProgress called but already busy");
    return false;
  }
  if (duration <= 0) duration = defaultProgressDuration > 0 ? defaultProgressDuration : 1;
  currentProgressDuration = duration;
  currentProgressTime = 0;
  isProgressActive = true;
  currentProgressSource = source ? Ref<const Component>(*source) : nullptr;
  currentOnComplete = std::move(onComplete);
  currentOnCancel = std::move(onCancel);
  if (progressRoot) progressRoot->SetActive(true);
  if (progressSlider) progressSlider->SetRange(0, 1);
  ShowProgress(0);
  progress_ = StartRoutine(RunProgress());
  Say("Progress started");
  return true;
}

bool HoldManager::IsProgressFrom(const Component* source) const {
  return isProgressActive && source && currentProgressSource.Get() == source;
}

void HoldManager::ShowProgress(float share) {
  if (progressSlider) progressSlider->SetValue(share);
  if (progressFillImage) progressFillImage->SetFill(share);
}

Routine HoldManager::RunProgress() {
  currentProgressTime = 0;
  while (currentProgressTime < currentProgressDuration) {
    currentProgressTime += Time::Delta();
    ShowProgress(Clamp01(currentProgressTime / currentProgressDuration));
    co_await NextFrame();
  }
  CloseBar(true);
}

void HoldManager::CancelProgress(const Component* source) {
  if (!isProgressActive) return;
  if (source && currentProgressSource && currentProgressSource.Get() != source) return;
  EndProgress();
}

void HoldManager::EndProgress() {
  progress_.Stop();
  currentProgressTime = 0;
  CloseBar(false);
}

void HoldManager::CloseBar(bool completed) {
  progress_ = {};
  isProgressActive = false;
  if (progressRoot) progressRoot->SetActive(false);
  ShowProgress(completed ? 1 : 0);
  // Both are cleared before the call, so that what follows may start the next bar.
  const auto follow = std::exchange(completed ? currentOnComplete : currentOnCancel, {});
  currentOnComplete = currentOnCancel = {};
  currentProgressSource = nullptr;
  if (follow) follow();
  Say(completed ? "Progress completed" : "Progress cancelled");
}

void HoldManager::PickupBrainrot(BrainrotSpawner* spawner) {
  if (!spawner) {
    Log::Warning("[HoldManager] Spawner is null!");
    return;
  }
  const std::string key = spawner->GetImageKey();
  if (key.empty()) {
    Log::Warning("[HoldManager] Image key from spawner is empty!");
    return;
  }
  const BrainrotRarity rarity = spawner->GetRarity();
  const std::string id = BrainrotId(rarity, key);
  const float income = spawner->GetIncomePerSecond();
  if (enableLogging) Log::Info("[HoldManager] Picking up brainrot: {}, income: {}/s", id, income);
  SpawnPickupVisual(spawner->transform().position(), key);
  if (HasBrainrot() && enableLogging) {
    Log::Info("[HoldManager] Replacing current brainrot {} with {}", currentBrainrotId, id);
  }
  SetHeldBrainrot(id, rarity, key, income, 1);
}

void HoldManager::SetHeldBrainrot(std::string brainrotId, BrainrotRarity rarity, std::string imageKey,
                                  float incomePerSecond, int level) {
  currentBrainrotId = std::move(brainrotId);
  currentRarity = rarity;
  currentImageKey = std::move(imageKey);
  currentIncomePerSecond = incomePerSecond;
  currentLevel = level < 2 ? 1 : level;
  visual_.Destroy();
  if (!assetManager || currentImageKey.empty()) return;
  const std::string key = currentImageKey;
  assetManager->LoadBrainrotSprite(key, WhileAlive(*this, [this, key](const std::optional<Sprite>& sprite) {
                                     if (!sprite) {
                                       Log::Warning("[HoldManager] Failed to load sprite for key: {}", key);
                                       return;
                                     }
                                     // A picture that comes after the hands have changed shows nothing.
                                     if (!HasBrainrot() || currentImageKey != key) return;
                                     CreateVisual(*sprite);
                                   }));
}

HandLooks HoldManager::Looks() {
  return {.skins = &playerSkins,
          .holdPoints = &holdPoints,
          .visualPrefab = &brainrotVisualPrefab,
          .visualScale = visualScale,
          .rotationOffset = canvasRotationOffset,
          .rootName = "BrainrotVisualCanvas",
          .missingImageWarning = "[HoldManager] Image component not found in visual prefab!"};
}

void HoldManager::CreateVisual(const Sprite& sprite) {
  const int skin = HandVisual::CurrentSkin(playerSkins);
  visual_.Create(Looks(), HandVisual::HoldPoint(holdPoints, skin, object()), sprite);
  currentSkinIndex_ = skin;
  if (enableLogging) Log::Info("[HoldManager] Visual created for brainrot in hands at skin {}", skin);
}

void HoldManager::SpawnPickupVisual(Vec3 position, const std::string& key) {
  SpawnPickupPopUp(*this, assetManager, position, key, spawnVisualPrefab, spawnVisualDuration);
}

void HoldManager::RemoveBrainrot() {
  Say("Removing brainrot from hands");
  visual_.Destroy();
  currentBrainrotId.clear();
  currentImageKey.clear();
  currentRarity = BrainrotRarity::Common;
  currentIncomePerSecond = 0;
  currentLevel = 1;
}

void HoldManager::DropEverything() {
  CancelProgress(nullptr);
  RemoveBrainrot();
}

void HoldManager::OnFrame() {
  const std::optional<int> before =
      visual_.FollowSkin(playerSkins, holdPoints, object(), currentSkinIndex_, canvasRotationOffset);
  if (before && enableLogging) Log::Info("[HoldManager] Skin changed from {} to {}", *before, currentSkinIndex_);
}

}  // namespace tumble::collect_steal
