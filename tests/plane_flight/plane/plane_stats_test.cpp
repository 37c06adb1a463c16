/*
 * Checks how CalculateStats turns the tuning and the marked parts under a plane into speeds, fuel,
 * yaw and roll. The fixture gives the plane its own small catalogue, whose keys link a part to its
 * modifiers. The tests hang parts on the plane, recalculate and then read the fields, so a figure
 * read is one worked out after the latest change.
 */
#include "plane_flight/plane/plane_stats.h"

#include "support/test_game.h"

namespace tumble::plane_flight {
namespace {

/// What one kind of part changes.
struct Modifiers {
  float speed = 0;
  float fallReduction = 0;
  float fuelAmount = 0;
  float yawSpeed = 0;
  float roll = 0;
};

/// A plane root with the default tuning and a small catalogue: a tank, a wing, a fin and an engine.
struct PlaneStats : ::testing::Test {
  Ref<PlaneManager> plane;
  support::TestGame game{[this](Scene& scene) {
    plane = scene.Add("PlaneParent").Add<PlaneManager>();
    plane->statsConfig = Assets::Create<PlaneStatsConfig>();
    plane->itemConfigs = {Entry("Benzin 1", {.fuelAmount = 100}), Entry("Benzin 2", {.fuelAmount = 200}),
                          Entry("Krilo 1", {.fallReduction = -0.5f}), Entry("Kil 1", {.yawSpeed = 20, .roll = -0.1f}),
                          Entry("Rocket", {.speed = 20, .fallReduction = 1})};
  }};

  static Ref<plane_build::ItemConfig> Entry(std::string key, Modifiers modifiers) {
    auto& entry = Assets::Create<plane_build::ItemConfig>();
    entry.itemType = std::move(key);
    entry.speedBoost = modifiers.speed;
    entry.fallReduction = modifiers.fallReduction;
    entry.fuelAmount = modifiers.fuelAmount;
    entry.yawSpeedBoost = modifiers.yawSpeed;
    entry.rollSmoothnessDelta = modifiers.roll;
    return entry;
  }
  Object& Place(const std::string& key, int count = 1) {
    // The loop places count - 1 parts through the default count and the lines after it add the
    // last, so a count of 3 makes three parts and returns the third. A count of 0 still makes one.
    for (int i = 1; i < count; ++i) Place(key);
    Object& part = plane->object().AddChild(key + "(Clone)");
    plane_build::MarkAsPart(part, {}, key);
    return part;
  }
};

TEST_F(PlaneStats, ABarePlaneFliesOnTheTuningAlone) {
  plane->CalculateStats();
  EXPECT_EQ(plane->forwardSpeed, 10);
  EXPECT_EQ(plane->fallSpeed, -1);
  EXPECT_EQ(plane->maxFuel, 0);
  EXPECT_EQ(plane->currentFuel, 0);
  EXPECT_EQ(plane->yawSpeed, 50);
  EXPECT_FLOAT_EQ(plane->rollSmoothness, 0.96f);
}

TEST_F(PlaneStats, PartsOnThePlaneAddUpWithinTheLimits) {
  Place("Benzin 1");
  plane_build::MarkAsPart(plane->object().AddChild("Benzin 1 (Clone)"), {}, "Benzin 1");  // blanks are trimmed
  // Three of these overshoot both limits: yaw would be 50 + 3 * 20 = 110 and is held at 80, roll
  // would be 0.96 - 0.3 = 0.66 and is held at 0.8.
  Place("Kil 1", 3);
  Place("Rocket");
  Place("Kompensator");                  // in no catalogue entry
  plane->object().AddChild("Benzin 2");  // no marker: not a part
  Object& camera = Place("Benzin 2");
  // The tag takes the object out of the count although it carries a part's marker. Otherwise its
  // 200 would raise the capacity from 2 * 100 to 400.
  camera.tag = plane_build::tags::kFlightCamera;
  plane->CalculateStats();
  EXPECT_EQ(plane->forwardSpeed, 30);
  EXPECT_EQ(plane->fallSpeed, -2) << "a positive reduction speeds the fall";
  EXPECT_EQ(plane->maxFuel, 200);
  EXPECT_EQ(plane->currentFuel, 0) << "a recalculation never fills the tank";
  EXPECT_EQ(plane->yawSpeed, 80) << "held at the most";
  EXPECT_FLOAT_EQ(plane->rollSmoothness, 0.8f) << "held at the least";
  EXPECT_TRUE(plane->hasFuelCompensator);
  EXPECT_EQ(plane->GetFallSpeed(false), -6) << "three times without fuel, with a compensator";
}

TEST_F(PlaneStats, TheFallIsHeldBetweenAPlummetAndAGlide) {
  // The first number is the running total of wings, as each round adds one to those already there.
  // Two wings would bring the fall to -1 + 2 * 0.5 = 0, so from there on the limit of -0.1 holds.
  const std::pair<int, float> cases[] = {{0, -1}, {1, -0.5f}, {2, -0.1f}, {3, -0.1f}};
  for (const auto& [wings, fall] : cases) {
    if (wings) Place("Krilo 1");
    plane->CalculateStats();
    EXPECT_FLOAT_EQ(plane->fallSpeed, fall) << wings << " wings";
    EXPECT_FLOAT_EQ(plane->GetFallSpeed(false), fall * 8) << "eight times without fuel";
  }
  // The three wings are still on: -1 + 1.5 - 6 = -5.5, which is held at -5.
  Place("Rocket", 6);
  plane->CalculateStats();
  EXPECT_EQ(plane->fallSpeed, -5) << "the fastest fall";
}

TEST_F(PlaneStats, LosingATankInFlightCostsFuelButNotCapacity) {
  Place("Benzin 1");
  Object& tank = Place("Benzin 1");
  plane->CalculateStats();
  plane->RefillFuelToMax();
  plane->FreezeMaxFuelForFlight();
  // Leaves 150 of 200. The lost tank then takes its 100 along, hence the 50 expected below.
  plane->ConsumeFuel(50);

  plane->OnPartDetached("Benzin 1");
  tank.DestroyNow();
  plane->CalculateStats();
  EXPECT_EQ(plane->maxFuel, 200);
  EXPECT_EQ(plane->currentFuel, 50);

  plane->UnfreezeMaxFuel();
  plane->CalculateStats();
  EXPECT_EQ(plane->maxFuel, 100) << "back on the ground the capacity follows the parts";
  Place("Benzin 2");
  plane->CalculateStats();
  // The remaining tank of 100 and the new one of 200. The new capacity comes empty, so the fuel
  // stays at 50.
  EXPECT_EQ(plane->maxFuel, 300);
  EXPECT_EQ(plane->currentFuel, 50);
}

}  // namespace
}  // namespace tumble::plane_flight
