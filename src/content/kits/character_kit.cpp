/*
 * Builds the characters that walk the courses: a skin with its accessories, footwear and slapping
 * hands, and the components on the player that switch between skins. `AddPlayerSkins` is the
 * widest entry; for each skin it calls `AddDressedSkin`, then `AddSlapHands` if the player has a
 * hand holder, then ties the rope cues to the climber. Accessories are numbered in one run, body
 * first and hats after, and every range here leans on that order. Their objects and meshes are
 * built in two late steps, container first and slot second, so a skin that is never shown costs
 * little.
 */
#include "content/kits/character_kit.h"

#include <numeric>

#include "content/art/characters/accessory_models.h"
#include "content/art/characters/hand_models.h"
#include "content/kits/built_when_shown.h"
#include "course/player/rope_climbing.h"
#include "course/player/walking_controller.h"
#include "course_modes/slap/slap_hands.h"
#include "platform/animation/animator.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "shell/skins/accessories.h"
#include "shell/skins/animation_manager.h"
#include "shell/skins/map_skins.h"

namespace tumble::kits {
namespace {

// The slot is switched off before `BuiltWhenShown` goes on, so the mesh waits until this accessory
// is first worn. `number` is captured by value because the build runs long after this call has
// returned.
void AddSlot(Object& container, int number) {
  Object& slot = container.AddChild(art::AccessoryOf(number).name);
  slot.SetActive(false);
  slot.Add<BuiltWhenShown>([number](Object& shown) { shown.Add<MeshRenderer>(art::AccessoryMesh(number)); });
}

/// Holds the accessories from `first` up to, but not including, `end`.
template <class Marker>
Object& AddContainer(Object& skin, art::Bone bone, int first, int end) {
  Object& container = art::AddAttachment(skin, bone, "Accessories");
  container.Add<Marker>();
  // Not even the empty slots exist until the container is first shown. They are added in ascending
  // order, so child i holds accessory `first` + i; code that looks for slots earlier finds no
  // children.
  container.Add<BuiltWhenShown>([first, end](Object& shown) {
    for (int number = first; number < end; ++number) AddSlot(shown, number);
  });
  return container;
}

constexpr Vec3 kReach{1.6f, 2, 1.8f};  // Metres; it reaches 2.2 m in front of the character.
constexpr std::array<const char*, art::kHandKinds> kHandNames{"Glove", "GoldenGlove", "Club"};

BoxCollider& AddReach(Object& hand) {
  // In the hand's own space the box is centred at z = 2.2 - 0.9 = 1.3 and so runs from 0.4 to 2.2
  // m ahead, and from 0 to 2 m in height.
  Object& reach = hand.AddChild("Reach", {0, kReach.y / 2, 2.2f - kReach.z / 2});
  auto& volume = reach.Add<BoxCollider>(kReach);
  volume.SetTrigger(true);
  // Starts disabled, so that a hand merely held out hits nobody; the swing controller gets this
  // collider in its `slapColliders`.
  volume.SetEnabled(false);
  return volume;
}

constexpr int kAstronaut = 4;

}  // namespace

// Hats take the numbers straight after the body accessories. With 30 on the body and 24 hats, say,
// the list would be 30 to 53. Any other skin gets an empty list.
std::vector<int> AccessoriesItCannotWear(int skin) {
  if (skin != kAstronaut) return {};
  std::vector<int> hats(art::kHatCount);
  std::iota(hats.begin(), hats.end(), static_cast<int>(art::BodyAccessories().size()));
  return hats;
}

// `holder.IsPlayer` is read once, here, so it must be set before the call. `skin` needs its
// `Animator` by then too, since a bot's swing takes it from there.
void AddSlapHands(Object& skin, course_modes::SlapHandManager& holder) {
  using namespace course_modes;
  auto& hands = skin.Add<HandsMassive>();
  for (int kind = 0; kind < art::kHandKinds; ++kind) {
    Object& hand = art::AddAttachment(skin, art::Bone::RightArm, kHandNames[kind]);
    hand.Add<MeshRenderer>(art::HandMesh(kind));
    // `kind` is the one index shared by the names, the meshes and `handset`, so a new hand must
    // take the same place in each.
    hands.handset[kind] = hand;
    BoxCollider& reach = AddReach(hand);
    if (holder.IsPlayer) {
      auto& swing = hand.Add<SlapHandController>();
      swing.slapHandManager = holder;
      swing.slapColliders = {reach};
      // The trigger sits on the child that has the collider, while the swing sits on the hand,
      // hence the link back from one to the other.
      reach.object().Add<CheckTrigger>().controller = swing;
    } else {
      auto& swing = hand.Add<BotSlapHandController>();
      swing.botAnimator = skin.Get<Animator>();
      swing.slapColliders = {reach};
      reach.object().Add<CheckBotTrigger>();
      hand.SetActive(kind == kStandardHand);
    }
  }
}

Object& AddDressedSkin(Object& parent, int skin, Vec3 localPosition) {
  const Authoring authoring;
  Object& object = art::AddSkin(parent, skin, localPosition);
  object.Add<shell::AnimCorrect>();

  // The split between the two containers: numbers 0 to `onBody` - 1 hang on the body, `onBody` to
  // `kAccessoryCount` - 1 on the head.
  const auto onBody = static_cast<int>(art::BodyAccessories().size());
  auto& accessories = object.Add<shell::AccessoriesSkin>();
  accessories.parentAccessoryContainer1 = AddContainer<shell::AccessoriesBody>(object, art::Bone::Body, 0, onBody);
  accessories.parentAccessoryContainer2 =
      AddContainer<shell::AccessoriesHead>(object, art::Bone::Head, onBody, shell::kAccessoryCount);
  accessories.springsSpeed = art::AddFootwear(object, art::Footwear::WingedShoes);
  accessories.springJump = art::AddFootwear(object, art::Footwear::SpringBoots);
  accessories.cannotWear = AccessoriesItCannotWear(skin);
  return object;
}

void AddPlayerSkins(Object& meshPlayer, Object& player) {
  const Authoring authoring;
  // Either may be absent: without a climber the rope cues are skipped, and without a hand holder
  // no hands are made.
  const auto climber = player.Get<course::PlayerCubeController>();
  const auto hands = player.Get<course_modes::SlapHandManager>();
  for (int skin = 0; skin < art::kSkinCount; ++skin) {
    Object& object = AddDressedSkin(meshPlayer, skin);
    object.SetActive(skin == 0);
    if (hands) AddSlapHands(object, *hands);
    if (!climber) continue;
    Animator& animator = *object.Get<Animator>();
    // Each skin has an `Animator` of its own, so the cues are subscribed once per skin, not once
    // for the player.
    animator.OnCue("playkanat").Subscribe(*climber, &course::PlayerCubeController::playkanat);
    animator.OnCue("playmetal").Subscribe(*climber, &course::PlayerCubeController::playmetal);
  }

  // Both components are added before either is filled in, because each holds a reference to the
  // other.
  auto& binder = player.Add<shell::Animation_Manager>();
  auto& dresser = player.Add<shell::MapSkinManager>();
  binder.controller = player.Get<course::MyCharacterController>();
  binder.cube = climber;
  binder.hand_manager = hands;
  binder.parentObject = meshPlayer;
  binder.map_manager = dresser;
  dresser.SkinsParent = meshPlayer;
  dresser.animation_Manager = binder;
}

}  // namespace tumble::kits
