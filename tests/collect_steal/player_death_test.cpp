/*
 * Checks that the course player's death or return to the start also clears the hands that carry
 * pickups. The fixture puts PlayerCheck and HoldManager on the same object, and half a second of
 * play lets the first find the second. After that, each test fills the hands or starts a bar,
 * triggers a death or a return, and looks at what is left.
 */
#include "collect_steal/carrying/hold_manager.h"
#include "collect_steal/catalogue_fixture.h"
#include "collect_steal/field/brainrot_spawner.h"
#include "collect_steal/waves/waves.h"
#include "content/art/ui_theme.h"
#include "content/kits/player_kit.h"
#include "content/kits/wallet_kit.h"
#include "course/checkpoints.h"
#include "course/player/player_check.h"
#include "platform/physics/character_motor.h"
#include "platform/ui/image.h"
#include "support/test_game.h"

namespace tumble::collect_steal {
namespace {

/// The course player with hands beside a pickup, on a floor, with its start point 20 m away.
struct PlayerWithHands : ::testing::Test {
  // The scene builder of `game` fills these references, so they are declared before it.
  Ref<course::PlayerCheck> check;
  Ref<HoldManager> hands;
  Ref<CharacterMotor> motor;
  Ref<BrainrotSpawner> pickup;
  support::TestGame game{[this](Scene& scene) {
    TestCatalogue::Add(scene);
    // The box is 1 m thick and centred at -0.5, so its top is at y = 0. It reaches 50 m each way
    // and carries the pickup and the start point too.
    scene.Add("Floor", {0, -0.5f, 0}).Add<BoxCollider>(Vec3(100, 1, 100));
    shell::MoneyManager& wallet = kits::AddWallet(scene);
    const kits::PlayerRig rig = kits::AddPlayer(scene, art::ui::AddScreen(scene, "Hud"), {0, 0, 0});
    hands = rig.root.Add<HoldManager>();
    hands->enableLogging = false;
    check = rig.root.Add<course::PlayerCheck>();
    check->kcm = rig.motor;
    check->controller = rig.controller;
    check->MeshPlayer = rig.meshPlayer;
    check->MoneyManager = wallet;
    check->checkPointsManager = scene.Add("Checkpoints").Add<course::CheckPoints_Manager>();
    check->checkPointsManager->SetEnabled(false);
    check->StartPoint = scene.Add("StartPoint", {20, 0, 0});
    check->UiReturn = scene.Add("UiReturn");
    motor = rig.motor;
    Object& field = scene.Add("Pickup", {0, 0, 10});
    pickup = field.Add<BrainrotSpawner>();
    pickup->brainrotImage = field.AddChild("Picture").Add<Image>();
  }};
};

TEST_F(PlayerWithHands, ADeathStopsTheBarAndEmptiesTheHands) {
  game.Wait(0.5f);
  // The fixture leaves `holdManager` unset, so the match shows that the component found it.
  ASSERT_EQ(check->holdManager, hands) << "the course player finds the hands beside it";
  motor->SetPosition({0, 0, 10});
  game.Wait(0.5f);
  ASSERT_TRUE(hands->IsBusy());
  check->DeathAnim(110);
  EXPECT_FALSE(hands->IsBusy());
  // Time enough for a bar that was still running to fill and hand over the pickup.
  game.Wait(1);
  EXPECT_FALSE(hands->HasBrainrot()) << "nothing completes for the dead";
  EXPECT_TRUE(pickup->object().activeSelf());
}

TEST_F(PlayerWithHands, TheWayBackToTheStartLosesWhatIsCarried) {
  game.Wait(0.5f);
  hands->SetHeldBrainrot("Rare_rare_a", BrainrotRarity::Rare, "rare_a", 7, 2);
  check->GoStartPoint();
  EXPECT_FALSE(hands->HasBrainrot());
}

TEST_F(PlayerWithHands, AWaveThatOvertakesThePlayerKillsFromFullHealthAndTakesTheCatch) {
  game.Wait(0.5f);
  hands->SetHeldBrainrot("Rare_rare_a", BrainrotRarity::Rare, "rare_a", 7, 2);
  Object& wave = Scene::Active().Add("Wave");
  // Raised by half its height of 12 m, so the box stands on the ground. Its path along z from 30
  // to -30 crosses the origin, where the player stands.
  wave.Add<BoxCollider>(Vec3(28, 12, 4), kUp * 6.0f);
  wave.Add<Wave>().Initialize(Scene::Active().Add("From", {0, 0, 30}), Scene::Active().Add("To", {0, 0, -30}), 20);
  ASSERT_TRUE(game.WaitUntil([&] { return check->isDead(); }, 2));
  EXPECT_FALSE(hands->HasBrainrot());
}

}  // namespace
}  // namespace tumble::collect_steal
