/*
 * Checks what a touch does to a plane in flight: shoves, lost parts, fuel and speed. Most tests
 * call the controller's collision methods directly with a chosen part and normal, so that shifts
 * can be measured in the same frame, before the plane flies on. The last two let the plane meet
 * real walls, one off the course's layer and one on it. Touchable launches in its constructor, so
 * a test starts with the plane already in the air.
 */
#include "plane_flight/impacts.h"

#include "plane_flight/airfield.h"

namespace tumble::plane_flight {
namespace {

using testing::Airfield;

/// Past the first second and a half, when touches begin to count.
struct Touchable : Airfield {
  // Two seconds take the plane to about z 62, half a second of hold and 30 m of flight from 32, so
  // walls given by a test have to stand farther out.
  explicit Touchable(std::function<void(Airfield&, Scene&)> course = {}) : Airfield(std::move(course)) {
    flight->StartFlight();
    game.Wait(2);
  }
  // Matches by the start of the name and returns the first hit, or null if that part is gone.
  Ref<Object> Part(std::string_view key) const {
    for (Object* child : plane->children()) {
      if (child->name.starts_with(key)) return *child;
    }
    return nullptr;
  }
  int PartCount() const { return static_cast<int>(plane_build::SaveManager::PartsOf(*builder).size()); }
};

TEST(Impacts, ALostPartShovesThePlaneOnwardTwiceButOnceMoreWithinATenthOfASecond) {
  Touchable field;
  const Vec3 normal{0, 0, -1};  // out of a wall ahead, towards the plane
  Vec3 before = field.body->position();
  field.flight->HandleCollision(field.Part("Krilo"), {}, normal);
  EXPECT_NEAR(field.body->position().z - before.z, 28, 1e-3f) << "14 m onward, twice";
  EXPECT_NEAR(std::abs(field.body->position().x - before.x), 2, 1e-3f) << "and a metre aside, twice";
  field.game.Frames(2);
  before = field.body->position();
  // The first wing has left the plane, so the same prefix now finds the second one. The position
  // was read again just before, which keeps the metres flown in between out of the sum.
  field.flight->HandleCollision(field.Part("Krilo"), {}, normal);
  EXPECT_NEAR(field.body->position().z - before.z, 14, 0.5f) << "0.04 s later only the part-loss shove";
  EXPECT_EQ(field.PartCount(), 3);
  EXPECT_TRUE(field.flight->isFlying);
}

TEST(Impacts, TheSeatsTouchCrashesAndBreaksNothingOff) {
  Touchable field;
  field.flight->HandleCollision(field.Part(plane_build::parts::kSeat), {}, {0, 0, -1});
  EXPECT_TRUE(field.flight->HasCrashed());
  EXPECT_EQ(field.Part(plane_build::parts::kSeat)->parent(), field.plane) << "the scatter takes it later";
}

TEST(Impacts, ALostTankTakesItsFuelAndALostPartRecountsTheFigures) {
  Touchable field;
  PlaneManager& stats = *field.stats;
  const float fuel = stats.currentFuel;
  field.flight->DetachPart(field.Part(plane_build::parts::kBenzin1), {}, {0, 0, -1}, false);
  // Only 40 fits in the single tank, so nothing can remain; the clamp stands for fuel already
  // burnt, which must not push the figure below zero.
  EXPECT_NEAR(stats.currentFuel, std::max(fuel - 40, 0.0f), 1e-3f);
  EXPECT_EQ(stats.maxFuel, 40) << "the tank's capacity stays in flight";
  const Ref<Object> propeller = field.Part(plane_build::parts::kPropeller1);
  field.flight->DetachPart(propeller, {}, {0, 0, -1}, false);
  EXPECT_EQ(stats.forwardSpeed, 10);
  EXPECT_FALSE(field.flight->AnyPropellersLeft());
  EXPECT_FALSE(propeller->parent());
  EXPECT_FALSE(propeller->Get<Body>()->isKinematic()) << "it tumbles away";
  field.game.Wait(2.1f);
  EXPECT_FALSE(propeller) << "and is gone two seconds later";
}

TEST(Impacts, AMeetingWithTheCourseThatNoPartFeelsShovesThePlaneBackAndSlowsIt) {
  Touchable field;
  const Vec3 before = field.body->position();
  field.flight->PreImpactKick(before, {0, 0, -1});
  EXPECT_NEAR(field.body->position().z - before.z, -15.12f, 1e-3f);
  // The kick moves the body at once, but the slower speed reaches the mover only when a frame has
  // run.
  field.game.Frames(1);
  EXPECT_NEAR(Length(field.mover->desiredXZVel), 18, 1e-3f) << "2 m/s slower";
  field.game.Wait(0.6f);
  EXPECT_NEAR(Length(field.mover->desiredXZVel), 20, 1e-3f) << "for half a second";
}

TEST(Impacts, OnlyTheCourseBreaksPartsAndASlowPlaneFliesThroughTheRest) {
  Touchable field([](Airfield&, Scene& scene) {
    Object& wall = Airfield::Wall(scene, "Glass", 80, 84, false);
    // The default layer takes the wall off the course, and that alone turns it into something the
    // plane passes through.
    wall.SetLayer(Layer());
  });
  field.game.Wait(4);
  EXPECT_EQ(field.PartCount(), 5);
  EXPECT_GT(field.Z(), 84) << "the mover keeps only the course out";
  EXPECT_TRUE(field.flight->isFlying);
}

TEST(AntiTunnelSweep, StopsAFastBodyAtTheCourseAndShovesItBackWhenNoPartIsFoundThere) {
  Touchable field([](Airfield&, Scene& scene) { Airfield::Wall(scene, "Fence", 70, 74, false); });
  float front = -1e9f;
  for (const auto& collider : field.plane->GetAllBelow<Collider>()) front = std::max(front, collider->bounds().max.z);
  ASSERT_LT(front, 69);
  field.mover->Stop();
  // The mover would overwrite the velocity set on the next line.
  field.mover->SetEnabled(false);
  // Fast enough to cover the whole gap and a little more in one physics step, so that a plain move
  // would end inside the fence.
  field.body->velocity = {0, 0, (70 - front) / Time::kPhysicsStep + 5};
  // The sweep stops the front 0.02 m before the fence at 70; the shove back is measured from
  // there.
  const float stopsAt = field.body->position().z + (70 - 0.02f - front);
  field.game.Frames(1);
  EXPECT_EQ(field.body->velocity, Vec3());
  // The probe for a part starts inside the part that stopped 0.02 m short, and casts skip what they start in.
  EXPECT_EQ(field.PartCount(), 5);
  EXPECT_LT(field.body->position().z, stopsAt - 15) << "shoved back by about 15 m";
  EXPECT_GT(field.body->position().z, stopsAt - 16);
  EXPECT_NEAR(field.flight->speedReduction, 2, 1e-4f);
}

}  // namespace
}  // namespace tumble::plane_flight
