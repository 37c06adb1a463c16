/*
 * Plays the player's side of the arena: walking, looking and jumping, health and its end, potions,
 * the blast and the pooled effects. Input is posted as a device would send it, and the outcome is
 * read from positions and fields after enough frames have run. Several tests place things by hand
 * and then run frames, since triggers and component starts take effect as the game steps.
 */
#include "wizard_arena/player.h"

#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "wizard_arena/arena_site.h"

namespace tumble::wizard_arena {
namespace {

using testing::ArenaSite;

TEST(PlayerController, AHalfTiltWalksAtFullSpeedTheLookStopsAtTheVerticalAndAJumpRisesItsHeight) {
  ArenaSite arena;
  arena.game.Wait(0.5f);  // settled on the floor
  ASSERT_TRUE(arena.walker->characterController) << "it takes its body as it starts";
  ASSERT_TRUE(arena.walker->characterController->isGrounded());
  const Vec3 start = arena.walker->transform().position();
  // Half a tilt is expected to give full speed, so one second covers playerSpeed metres; the 0.3
  // allows for getting under way.
  OnScreenInput::SetAxis("Vertical", 0.5f);
  arena.game.Wait(1);
  // An axis keeps its value until it is set again, so without this the walk would go on through
  // the jump.
  OnScreenInput::SetAxis("Vertical", 0);
  EXPECT_NEAR(arena.walker->transform().position().z - start.z, arena.walker->playerSpeed, 0.3f);

  // A pull far beyond any real one, so that a single frame reaches the limit of 89 degrees.
  OnScreenInput::SetAxis("LookY", -100);
  arena.game.Frames(1);
  OnScreenInput::SetAxis("LookY", 0);
  EXPECT_FLOAT_EQ(arena.walker->verticalAngle, 89);

  float highest = 0;
  const float ground = arena.walker->transform().position().y;
  Input::Post(KeyEvent{Key::Space, true});
  arena.game.Frames(1);
  // The key is down for one frame, enough for one jump.
  Input::Post(KeyEvent{Key::Space, false});
  // The highest point is gathered frame by frame because it falls between two frames the test
  // cannot know. The run has to be long enough for the landing checked at the end.
  for (int frame = 0; frame < 120; ++frame) {
    arena.game.Frames(1);
    highest = std::max(highest, arena.walker->transform().position().y - ground);
  }
  EXPECT_NEAR(highest, arena.walker->jumpHeight, 0.25f);
  EXPECT_TRUE(arena.walker->characterController->isGrounded()) << "and lands";
}

TEST(PlayerController, AFallOffAnEdgeAfterALongStandStartsSlowly) {
  ArenaSite arena([](ArenaSite&, Scene& scene) {
    Scene::Active();
    // Centred at 9.5 and 1 m thick, the ledge has its top at y = 10, which is where the player is
    // put.
    Object& ledge = scene.Add("Ledge", {0, 9.5f, 0});
    ledge.Add<BoxCollider>(Vec3(4, 1, 4));
  });
  arena.walker->characterController->motor().SetPosition({0, 10, 0});
  // A minute of standing would build up a huge downward speed if gravity were added on the ground.
  // The test reads that speed itself and does not step off the edge.
  arena.game.Wait(60);
  EXPECT_GT(arena.walker->verticalSpeed, -3) << "the fall does not gather on the ground";
}

TEST(PlayerPosition, HitsEndTheGameAtNoHealthAndAgainAtEachLaterHitAndAPickupGivesTwenty) {
  ArenaSite arena;
  GlobalEventManager::SendPlayerAttacked(60);
  EXPECT_FALSE(arena.endMenu->activeSelf());
  GlobalEventManager::SendPlayerAttacked(60);
  EXPECT_TRUE(arena.endMenu->activeSelf());
  EXPECT_EQ(Time::Scale(), 0);
  // Hidden by hand, so that the next hit has to show the menu afresh.
  arena.endMenu->SetActive(false);
  GlobalEventManager::SendPlayerAttacked(1);
  EXPECT_TRUE(arena.endMenu->activeSelf()) << "again";
  Time::SetScale(1);
}

TEST(PickUpPool, AFirstPotionComesAfterAMinuteAndOnlyThePlayerTakesIt) {
  ArenaSite arena;
  arena.game.Wait(59);
  // Counts the active potions, so that copies resting in the pool are left out.
  const auto out = [] {
    int count = 0;
    for (const Ref<RandomPickup>& potion : Scene::Active().FindAll<RandomPickup>())
      count += potion->object().IsActive();
    return count;
  };
  EXPECT_EQ(out(), 0);
  arena.game.Wait(1.5f);
  ASSERT_EQ(out(), 1);
  const Ref<RandomPickup> potion = Scene::Active().Find<RandomPickup>();
  const Vec3 at = potion->transform().position();
  EXPECT_FLOAT_EQ(at.y, 1);

  // Made 20 m away and then moved in, so that it enters the trigger complete with its body and
  // collider.
  Object& stranger = Scene::Active().Add("Slime", at + Vec3(20, 0, 0));
  stranger.Add<BoxCollider>(Vec3(1));
  stranger.Add<Body>().SetKinematic(true);
  stranger.transform().SetPosition(at);
  arena.game.Frames(2);
  EXPECT_EQ(out(), 1) << "only an object named PlayerController takes it";

  arena.player->Health = 100;
  // The potion floats at y = 1 and the player stands on the floor, hence one metre down. Health is
  // set to 100 first, so the gain of 20 shows as 120.
  arena.walker->characterController->motor().SetPosition(at - Vec3(0, 1, 0));
  arena.game.Frames(3);
  EXPECT_EQ(out(), 0);
  EXPECT_EQ(arena.player->Health, 120);
}

TEST(Shooting, TheBlastHurtsEveryEnemyInReachOnce) {
  ArenaSite arena;
  Object& staff = arena.player->object();
  auto& shooting = staff.Add<Shooting>();
  shooting._damage = 50;
  shooting._explosionRadius = 3;
  // With the player at the origin the blast is centred at (0, 1, 3). The three enemies stand about
  // 0.5, 1.5 and 6 m from it, against a radius of 3.
  shooting._rayStart = staff.AddChild("RayStart", {0, 1, 3});
  arena.game.Frames(1);
  std::vector<Ref<EnemyAI>> enemies;
  for (const Vec3 at : {Vec3(0, 0.5f, 3), Vec3(1, 0.5f, 4), Vec3(0, 0.5f, 9)}) {
    EnemyAI& enemy = arena.one->pool->GetFreeElement();
    enemy.transform().SetPosition(at);
    enemies.emplace_back(enemy);
  }
  arena.game.Frames(2);
  // Set after the frames, because an enemy's start restores its health. A second hit by the same
  // blast would leave 0 and not 50.
  for (const auto& enemy : enemies) enemy->Health = 100;
  shooting.Explode();
  EXPECT_EQ(enemies[0]->Health, 50);
  EXPECT_EQ(enemies[1]->Health, 50);
  EXPECT_EQ(enemies[2]->Health, 100) << "out of reach";
}

TEST(Pools, AFireballAndADeathPuffGoBackAfterTheirTime) {
  ArenaSite arena;
  arena.fireballs->CreateWizardBall();
  const Ref<WizardBall> ball = Scene::Active().Find<WizardBall>();
  ASSERT_TRUE(ball);
  // Compared before any frame runs, while the ball is still where it was put.
  EXPECT_EQ(ball->transform().position(), arena.fireballs->_pointToShoot->transform().position());
  // Going back to the pool means being made inactive, not destroyed, so the Ref can still be
  // asked.
  arena.game.Wait(1.1f);
  EXPECT_FALSE(ball->object().IsActive());

  arena.deaths->CreateParticle({3, 0, 3});
  const Ref<Disappearance> puff = Scene::Active().Find<Disappearance>();
  ASSERT_TRUE(puff);
  EXPECT_EQ(puff->transform().position(), Vec3(3, 0, 3));
  arena.game.Wait(1.1f);
  EXPECT_FALSE(puff->object().IsActive());
}

}  // namespace
}  // namespace tumble::wizard_arena
