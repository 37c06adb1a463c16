/*
 * Checks what the lobby's pads, trail and skins do to the player's controller. LobbyPads builds
 * the scene, moves the player by setting the motor's position and measures running and jumping
 * speeds from the motor, so a changed field also has to show in movement. A pad remembers the
 * value it replaces when the player touches it, and MakeSpeedBeforeReward puts that back as a
 * whole number. Speeds stay changed on the controller, so each test builds its own lobby.
 */
#include "course_modes/lobby/lobby_pads.h"

#include "course/player/lobby/lobby_input.h"
#include "course/tags.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/character_motor.h"
#include "platform/physics/collider.h"
#include "support/test_game.h"

namespace tumble::course_modes {
namespace {

using course::ExampleCharacterController;

/// The lobby player on a wide floor, with a jump pad and a speed pad on either side of it.
struct LobbyPads {
  static constexpr Vec3 kJumpPad{-6, 0, 0}, kSpeedPad{6, 0, 0}, kAside{0, 0, -6};

  LobbyPads() : game([this](Scene& scene) { Build(scene); }) { game.Wait(0.2f); }

  void StepOn(Vec3 place) {
    motor->SetPosition(place);
    // Game time has to pass for a pad to notice that the player has come or gone.
    game.Wait(0.2f);
  }
  float RunningSpeed() {
    Input::Post(KeyEvent{Key::W, true});
    game.Wait(1);
    Input::Post(KeyEvent{Key::W, false});
    // No game time passes after the key is released, so this is still the running speed.
    return Length(Flat(motor->baseVelocity));
  }
  float TakeOffSpeed() {
    game.Press(Key::Space);
    float fastest = 0;
    // The predicate yields false each time, so the wait lasts its full 0.2 s and serves to sample
    // the highest upward speed.
    game.WaitUntil([&] { return (fastest = std::max(fastest, motor->baseVelocity.y)), false; }, 0.2f);
    // Lets the jump end before anything else is measured.
    game.Wait(2);
    return fastest;
  }

  Ref<CharacterMotor> motor;
  Ref<ExampleCharacterController> walker;
  Ref<JumpReward> jumpPad;
  Ref<SpeedReward> speedPad;
  // Declared last because its scene lambda runs Build, which fills the references above; they must
  // be initialised by then.
  support::TestGame game;

 private:
  static Object& AddPad(Scene& scene, const char* name, Vec3 at) {
    Object& pad = scene.Add(name, at);
    pad.Add<BoxCollider>(Vec3(2), kUp).SetTrigger(true);
    return pad;
  }

