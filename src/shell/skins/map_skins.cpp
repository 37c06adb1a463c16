/*
 * Shows the saved skin alone among the children of SkinsParent, then puts the saved accessories on
 * it. BeginGame waits a frame and collects the skins, the next step picks and shows one, and a
 * second routine waits for its accessories. The two triggers work through the same preferences,
 * one to wear or offer a skin and the other to grant ownership.
 */
#include "shell/skins/map_skins.h"

#include "course/tags.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls/button.h"
#include "shell/skins/accessories.h"
#include "shell/skins/animation_manager.h"
#include "shell/sound.h"
#include "shell/wallet/goods.h"

namespace tumble::shell {
namespace {

bool OwnsSkin(int skin) { return Preferences::GetInt(SkinKey(skin)) == 1; }

}  // namespace

void MapSkinManager::BeginGame() { StartRoutine(BeginGameSafe()); }

Routine MapSkinManager::BeginGameSafe() {
  co_await NextFrame();
  if (!SkinsParent) co_return;
  skins_ = SkinsParent->Children();
  ApplyLastSkinAndAccessories();
}

int MapSkinManager::ChosenSkin() const {
  const auto count = static_cast<int>(skins_.size());
  // An owned skin that this level lacks gives 0 without a search: saved 9 among 8 skins shows skin
  // 0. The search below is for a saved skin that is not owned.
  if (const int saved = Preferences::GetInt(kLastSkinKey); OwnsSkin(saved))
    return saved >= 0 && saved < count ? saved : 0;
  for (int skin = 0; skin < count; ++skin) {
    if (OwnsSkin(skin)) return skin;
  }
  return 0;
}

void MapSkinManager::ApplyLastSkinAndAccessories() {
  if (skins_.empty()) return;
  const int chosen = ChosenSkin();
  for (int skin = 0; skin < std::ssize(skins_); ++skin) skins_[skin]->SetActive(skin == chosen);
  accessories_ = skins_[chosen]->Get<AccessoriesSkin>();
  StartRoutine(DressWhenReady());
  // Raised as soon as the skin shows; the routine just started may still be waiting to put on the
  // accessories.
  dressed.Raise();
}

Routine MapSkinManager::DressWhenReady() {
  // A skin shown for the first time has yet to start, which hides all its accessories.
  co_await Until([this] { return !accessories_ || accessories_->IsReady(); });
  // The member is read again after the wait, so if the skin changed meanwhile, the one that shows
  // now is dressed.
  if (accessories_) accessories_->WearSavedAccessories();
}

void MapSkinManager::PurchaseAndApply(int skinIndex) {
  if (OwnsSkin(skinIndex)) {
    // Saved before applying, since ChosenSkin reads the choice back from preferences.
    Preferences::SetInt(kLastSkinKey, skinIndex);
    Preferences::Flush();
    ApplyLastSkinAndAccessories();
    // Rebinds after the swap, because the previous animator belongs to a skin that may now be
    // hidden.
    if (animation_Manager) animation_Manager->SetAnimation();
  } else if (Preferences::GetInt(SkinKey(skinIndex)) == 0) {
    const auto offer = storeButtons.find(skinIndex);
    if (offer != storeButtons.end() && offer->second) offer->second->Click();
  }
}

void BuySkinTrigger::OnTriggerEnter(Collider& other) {
  if (!course::IsPlayer(other)) return;
  if (!mapSkinManager) mapSkinManager = Scene::Active().Find<MapSkinManager>();
  if (mapSkinManager) mapSkinManager->PurchaseAndApply(skinIndex);
}

void GetVipSkins::OnTriggerEnter(Collider& other) {
  if (!course::IsPlayer(other) || !(FastParcour || WithoutJump || Shlepki || TowerOfHell)) return;
  constexpr int kFirstVipSkin = 5;
  constexpr int kSetSize = 3;
  // FastParcour wins when both flags are set. One counter numbers both gifts, accessories from 0
  // and skins from 5, so a first of 3 starts with accessory 3 and skin 8.
  const int first = WithoutJump && !FastParcour ? kSetSize : 0;
  if (SoundManager) SoundManager->PlaySound(AudioClip);
  for (int gift = first; gift < first + kSetSize; ++gift) {
    // Only ownership is written. The last skin and the worn accessories keep their values, so the
    // player's look does not change here.
    Preferences::SetInt(SkinKey(kFirstVipSkin + gift), 1);
    Preferences::SetInt(AccessoryKey(gift), 1);
  }
  Preferences::Flush();
}

}  // namespace tumble::shell
