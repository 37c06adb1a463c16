/*
 * Checks that a guard brings a walker back to a start point once it drops below a height limit.
 * Cliff supplies the deck, the start and, through Guard, a guard with its limit at 80 on any
 * walker. Plain walkers are compared through their transforms, while the character with a
 * CharacterMotor is driven by Faller and read through the motor.
 */
#include "plane_flight/fall_guard.h"

#include "platform/physics/character_motor.h"
#include "platform/physics/collider.h"
#include "support/test_game.h"

namespace tumble::plane_flight {
namespace {

/// Falls, and stands where there is ground.
class Faller : public Component, public MotorController {
  void UpdateVelocity(Vec3& velocity, float seconds) override {
    // Speed grows by 20 m/s each second in the air and drops to zero on stable ground, so a
    // returned walker comes to rest.
    velocity = object().Get<CharacterMotor>()->ground().stable ? Vec3() : velocity + kDown * 20.0f * seconds;
  }
};

/// A deck at y 90 with its start point, and the walkers beside it.
struct Cliff {
  // The deck is centred at 89.5 and 1 thick, so its top is at 90 and the start lies on it.
  static constexpr Vec3 kStart{0, 90, -22};

  Cliff()
      : game([this](Scene& scene) {
          scene.Add("Deck", {0, 89.5f, 0}).Add<BoxCollider>(Vec3(140, 1, 90));
          start = scene.Add("Start", kStart);
          // A quarter turn, so the tests can tell that the rotation is taken over along with the
          // position.
          start->transform().SetRotation(Euler(0, 90, 0));
        }) {}

  PlayerCheckBP& Guard(Object& walker) const {
    auto& guard = walker.Add<PlayerCheckBP>();
    guard.thresholdY = 80;
    guard.startPoint = start;
    return guard;
  }

  Ref<Object> start;
  support::TestGame game;
};

TEST(PlayerCheckBP, ReturnsAWalkerThatIsStrictlyBelowTheLimitTurnedLikeTheStart) {
  Cliff cliff;
  const auto walkerAt = [&](float y) -> Object& {
    Object& walker = Scene::Active().Add("Walker", {30, y, 0});
    cliff.Guard(walker);
    return walker;
  };
  // The limit itself still counts as fine: 80 is not below 80, but 79.99 is.
  const Object& atTheLimit = walkerAt(80);
  const Object& below = walkerAt(79.99f);
  cliff.game.Frames(2);
  EXPECT_EQ(atTheLimit.transform().position(), Vec3(30, 80, 0));
  EXPECT_LT(Distance(below.transform().position(), Cliff::kStart), 0.01f);
  EXPECT_NEAR(EulerAngles(below.transform().rotation()).y, 90, 0.01f);
}

TEST(PlayerCheckBP, PutsAFallingCharacterBackThroughItsMotor) {
  Cliff cliff;
  // The deck ends at z 45, so there is no ground here. The 10 m down to the limit take about one
  // second at 20 m/s², which leaves two to return and settle.
  Object& walker = Scene::Active().Add("Walker", {0, 90, 60});
  auto& motor = walker.Add<CharacterMotor>();
  walker.Add<Faller>();
  cliff.Guard(walker).kcm = motor;
  cliff.game.Wait(3);
  EXPECT_LT(Distance(motor.position(), Cliff::kStart), 0.1f) << "off the edge, back at the start, standing";
  EXPECT_NEAR(EulerAngles(motor.rotation()).y, 90, 0.01f);
}

TEST(PlayerCheckBP, DisabledItWatchesNothingAndEnabledAgainItWatchesAgain) {
  Cliff cliff;
  Object& walker = Scene::Active().Add("Walker", {0, 50, 0});
  PlayerCheckBP& guard = cliff.Guard(walker);
  guard.SetEnabled(false);
  cliff.game.Frames(3);
  EXPECT_EQ(walker.transform().position().y, 50);

  // No frame runs between these three switches; the last one decides, and the guard must still
  // act.
  guard.SetEnabled(true);
  guard.SetEnabled(false);
  guard.SetEnabled(true);
  cliff.game.Frames(2);
  EXPECT_EQ(walker.transform().position(), Cliff::kStart);

  guard.startPoint = nullptr;
  walker.transform().SetPosition({0, 50, 0});
  cliff.game.Frames(3);
  EXPECT_EQ(walker.transform().position().y, 50) << "nowhere to go, and no fault";
}

}  // namespace
}  // namespace tumble::plane_flight
