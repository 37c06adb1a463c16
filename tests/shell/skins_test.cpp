/*
 * Checks which skin and accessories the player wears, owns and is offered. Ownership and choice
 * live in preferences, so a test usually stores numbers, loads the scene so that it is built from
 * them, and then moves the player over a trigger or calls the managers. The results are read back
 * from the scene and from the preferences. Stored numbers stay in place when the scene is loaded
 * again.
 */
#include "content/art/sounds.h"
#include "content/kits/character_kit.h"
#include "course/player/rope_climbing.h"
#include "course/player/walking_controller.h"
#include "course/tags.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls/button.h"
#include "shell/skins/accessories.h"
#include "shell/skins/animation_manager.h"
#include "shell/skins/map_skins.h"
#include "shell/wallet/goods.h"
#include "support/test_game.h"

namespace tumble::shell {
namespace {

using Numbers = std::vector<int>;

constexpr Vec3 kPad{10, 0, 0};

// Takes the function that makes the key, so the same helper serves owned skins, owned accessories
// and worn accessories.
void Store(std::string (*key)(int), const Numbers& numbers) {
  for (const int number : numbers) Preferences::SetInt(key(number), 1);
}

Numbers Stored(std::string (*key)(int)) {
  Numbers set;
  for (int number = 0; number < kAccessoryCount; ++number) {
    if (Preferences::GetInt(key(number)) == 1) set.push_back(number);
  }
  return set;
}

// An accessory counts only when it is active and carries a renderer of its own; being switched on
// is not enough.
Numbers Shown(const AccessoriesSkin& skin) {
  Numbers shown;
  for (int number = 0; number < std::ssize(skin.accessories); ++number) {
    if (skin.accessories[number]->IsActive() && skin.accessories[number]->Get<MeshRenderer>()) shown.push_back(number);
  }
  return shown;
}

/// The player with all the skins, on a floor beside a trigger volume.
class Skins : public testing::Test {
 protected:
  void Build(Scene& scene) {
    // Half a metre down, so the top of the one-metre box lies at height zero. It reaches 20 m to
    // each side and so lies under the pad at 10.
    scene.Add("Floor", kDown / 2.0f).Add<BoxCollider>(Vec3(40, 1, 40));
    pad = scene.Add("Pad", kPad);
    pad->Add<BoxCollider>(Vec3(2)).SetTrigger(true);

    player = scene.Add("Player");
    player->tag = course::kPlayerTag;
    auto& motor = player->Add<CharacterMotor>();
    walker = player->Add<course::MyCharacterController>();
    walker->MeshRoot = player->AddChild("MeshRoot");
    climber = player->Add<course::PlayerCubeController>();
    climber->motor = motor;
    // Walking is the starting state, so the climbing controller waits switched off. It still has
    // to receive the animator of the worn skin.
    climber->SetEnabled(false);
    // Comes last, as the skins need the mesh root and the controllers set up above.
    kits::AddPlayerSkins(*walker->MeshRoot, *player);
  }

  void Enter() {
    game.LoadScene(0);
    game.Wait(0.3f);
  }

  // Goes onto the pad and back to the origin, so each call is a new entry into the trigger. The
  // short waits give the physics time to notice both moves.
  void StepOnPad() {
    for (const Vec3 position : {kPad, Vec3()}) {
      player->Get<CharacterMotor>()->SetPosition(position);
      game.Wait(0.1f);
    }
  }

  /// The one skin that shows, which both controllers have to animate.
  Object& Worn() {
    // A single animator means that a single skin is showing. If a switch left one controller with
    // the old skin's animator, the comparisons would catch it.
    const auto animators = player->GetAllBelow<Animator>();
    EXPECT_EQ(animators.size(), 1u);
    EXPECT_EQ(walker->_animator, animators.at(0));
    EXPECT_EQ(climber->_animator, animators.at(0));
    return animators.at(0)->object();
  }

