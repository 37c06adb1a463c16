/*
 * Gives a bot random skins, trails, accessories and booster looks, and a figure random hair and a
 * head material. A chance test guards the public draws, and one helper then leaves a single
 * candidate of a list visible. Adopting a skin swaps in that skin's accessories and springs, and a
 * routine adds the first accessory once the skin is ready. The skin last adopted or drawn is also
 * what a newly drawn trail is attached to.
 */
#include "course/bots/random_outfits.h"

#include "platform/core/random.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/navigation/nav_agent.h"
#include "shell/skins/accessories.h"

namespace tumble::course {
namespace {

using Objects = std::vector<Ref<Object>>;

void SetShown(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void HideAll(const Objects& objects) {
  for (const auto& object : objects) SetShown(object, false);
}

/// Hides all but a random one, which it returns.
Ref<Object> ShowOneOf(const Objects& objects) {
  // Nothing to pick from, so callers have to expect null.
  if (objects.empty()) return nullptr;
  const Ref<Object> chosen = Random::Pick(objects);
  // Sets every object straight to its final state, so a chosen one that is already visible isn't
  // switched off and on.
  for (const auto& object : objects) SetShown(object, object == chosen);
  return chosen;
}

Objects ChildrenOf(const Ref<Object>& parent) { return parent ? parent->Children() : Objects(); }

// Turns per cent into a fraction: 50 becomes a chance of 0.5. A look that is switched off doesn't
// use up a random draw.
bool Draws(bool switchedOff, float percent) { return !switchedOff && Random::Chance(percent / 100); }

}  // namespace

void Activator::OnStart() {
  if (navMeshAgent) defaultSpeed_ = navMeshAgent->speed;
  // A list keeps what it already holds if its parent isn't set.
  if (skinsParent) skins = skinsParent->Children();
  if (trailsParent) trails = trailsParent->Children();
  ActivateTrails();
}

void Activator::UpdateAccessoriesAndSprings(Object& skin) {
  // A routine still waiting for the previous skin would otherwise put that skin's accessories back
  // into the lists.
  firstAccessory_.Stop();
  // Has to come before the lists are replaced, or the old skin's accessories would stay visible
  // with nothing left to hide them.
  DeactivateAccessoriesHead();
  DeactivateAccessoriesBody();
  shownSkin_ = skin;
  const auto slots = skin.Get<shell::AccessoriesSkin>();
  accessoriesHead = ChildrenOf(slots ? slots->parentAccessoryContainer1 : nullptr);
  accessoriesBody = ChildrenOf(slots ? slots->parentAccessoryContainer2 : nullptr);
  springsSpeed_ = slots ? slots->springsSpeed : nullptr;
  springJump_ = slots ? slots->springJump : nullptr;
  // Without the component there is nothing to wait for, and the lists stay empty.
  if (slots) firstAccessory_ = StartRoutine(ShowFirstAccessory(slots));
}

Routine Activator::ShowFirstAccessory(Ref<shell::AccessoriesSkin> slots) {
  // A skin that is shown for the first time hides all its accessories as it starts.
  while (!slots->IsReady()) co_await NextFrame();
  // Collected afresh after the wait, which may have lasted several frames.
  accessoriesHead = ChildrenOf(slots->parentAccessoryContainer1);
  accessoriesBody = ChildrenOf(slots->parentAccessoryContainer2);
  // Comes after the wait, or the skin's own start would hide the accessory again. It skips the
  // chance test on purpose of the adoption, so a body accessory appears whenever there is one.
  ShowOneOf(accessoriesBody);
}

void Activator::ActivateSkins() {
  // With no skins to choose from, a successful draw sets both references to null. `shownSkin_`
  // also changes on adoption, `currentSkin` only here.
  if (Draws(skinsDiactivateFunk, skinsPersentActivate)) shownSkin_ = currentSkin = ShowOneOf(skins);
}

void Activator::ActivateTrails() {
  if (!Draws(trailsDiactivateFunk, trailsPersentActivate)) return;
  const Ref<Object> trail = ShowOneOf(trails);
  // By its local pose, or a draw during a death flight would leave it hanging beside the bot for good.
  if (trail && shownSkin_) trail->SetParent(shownSkin_, Keep::LocalPose);
}

void Activator::ActivateAccessoriesHead() {
  if (Draws(accessoriesHeadDiactivateFunk, accessoriesHeadPersentActivate)) ShowOneOf(accessoriesHead);
}

void Activator::ActivateAccessoriesBody() {
  if (Draws(accessoriesBodyDiactivateFunk, accessoriesBodyPersentActivate)) ShowOneOf(accessoriesBody);
}

void Activator::ActivateSpeedBuff() {
  if (Draws(speedDiactivateFunk, speedPersentActivate)) ShowSpeed(true);
}

void Activator::ActivateJumpBuff() {
  if (Draws(jumpDiactivateFunk, jumpPersentActivate)) ShowJump(true);
}

// The list still holds a trail that was moved to a skin, so that one is hidden too.
void Activator::DeactivateTrails() { HideAll(trails); }
void Activator::DeactivateAccessoriesHead() { HideAll(accessoriesHead); }
void Activator::DeactivateAccessoriesBody() { HideAll(accessoriesBody); }

// If the draw fails, no trail is left showing, whereas `ActivateTrails` alone would keep the old
// one.
void Activator::ReactivateTrails() {
  DeactivateTrails();
  ActivateTrails();
}

void Activator::ReactivateAccessoriesHead() {
  DeactivateAccessoriesHead();
  ActivateAccessoriesHead();
}

void Activator::ReactivateAccessoriesBody() {
  DeactivateAccessoriesBody();
  ActivateAccessoriesBody();
}

void Activator::ReactivateSpeedBuff() {
  // Puts the agent back to its default speed first, so a failed draw also ends the boost.
  DeactivateSpeedBuff();
  ActivateSpeedBuff();
}

void Activator::ReactivateJumpBuff() {
  DeactivateJumpBuff();
  ActivateJumpBuff();
}

// The agent's speed goes with the look: on sets `fastSpeed`, off restores the speed read at the
// start. The visuals and the agent may each be absent.
void Activator::ShowSpeed(bool on) {
  SetShown(speedBuff, on);
  SetShown(springsSpeed_, on);
  if (navMeshAgent) navMeshAgent->speed = on ? fastSpeed : defaultSpeed_;
}

void Activator::ShowJump(bool on) {
  SetShown(jumpBuff, on);
  SetShown(springJump_, on);
}

void ObjectManager::OnStart() {
  // Needed for an empty boys' list, where `ShowHair` returns before it hides anything.
  HideHair();
  EnableHairsBoys(0);
  SetHeadMaterialFromheadRendererBoys(0);
}

void ObjectManager::UpdateFacesForBots() {
  const bool girl = Random::Int(0, 2) != 0;
  const auto& hairs = girl ? GirlsHairs : BoysHairs;
  const auto& materials = girl ? Head_Materials_Girls : Head_Materials_Boys;
  // Hides the old style even if the chosen list is empty; the figure then has no hair rather than
  // hair from the other set.
  HideHair();
  ShowHair(hairs, Random::Int(0, static_cast<int>(hairs.size())));
  PaintHead(materials, Random::Int(0, static_cast<int>(materials.size())));
}

void ObjectManager::HideHair() {
  HideAll(BoysHairs);
  HideAll(GirlsHairs);
}

void ObjectManager::ShowHair(const Objects& hairs, int index) {
  // The upper bound also covers an empty list, for which no index passes.
  if (index < 0 || index >= std::ssize(hairs))
    return Log::Warning("Недопустимый индекс или массив objectsArray1 пуст!");
  HideHair();
  hairs[index]->SetActive(true);
  Log::Info("Включен объект из objectsArray1 с индексом {}", index);
}

void ObjectManager::PaintHead(const std::vector<Ref<Material>>& materials, int index) {
  // Returns without a log entry, so a figure with no renderer or materials keeps its head as it
  // is.
  if (!headRenderer || index < 0 || index >= std::ssize(materials)) return;
  headRenderer->SetMaterial(materials[index]);
  Log::Info("Установлен материал из headMaterials с индексом {} на head", index);
}

}  // namespace tumble::course
