/*
 * Draws one of a bot's skins at random, hides the rest and hands the animator of the one shown to
 * the bot. CollectSkins has to run first, as the other steps work on the list that it fills.
 * Accessories, buffs and trails follow in a routine, which a newer draw replaces.
 */
#include "course/bots/bot_looks.h"

#include "course/bots/bot_controller.h"
#include "course/bots/random_outfits.h"
#include "course_modes/slap/slap_hands.h"
#include "platform/core/random.h"

namespace tumble::course {

Ref<Object> ShowOneOf(std::span<const Ref<Object>> skins) {
  if (skins.empty()) return nullptr;
  // This relies on the upper bound being left out: three skins give 0, 1 or 2. A null entry may be
  // drawn; then all the others are hidden and the caller gets null.
  const Ref<Object> chosen = skins[Random::Int(0, static_cast<int>(skins.size()))];
  for (const Ref<Object>& skin : skins) {
    if (skin) skin->SetActive(skin == chosen);
  }
  return chosen;
}

void HideAll(std::span<const Ref<Object>> skins) {
  for (const Ref<Object>& skin : skins) {
    if (skin) skin->SetActive(false);
  }
}

void BotLooks::CollectSkins() {
  if (bot_.skinsParent) meshes_ = bot_.skinsParent->Children();
}

void BotLooks::CloseMeshes() {
  if (bot_.Trails) bot_.Trails->SetActive(false);
  HideAll(meshes_);
}

void BotLooks::UpdateMeshes() {
  if (bot_.Trails) bot_.Trails->SetActive(true);
  const Ref<Object> chosen = ShowOneOf(meshes_);
  if (!chosen) return;
  TakeAnimatorOf(*chosen);
  if (bot_.slapHandManager) bot_.slapHandManager->SetAnimation();
  // A skin remembers its pose while hidden, and may have been put away in mid-air.
  if (bot_.animator) bot_.animator->SetBool("isJump", false);

  bot_.activator->UpdateAccessoriesAndSprings(*chosen);
  // After a second draw within one second, the older routine would otherwise dress the bot too.
  dressing_.Stop();
  dressing_ = bot_.StartRoutine(ActivateAcces());
}

void BotLooks::AnimationActivate() {
  for (const auto& skin : meshes_) {
    if (skin->IsActive()) TakeAnimatorOf(*skin);
  }
}

void BotLooks::TakeAnimatorOf(Object& skin) {
  bot_.animator = skin.Get<Animator>();
  // A death may have left it switched off. A skin without an animator leaves the bot's null, which
  // its users check for.
  if (bot_.animator) bot_.animator->SetEnabled(true);
  bot_.AnimatorChanged();
}

Routine BotLooks::ActivateAcces() {
  co_await Seconds(1);
  Activator& outfit = *bot_.activator;
  outfit.ActivateAccessoriesBody();
  outfit.ActivateAccessoriesHead();
  outfit.ReactivateJumpBuff();
  outfit.ReactivateSpeedBuff();
  outfit.ActivateTrails();
}

void BotLooks::SetVisualsActive(bool on) {
  // This hides the parent and leaves each skin's own state alone, so the same skin comes back.
  if (bot_.skinsParent) bot_.skinsParent->SetActive(on);
  if (bot_.Trails) bot_.Trails->SetActive(on);
}

void BotLooks::RestoreMeshLocalPose() {
  if (!bot_.MeshBot) return;
  // A death flight moves the mesh and not the bot's object, so the mesh has to be put back under
  // it.
  Transform& mesh = bot_.MeshBot->transform();
  mesh.SetLocalPosition(BotConntrollerMovingToPoints::MESH_LOCAL_POS_DEFAULT);
  mesh.SetLocalRotation(BotConntrollerMovingToPoints::MESH_LOCAL_ROT_DEFAULT);
  mesh.SetLocalScale(Vec3(1));
}

}  // namespace tumble::course
