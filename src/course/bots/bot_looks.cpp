#include "course/bots/bot_looks.h"

#include "course/bots/bot_controller.h"
#include "course/bots/random_looks.h"
#include "platform/core/random.h"

namespace tumble::course {

void BotLooks::SetVisible(bool visible) {
  bot_.skinsParent->SetActive(visible);
  if (bot_.Trails) bot_.Trails->SetActive(visible);
}

void BotLooks::HideSkins() {
  if (bot_.Trails) bot_.Trails->SetActive(false);
  for (const auto& skin : bot_.skinsParent->Children()) skin->SetActive(false);
}

void BotLooks::ShowRandomSkin() {
  HideSkins();
  if (bot_.Trails) bot_.Trails->SetActive(true);
  const auto skins = bot_.skinsParent->Children();
  if (skins.empty()) return;

  Object& skin = *Random::Pick(skins);
  skin.SetActive(true);
  bot_.animator = skin.Get<Animator>();
  if (bot_.animator) bot_.animator->SetEnabled(true);
  bot_.activator->UpdateAccessoriesAndSprings(skin);
  dressing_.Stop();
  dressing_ = bot_.StartRoutine(DressUp());
}

void BotLooks::ShowRunning(bool running) {
  const float forward = running && !bot_.IsKilled ? 5 : 0;
  if (!bot_.animator || (bot_.optimizeAnimations && bot_.animator->GetFloat("forward") == forward)) return;
  bot_.animator->SetFloat("forward", forward);
}

void BotLooks::RestorePose() {
  Transform& body = bot_.MeshBot->transform();
  body.SetLocalPosition(kUp);
  body.SetLocalRotation({});
  body.SetLocalScale(Vec3(1));
}

Routine BotLooks::DressUp() {
  co_await Seconds(1);
  Activator& activator = *bot_.activator;
  activator.ActivateAccessoriesBody();
  activator.ActivateAccessoriesHead();
  activator.ReactivateJumpBuff();
  activator.ReactivateSpeedBuff();
  activator.ActivateTrails();
}

}  // namespace tumble::course