  void Build(Scene& scene) {
    scene.Add("Floor", {0, -0.5f, 0}).Add<BoxCollider>(Vec3(100, 1, 100));
    Object& player = scene.Add("Player");
    player.tag = course::kPlayerTag;
    motor = player.Add<CharacterMotor>();
    walker = player.Add<ExampleCharacterController>();
    walker->MeshRoot = player.AddChild("MeshRoot");
    walker->CameraFollowPoint = player.AddChild("FollowPoint", kUp);
    auto& input = player.Add<course::ExamplePlayer>();
    input.Character = walker;
    input.CharacterCamera = scene.Add("Camera").Add<course::ExampleCharacterCamera>();
    // A restore drops the fractions: 12.9 comes back as 12 and 8.5 as 8.
    walker->JumpUpSpeed = 12.9f;
    walker->StandartSpeed = walker->StableMoveSpeed = 8.5f;
    walker->MaxStableMoveSpeed = 8;

    jumpPad = AddPad(scene, "JumpPad", kJumpPad).Add<JumpReward>();
    jumpPad->new_jump_after_reward = 20;
    speedPad = AddPad(scene, "SpeedPad", kSpeedPad).Add<SpeedReward>();
    speedPad->new_speed_after_reward = 16;
  }
};

TEST(LobbyPads, AJumpPadRaisesTheJumpUntilItIsRestoredWithoutItsFraction) {
  LobbyPads lobby;
  lobby.StepOn(LobbyPads::kJumpPad);
  lobby.StepOn(LobbyPads::kAside);
  EXPECT_EQ(lobby.walker->JumpUpSpeed, 20);
  EXPECT_NEAR(lobby.TakeOffSpeed(), 20, 0.5f);

  lobby.jumpPad->MakeSpeedBeforeReward();
  EXPECT_EQ(lobby.walker->JumpUpSpeed, 12);
  EXPECT_NEAR(lobby.TakeOffSpeed(), 12, 0.5f);
}

TEST(LobbyPads, ASpeedPadSetsEverySpeedAndASecondVisitForgetsTheFirst) {
  struct Case {
    int visits;
    float restored;
  };
  // The second visit finds the speed already at 16 and remembers that, so the value from before
  // the first is lost and a restore changes nothing.
  for (const auto [visits, restored] : {Case{1, 8}, {2, 16}}) {
    SCOPED_TRACE(visits);
    LobbyPads lobby;
    for (int visit = 0; visit < visits; ++visit) {
      lobby.StepOn(LobbyPads::kSpeedPad);
      lobby.StepOn(LobbyPads::kAside);
    }
    EXPECT_EQ(lobby.walker->StableMoveSpeed, 16);
    EXPECT_EQ(lobby.walker->StandartSpeed, 16);
    EXPECT_NEAR(lobby.RunningSpeed(), 16, 0.1f);

    lobby.speedPad->MakeSpeedBeforeReward();
    EXPECT_EQ(lobby.walker->StableMoveSpeed, restored);
    EXPECT_EQ(lobby.walker->StandartSpeed, restored);
    EXPECT_NEAR(lobby.RunningSpeed(), restored, 0.1f);
  }
}

// The bot has a motor and a controller as the player does, but another tag, and the pads must not
// bind to it.
TEST(LobbyPads, OnlyThePlayerSetsThemOff) {
  LobbyPads lobby;
  Object& bot = Scene::Active().Add("Bot", LobbyPads::kAside);
  bot.tag = course::kBotTag;
  auto& motor = bot.Add<CharacterMotor>();
  bot.Add<ExampleCharacterController>().MeshRoot = bot.AddChild("MeshRoot");
  for (const Vec3 pad : {LobbyPads::kJumpPad, LobbyPads::kSpeedPad}) {
    motor.SetPosition(pad);
    lobby.game.Wait(0.2f);
  }
  EXPECT_FALSE(lobby.jumpPad->ExampleCharacterController);
  EXPECT_FALSE(lobby.speedPad->ExampleCharacterController);

  // Unbound, with nobody remembered, a restore leaves the player alone.
  lobby.jumpPad->MakeSpeedBeforeReward();
  lobby.speedPad->MakeSpeedBeforeReward();
  EXPECT_FLOAT_EQ(lobby.walker->JumpUpSpeed, 12.9f);
  EXPECT_FLOAT_EQ(lobby.walker->StandartSpeed, 8.5f);
}

TEST(LobbyTrail, SpeedsUpItsWearerOnceAndCanBeUndoneWhileShown) {
  LobbyPads lobby;
  Scene& scene = Scene::Active();
  auto& trail = scene.Add("Trail").Add<EnableTrail>();
  trail.controller = lobby.walker;
  trail.Speed = 11;
  Object& botTrail = scene.Add("BotTrail");
  // Hidden before the component is added, so the bot's trail cannot start until it is shown.
  botTrail.SetActive(false);
  auto& forBot = botTrail.Add<EnableTrail>();
  forBot.IsABot = true;
  forBot.agent = scene.Add("Bot").Add<NavAgent>();
  forBot.Speed = 6;
  lobby.game.Frames();
  EXPECT_EQ(lobby.walker->StandartSpeed, 11);
  EXPECT_EQ(lobby.walker->StableMoveSpeed, 11);
  // The running speed ends up 3 above StandartSpeed: 14 with 11 here, and 10 with 7 after the
  // undo.
  EXPECT_NEAR(lobby.RunningSpeed(), 14, 0.1f);
  // 3.5 is the agent's default speed; nothing here sets it.
  EXPECT_EQ(forBot.agent->speed, 3.5f) << "it waits until it is shown";
  botTrail.SetActive(true);
  lobby.game.Frames();
  EXPECT_EQ(forBot.agent->speed, 6);

  trail.object().SetActive(false);
  trail.UpdateSpeedForPlayer();
  EXPECT_EQ(lobby.walker->MaxStableMoveSpeed, 14) << "hidden, it changes nothing";
  trail.object().SetActive(true);
  lobby.game.Frames();
  EXPECT_EQ(lobby.walker->MaxStableMoveSpeed, 14) << "shown again, it does not start again";
  // The same call that did nothing while hidden now takes effect. It brings both speeds to 7, not
  // to the 8.5 they began with.
  trail.UpdateSpeedForPlayer();
  EXPECT_EQ(lobby.walker->StandartSpeed, 7);
  EXPECT_EQ(lobby.walker->StableMoveSpeed, 7);
  EXPECT_NEAR(lobby.RunningSpeed(), 10, 0.1f);
}

TEST(LobbySkins, TheLastWornSkinLendsItsAnimator) {
  LobbyPads lobby;
  Object& player = lobby.walker->object();
  auto& binder = player.Add<AnimationMan>();
  binder.controller = lobby.walker;
  std::vector<Ref<Animator>> animators;
  for (const bool worn : {true, false, true, false}) {
    Object& skin = player.AddChild("Skin");
    animators.push_back(skin.AddChild("Mesh").Add<Animator>());
    skin.SetActive(worn);
    binder.skins.emplace_back(skin);
  }
  lobby.game.Frames();
  // Skins 0 and 2 are worn, and the later one wins. Its animator sits on the Mesh child, not on
  // the skin itself.
  EXPECT_EQ(binder.index, 2);
  EXPECT_EQ(lobby.walker->_animator, animators[2]);
}

}  // namespace
}  // namespace tumble::course_modes
