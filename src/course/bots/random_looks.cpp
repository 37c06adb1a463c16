/*
 * Shows random skins, trails, accessories and booster looks on a bot, and random hair and head
 * materials on a figure. Most draws first pass a chance test, then hide a whole list and show one
 * entry of it. Accessories and springs belong to the current skin, so a new skin has to be handed
 * over before they can be drawn for it. Trails are collected once at the start and follow the skin
 * by being attached to it.
 */
#include "course/bots/random_looks.h"

#include "platform/core/random.h"
#include "shell/skins/accessories.h"

namespace tumble::course {
namespace {

using Objects = std::vector<Ref<Object>>;

// At 50 per cent, a random value of 0.3 gives 30 and draws, while 0.7 gives 70 and doesn't.
bool IsDrawn(bool switchedOff, float percent) { return !switchedOff && percent >= 100 * Random::Value(); }

void SetShown(const Objects& objects, bool shown) {
  for (const auto& object : objects) {
    if (object) object->SetActive(shown);
  }
}

Ref<Object> ShowOneAtRandom(const Objects& objects) {
  SetShown(objects, false);
  // An empty list yields null, which `SetShown` skips.
  const Ref<Object> chosen = objects.empty() ? nullptr : Random::Pick(objects);
  SetShown({chosen}, true);
  return chosen;
}

Objects ChildrenOf(Ref<Object> parent) { return parent ? parent->Children() : Objects(); }

}  // namespace

void Activator::UpdateAccessoriesAndSprings(Object& skin) {
  // The old skin's looks are hidden while the lists still name them; once replaced, nothing here
  // could reach them.
  DeactivateAccessoriesHead();
  DeactivateAccessoriesBody();
  SetShown({springsSpeed_, springJump_}, false);
  currentSkin_ = skin;
  // A skin without this component leaves the lists empty and the springs null, so later accessory
  // draws show nothing.
  const auto slots = skin.Get<shell::AccessoriesSkin>();
  accessoriesHead_ = ChildrenOf(slots ? slots->parentAccessoryContainer1 : nullptr);
  accessoriesBody_ = ChildrenOf(slots ? slots->parentAccessoryContainer2 : nullptr);
  springsSpeed_ = slots ? slots->springsSpeed : nullptr;
  springJump_ = slots ? slots->springJump : nullptr;
  ShowOneAtRandom(accessoriesBody_);
}

void Activator::ActivateSkins() {
  if (IsDrawn(skinsDiactivateFunk, skinsPersentActivate)) currentSkin_ = ShowOneAtRandom(ChildrenOf(skinsParent));
}

void Activator::ActivateTrails() {
  if (!IsDrawn(trailsDiactivateFunk, trailsPersentActivate)) return;
  const Ref<Object> trail = ShowOneAtRandom(trails_);
  // The trail leaves its first parent, but `trails_` still holds it, so it can be hidden or drawn
  // again.
  if (trail && currentSkin_) trail->SetParent(currentSkin_, Keep::LocalPose);
}

void Activator::ActivateAccessoriesHead() {
  if (IsDrawn(accessoriesHeadDiactivateFunk, accessoriesHeadPersentActivate)) ShowOneAtRandom(accessoriesHead_);
}

void Activator::ActivateAccessoriesBody() {
  if (IsDrawn(accessoriesBodyDiactivateFunk, accessoriesBodyPersentActivate)) ShowOneAtRandom(accessoriesBody_);
}

void Activator::ActivateSpeedBuff() {
  if (IsDrawn(speedDiactivateFunk, speedPersentActivate)) SetSpeedLook(true);
}

void Activator::ActivateJumpBuff() {
  if (IsDrawn(jumpDiactivateFunk, jumpPersentActivate)) SetJumpLook(true);
}

void Activator::DeactivateTrails() { SetShown(trails_, false); }
void Activator::DeactivateAccessoriesHead() { SetShown(accessoriesHead_, false); }
void Activator::DeactivateAccessoriesBody() { SetShown(accessoriesBody_, false); }

void Activator::OnStart() {
  // Read before any boost, as this is the speed that switching the look off brings back.
  if (navMeshAgent) defaultSpeed_ = navMeshAgent->speed;
  trails_ = ChildrenOf(trailsParent);
  ActivateTrails();
}

void Activator::SetSpeedLook(bool on) {
  SetShown({speedBuff, springsSpeed_}, on);
  if (navMeshAgent) navMeshAgent->speed = on ? fastSpeed : defaultSpeed_;
}

void Activator::SetJumpLook(bool on) { SetShown({jumpBuff, springJump_}, on); }

void ObjectManager::UpdateFacesForBots() {
  // Yields 0 or 1. Hair and head material are then drawn separately, but from the same set.
  const bool girl = Random::Int(0, 2) != 0;
  const auto& styles = girl ? GirlsHairs : BoysHairs;
  const auto& materials = girl ? Head_Materials_Girls : Head_Materials_Boys;
  ShowHair(styles, Random::Int(0, static_cast<int>(styles.size())));
  PaintHead(materials, Random::Int(0, static_cast<int>(materials.size())));
}

void ObjectManager::OnStart() {
  // `ShowHair` hides nothing when its index is refused, so without this an empty boys' list would
  // leave the girls' hair showing.
  SetShown(GirlsHairs, false);
  EnableHairsBoys(0);
  SetHeadMaterialFromheadRendererBoys(0);
}

void ObjectManager::ShowHair(const Objects& styles, int index) {
  // Checked before anything is hidden, so a bad index keeps the present hair.
  if (index < 0 || index >= std::ssize(styles))
    return Log::Warning("Недопустимый индекс или массив objectsArray1 пуст!");
  SetShown(BoysHairs, false);
  SetShown(GirlsHairs, false);
  styles[index]->SetActive(true);
  Log::Info("Включен объект из objectsArray1 с индексом {}", index);
}

void ObjectManager::PaintHead(const std::vector<Ref<Material>>& materials, int index) {
  if (!headRenderer || index < 0 || index >= std::ssize(materials)) return;
  headRenderer->SetMaterial(materials[index]);
  Log::Info("Установлен материал из headMaterials с индексом {} на head", index);
}

}  // namespace tumble::course