  Ref<Object> pad;
  Ref<Object> player;
  Ref<course::MyCharacterController> walker;
  Ref<course::PlayerCubeController> climber;
  support::TestGame game{[this](Scene& scene) { Build(scene); }};
};

TEST_F(Skins, WearsTheSavedSkinOrElseTheLowestOwned) {
  const struct {
    Numbers newlyOwned;
    int saved;
    int worn;
  } cases[]{{{}, 3, 0}, {{5, 7}, 3, 5}, {{}, 7, 7}, {{20}, 20, 0}};
  for (const auto& [newlyOwned, saved, worn] : cases) {
    Store(SkinKey, newlyOwned);
    Preferences::SetInt(kLastSkinKey, saved);
    Enter();
    EXPECT_EQ(Worn().SiblingIndex(), worn) << "saved " << saved;
  }
}

TEST_F(Skins, APadKeepsOwnedAndChosenAccessoriesOnASkinNeverShownBefore) {
  Store(SkinKey, {0, 6});
  Store(AccessoryKey, {2, 3, 53});
  // 2 is owned but not chosen and 30 is chosen but not owned, so only 3 and 53 may show. Skin 6
  // has not been shown yet and must get the same two on its first appearance.
  Store(WornAccessoryKey, {3, 30, 53});
  Enter();
  EXPECT_EQ(Shown(*Worn().Get<AccessoriesSkin>()), (Numbers{3, 53}));

  pad->Add<BuySkinTrigger>().skinIndex = 6;
  StepOnPad();
  EXPECT_EQ(Worn().SiblingIndex(), 6);
  EXPECT_EQ(Shown(*Worn().Get<AccessoriesSkin>()), (Numbers{3, 53}));
  EXPECT_EQ(Preferences::GetInt(kLastSkinKey), 6);
}

TEST_F(Skins, APadOffersOnlyWhatTheStoreSells) {
  Enter();
  int offers = 0;
  // Only skin 3 gets a store button, so the visit for skin 5 presses nothing. An offer does not
  // hand over the skin: skin 0 stays on.
  player->Get<MapSkinManager>()->storeButtons[3] = Scene::Active().Add("Buy").Add<Button>().Bind([&] { ++offers; });
  auto& trigger = pad->Add<BuySkinTrigger>();
  for (const int skin : {5, 3}) {
    trigger.skinIndex = skin;
    StepOnPad();
  }
  EXPECT_EQ(offers, 1);
  EXPECT_EQ(Worn().SiblingIndex(), 0);
}

TEST_F(Skins, AVipZoneGivesItsSetToThePlayerAlone) {
  auto& zone = pad->Add<GetVipSkins>();
  zone.WithoutJump = zone.TowerOfHell = true;
  // The bot stands in the zone from the start and must bring the player nothing. It is removed
  // before the player enters, so what is stored afterwards comes from the player.
  Object& bot = Scene::Active().Add("Bot", kPad);
  bot.tag = course::kBotTag;
  bot.Add<CharacterMotor>();
  game.Wait(0.2f);
  EXPECT_EQ(Stored(SkinKey), Numbers{});
  bot.DestroyNow();

  StepOnPad();
  EXPECT_EQ(Stored(SkinKey), (Numbers{8, 9, 10}));
  EXPECT_EQ(Stored(AccessoryKey), (Numbers{3, 4, 5}));
  // A further set is added to what was given before: 5, 6 and 7 join 8, 9 and 10.
  zone.FastParcour = true;
  StepOnPad();
  EXPECT_EQ(Stored(SkinKey), (Numbers{5, 6, 7, 8, 9, 10}));
}

TEST_F(Skins, AccessoriesAreSwitchedByNumberAndByRange) {
  Enter();
  AccessoriesSkin& skin = *Worn().Get<AccessoriesSkin>();
  ASSERT_EQ(std::ssize(skin.accessories), kAccessoryCount);
  // Body accessories end at 24 and head accessories begin at 25.
  EXPECT_TRUE(skin.accessories[24]->GetAbove<AccessoriesBody>());
  EXPECT_TRUE(skin.accessories[25]->GetAbove<AccessoriesHead>());

  // The last two numbers lie just outside the list on either side and must be ignored, so 37 stays
  // the current one.
  for (const int number : {4, 37, -1, kAccessoryCount}) skin.EnableAccessory(number);
  // The end of a range is included, so this one goes one past the last accessory and the whole
  // call is refused.
  skin.DisableAccessoriesInRange(0, kAccessoryCount);
  EXPECT_EQ(Shown(skin), (Numbers{4, 37}));
  EXPECT_EQ(skin.GetCurrentAccessoryIndex(), 37);
  // Switches off 37, the current accessory, and the index falls to -1 although 4 still shows.
  skin.DisableAccessoriesInRange(25, 37);
  EXPECT_EQ(Shown(skin), Numbers{4});
  EXPECT_EQ(skin.GetCurrentAccessoryIndex(), -1);

  // Takes off whatever showed and puts on 40, but does not touch the current index.
  player->Get<Animation_Manager>()->SwitchAccessory(40);
  EXPECT_EQ(Shown(skin), Numbers{40});
  EXPECT_EQ(skin.GetCurrentAccessoryIndex(), -1);
}

TEST_F(Skins, ClimbingSoundsBothHandsWhicheverSkinIsWorn) {
  Enter();
  player->Get<Animation_Manager>()->SwitchSkin(9);
  // Walks over the fields themselves, so each hand gets its own source and can be checked
  // separately.
  for (Ref<AudioSource>* hand : {&climber->kanat, &climber->metal}) {
    *hand = player->Add<AudioSource>();
    (*hand)->clip = art::sounds::Step();
  }
  // Only the animation is started; the sounds of both hands have to follow from it.
  Worn().Get<Animator>()->SetBool("Climb_Up", true);
  EXPECT_TRUE(game.WaitUntil([&] { return climber->kanat->IsPlaying(); }, 1));
  EXPECT_TRUE(game.WaitUntil([&] { return climber->metal->IsPlaying(); }, 1));
}

}  // namespace
}  // namespace tumble::shell
