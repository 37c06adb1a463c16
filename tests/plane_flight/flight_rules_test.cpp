/*
 * Plays short flights on an Airfield and checks the rules for height, fuel, lost parts, pay, speed
 * and balloons. Flying starts a flight and waits until the early climb is over; its hook runs
 * first, for parts that must be on the plane at launch. The tests then change fuel, height, parts
 * or stick, let time pass, and read the mover, the stats and the FlightController. Steps within a
 * test often build on the state left by the one before.
 */
#include "plane_build/parts.h"
#include "plane_flight/airfield.h"

namespace tumble::plane_flight {
namespace {

using testing::Airfield;

/// A flight in full swing: past its early climb.
struct Flying : Airfield {
  explicit Flying(std::function<void(Airfield&)> before = {}) {
    // Runs before StartFlight, so whatever it adds is already part of the plane when the flight
    // begins.
    if (before) before(*this);
    flight->StartFlight();
    game.Wait(3.2f);
  }
  // Changes the height alone and leaves x and z as they are, so the move adds no forward distance.
  void At(float height) {
    const Vec3 here = body->position();
    body->MoveTo({here.x, height, here.z});
  }
  float Climb() const { return mover->extraYSpeed; }
};

TEST(FlightRules, ClimbsFastAtFirstThenHoldsItsHeightBetweenNinetyAndAHundredAndTen) {
  {
    // The block ends this airfield before Flying builds its own.
    Airfield field;
    field.flight->StartFlight();
    field.game.Wait(2);
    EXPECT_NEAR(field.mover->extraYSpeed, 0.5f, 1e-4f) << "five times its sink of 0.1, upwards";
    EXPECT_GT(field.plane->transform().position().y, Airfield::kTakeoff.y + 0.3f);
  }

  Flying flying;
  struct Case {
    float height;
    bool climbs;
  };
  // The order matters, because the climb has a memory. It starts below 90 and lasts until 110 is
  // passed, so 100 gives no climb at first but does after 89. After 110.5 it is off, and 95 does
  // not start it again.
  const Case cases[] = {{100, false}, {89, true}, {100, true}, {109.9f, true}, {110.5f, false}, {95, false}};
  for (const Case& step : cases) {
    flying.At(step.height);
    flying.game.Frames(2);
    EXPECT_EQ(flying.Climb() > 0, step.climbs) << step.height;
  }
}

TEST(FlightRules, BurnsFuelByItsPropellersUnlessSlungAndFallsFastWithoutIt) {
  Flying flying;
  PlaneManager& stats = *flying.stats;
  const float before = stats.currentFuel;
  flying.game.Wait(1);
  EXPECT_NEAR(before - stats.currentFuel, 1.8f, 0.05f) << "a propeller of the first kind weighs 0.8";
  flying.mover->AddSlingshotBoost(10, 2, 1);
  // Read after the boost begins, so the next second, all of it slung, must leave the fuel exactly
  // here.
  const float slung = stats.currentFuel;
  flying.game.Wait(1);
  EXPECT_EQ(stats.currentFuel, slung);

  stats.currentFuel = 0;
  flying.At(100);
  flying.game.Wait(0.5f);
  // The sink of 0.1 times eight gives 0.8 downwards. At 80 a plane with fuel would climb, but a
  // dry one keeps falling.
  EXPECT_NEAR(flying.Climb(), -0.8f, 1e-4f) << "eight times the sink, and no climb below 90";
  flying.At(80);
  flying.game.Wait(0.2f);
  EXPECT_LT(flying.Climb(), 0);
  EXPECT_TRUE(flying.flight->activeBalloons().empty()) << "no compensator, no balloon";
}

TEST(FlightRules, TheLastPropellerOrWingLostSinksItAsIfDry) {
  // Wings slow the fall: without them it is 1.1 m/s, before the factor of a dry plane.
  for (const auto& [lost, sink] :
       {std::pair{plane_build::parts::kPropeller1, -0.8f}, {plane_build::parts::kKrilo1, -8.8f}}) {
    Flying flying;
    for (const Ref<Object>& part : flying.plane->Children()) {
      if (part->name.starts_with(lost)) flying.flight->DetachPart(part, {}, {0, 0, -1}, false);
    }
    flying.game.Wait(0.5f);
    EXPECT_TRUE(flying.flight->forceNoFuelFall()) << lost;
    EXPECT_NEAR(flying.Climb(), sink, 1e-3f) << lost;
    EXPECT_GT(flying.stats->currentFuel, 0) << "though it has fuel";
  }
}

TEST(FlightRules, PaysACoinEverySixteenForwardMetresAndNothingForGoingBack) {
  Flying flying;
  const float start = flying.flight->distanceFlown;
  flying.game.Wait(2);
  const float flown = flying.flight->distanceFlown;
  EXPECT_NEAR(flown - start, 40, 0.5f);
  // The pay counts the whole flight and drops the unfinished stretch: 104 m would give 6 coins,
  // with 8 m left towards the next.
  EXPECT_EQ(flying.wallet->GetPendingTotal(), FloorToInt(flown / 16));
  flying.body->MoveTo(flying.body->position() - Vec3(0, 0, 30));
  flying.game.Frames(1);
  EXPECT_EQ(flying.flight->distanceFlown, flown) << "the jump back earns nothing";
  flying.game.Frames(1);
  // Distance counts on from the new position at once, without first making up the 30 m. The 0.4 m
  // is one step of 0.02 s at 20 m/s.
  EXPECT_NEAR(flying.flight->distanceFlown, flown + 0.4f, 0.01f) << "the next step forward does";
  EXPECT_EQ(flying.flight->maxSpeed, 20);
}

TEST(FlightRules, SpeedFollowsTheTurboThePenaltyAndTheStick) {
  Flying flying;
  FlightController& flight = *flying.flight;
  const auto speed = [&] { return Length(flying.mover->desiredXZVel); };
  flying.game.Frames(1);
  EXPECT_NEAR(speed(), 20, 1e-3f);

  // An impact of 1 costs 1 × 2 = 2 m/s. The impact of 50 further down would cost 100, more than
  // the speed there is, so the speed stops at zero.
  flight.RegisterImpactSlowdown(1);
  flying.game.Frames(1);
  EXPECT_NEAR(speed(), 18, 1e-3f) << "the tuning's resistance of 2";
  flying.game.Wait(0.5f);
  EXPECT_NEAR(speed(), 20, 1e-3f);
  flight.RegisterImpactSlowdown(50);
  flying.game.Frames(1);
  EXPECT_EQ(speed(), 0) << "never backwards";
  flying.game.Wait(0.5f);

  struct Case {
    int propellers;
    float factor;
  };
  // The factor drops between 10 and 11 propellers: 20 m/s becomes 120 with ten and 66 with eleven.
  for (const Case& turbo : {Case{10, 6}, Case{11, 3.3f}}) {
    flight.CountPropeller1 = turbo.propellers;
    flight.turboCount = flight.boostsAvailable = 1;
    flight.ActivateBoost();
    flying.game.Frames(1);
    EXPECT_NEAR(flight.currentBoostMultiplier, turbo.factor, 1e-4f) << turbo.propellers;
    EXPECT_NEAR(speed(), 20 * turbo.factor, 1e-3f);
    // The turbo has run out after 4.1 s and the factor is back at 1, so the next case starts from
    // normal speed.
    flying.game.Wait(4.1f);
    EXPECT_EQ(flight.currentBoostMultiplier, 1);
  }
  flight.ActivateBoost();
  EXPECT_EQ(flight.currentBoostMultiplier, 1) << "no turbo left";

  flight.CountPropeller1 = 1;
  // The turbo flights have burnt fuel, and the stick is to be tested on a plane that is not dry.
  flying.stats->RefillFuelToMax();
  flying.game.Stick({0, 1});
  flying.game.Wait(4);
  EXPECT_TRUE(flight.isAccelerating);
  // Holding the stick forward raises the factor to 1.2, so 20 m/s becomes 24; letting go brings it
  // back down.
  EXPECT_NEAR(flight.accelMul, 1.2f, 1e-4f);
  EXPECT_NEAR(speed(), 24, 1e-3f);
  flying.game.Stick({0, 0});
  flying.game.Wait(4);
  EXPECT_NEAR(speed(), 20, 1e-3f);
}

TEST(FlightRules, ADryPlaneHangsABalloonOnEachCompensatorOnce) {
  int balloons = 0;
  Flying flying([&](Airfield& field) {
    field.Add(plane_build::parts::kKompensator, {-1, 0, 1});
    field.Add(plane_build::parts::kKompensator, {1, 0, 1});
    field.flight->balloonPrefab = {"Balloon", [&](Object& balloon) {
                                     // Counts each balloon as it is built, so one made later and
                                     // not listed as active would still show.
                                     ++balloons;
                                     balloon.Add<BalloonController>().stickRoot = balloon.AddChild("Stick");
                                   }};
  });
  flying.stats->currentFuel = 0;
  flying.game.Wait(1);
  ASSERT_EQ(flying.flight->activeBalloons().size(), 2u);
  EXPECT_EQ(balloons, 2);
  for (const auto& balloon : flying.flight->activeBalloons()) {
    EXPECT_EQ(plane_build::WithoutClone(balloon->object().parent()->name), "Kompensator");
    EXPECT_NEAR(balloon->transform().localPosition().y, 0.15f, 1e-4f);
  }
  // A copy of the list, so the balloons can still be checked after Crash, whatever it does to the
  // controller's own list.
  const auto shown = flying.flight->activeBalloons();
  flying.game.Wait(1);
  EXPECT_EQ(balloons, 2) << "once a flight";
  flying.flight->Crash();
  for (const auto& balloon : shown) EXPECT_FALSE(balloon->object().activeSelf());
}

}  // namespace
}  // namespace tumble::plane_flight
