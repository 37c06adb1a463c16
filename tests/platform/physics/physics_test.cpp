/*
 * Exercises triggers, collisions, scene queries, bodies and joints in an empty scene that each
 * test fills for itself. Listeners record what they hear as a string of entries and exits, a count
 * of stays and the latest collision, and the tests compare those records after a known number of
 * frames. The game runs at 50 frames a second, so a frame is 0.02 s, which the distances chosen
 * for fast movers depend on.
 */
#include "platform/physics/character_motor.h"
#include "platform/physics/joints.h"
#include "support/test_game.h"

namespace tumble {
namespace {

class Listener : public Component {
 public:
  std::string heard;
  int stays = 0;
  // Runs inside the entry callback, after the mark is noted, so that a test can change the scene
  // while events are still being delivered.
  std::function<void()> onEnter;
  std::optional<Collision> collision;

 private:
  void OnTriggerEnter(Collider&) override {
    heard += '+';
    if (onEnter) onEnter();
  }
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnTriggerExit(Collider&) override { heard += '-'; }
  void OnCollisionEnter(const Collision& entered) override { collision = entered; }
};

struct Contacts : ::testing::Test {
  support::TestGame game{[](Scene&) {}, {.framesPerSecond = 50}};

  static BoxCollider& Box(Vec3 at, Vec3 size = Vec3(1)) {
    return Scene::Active().Add("Box", at).Add<BoxCollider>(size);
  }
  static Listener& Zone(Vec3 at, Vec3 size = Vec3(2)) {
    BoxCollider& box = Box(at, size);
    box.SetTrigger(true);
    return box.object().Add<Listener>();
  }
  static Object& Character(Vec3 at) { return Scene::Active().Add("Character", at).Add<CapsuleCollider>().object(); }
  static Body& Crate(Vec3 at) { return Box(at).object().Add<Body>(); }
};

TEST_F(Contacts, EntryFiresOncePerOverlapHoweverItComesAbout) {
  Listener& zone = Zone({});
  // Disables the listener component, not its collider. The entries expected below show that
  // trigger events reach a disabled component too.
  zone.SetEnabled(false);
  Box({});
  Object& character = Character({});
  const auto after = [&](const std::function<void()>& deed) {
    deed();
    game.Frames(4);
    // Empties the record as it is read, so each expectation sees just the events of its own deed.
    return std::exchange(zone.heard, {});
  };
  EXPECT_EQ(after([] {}), "+") << "placed inside; the scenery beside it counts for nothing";
  // Of the four frames, the first reports the entry and the other three a stay.
  EXPECT_EQ(zone.stays, 3);
  EXPECT_EQ(after([&] { character.transform().Move({0.1f, 0, 0}); }), "");
  EXPECT_EQ(after([&] { character.transform().SetPosition({50, 0, 0}); }), "-");
  EXPECT_EQ(after([&] { zone.transform().SetPosition({50, 0, 0}); }), "+") << "the volume came to the character";
  // Deactivation ends the overlap without an exit, yet the overlap is forgotten: reactivating in
  // the same place counts as a new entry.
  EXPECT_EQ(after([&] { character.SetActive(false); }), "");
  EXPECT_EQ(after([&] { character.SetActive(true); }), "+");
  EXPECT_EQ(after([&] {
              zone.object().Get<Collider>()->SetEnabled(false);
              zone.object().Get<Collider>()->SetEnabled(true);
            }),
            "+");
}

TEST_F(Contacts, AFastMoverSetsOffWhatItPassesButATeleportDoesNot) {
  Listener& zone = Zone({0, 0, 15}, {4, 4, 0.1f});
  auto& motor = Scene::Active().Add("Runner").Add<CharacterMotor>();
  motor.baseVelocity = kForward * 300.0f;
  // At 300 m/s a frame covers 6 m, so the runner goes from z = 12 to 18 and no frame ends inside
  // the 0.1 m zone at 15. Both events must come from the path swept between them.
  game.Frames(6);
  EXPECT_EQ(zone.heard, "+-");
  // The velocity is cleared before the teleport; otherwise the runner would set off again and
  // cross the zone a second time.
  motor.baseVelocity = {};
  motor.SetPosition({});
  game.Frames(3);
  EXPECT_EQ(zone.heard, "+-");
}

TEST_F(Contacts, QueuedEventsOfWhatACallbackRemovedAreDroppedAndNoneBubbles) {
  Listener& first = Zone({});
  Listener& second = Zone({});
  Listener& parent = Scene::Active().Add("Parent").Add<Listener>();
  first.object().SetParent(parent.object());
  Object& character = Character({});
  // Both zones overlap the character, so the second one's entry is already due when this destroys
  // it. That entry must be dropped, and the first zone's parent must hear nothing.
  first.onEnter = [&] { character.DestroyNow(); };
  game.Frames(3);
  EXPECT_EQ(first.heard + "|" + second.heard + "|" + parent.heard, "+||");
}

TEST_F(Contacts, CastsSeeNewCollidersNearestFirstAndSkipWhatTheyStartIn) {
  Box({});
  Collider& far = Box({0, 0, 9});
  Collider& near = Box({0, 0, 5});
  Zone({0, 0, 2.5f});
  const Ray ray{{}, kForward};
  // No frame has run since the boxes were added, so the query itself has to take in new colliders.
  // The box around the ray's origin and the trigger zone are left out, which leaves two hits.
  const auto hits = Physics::RaycastAll(ray, 20);
  ASSERT_EQ(hits.size(), 2);
  EXPECT_EQ(hits[0].collider.Get(), &near);
  EXPECT_LT(Distance(hits[0].point, {0, 0, 4.5f}) + Distance(hits[0].normal, -kForward), 0.001f);
  EXPECT_NEAR(Physics::Raycast(ray, 20, {.triggers = true})->distance, 1.5f, 0.001f);
  EXPECT_FALSE(Physics::Raycast(ray, 0));
  // The ray passes 0.2 m above the box tops at y = 0.5 and misses; a sphere of radius 0.3 on the
  // same line reaches down far enough to touch.
  EXPECT_FALSE(Physics::Raycast({{0, 0.7f, 2}, kForward}, 20));
  EXPECT_TRUE(Physics::SphereCast({{0, 0.7f, 2}, kForward}, 0.3f, 20));
  far.object().SetLayer(Layer::Named("Map"));
  EXPECT_EQ(Physics::Raycast(ray, 20, {LayerMask::Of({"Map"})})->collider.Get(), &far);
}

TEST_F(Contacts, OverlapsAndPenetrationFollowScaleAndTurn) {
  Collider& plank = Box({});
  plank.transform().SetLocalScale({10, 1, 1});
  plank.transform().Rotate({0, 90, 0});
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 4}, 0.1f).size(), 1);
  EXPECT_EQ(Physics::OverlapBox({4, 0, 0}, Vec3(1)).size(), 0);
  // The small box's underside is at y = 0.3 and the plank's top at 0.5, so the shortest way out is
  // 0.2 m straight up.
  const auto sunk = Physics::PenetrationOf(Box({0.1f, 0.8f, 3}), plank);
  EXPECT_NEAR(sunk.value().depth, 0.2f, 0.001f);
  EXPECT_LT(Distance(sunk->direction, kUp), 0.001f);
  plank.object().SetActive(false);
  EXPECT_NEAR(plank.bounds().max.z, 5, 0.001f);
}

TEST_F(Contacts, ABodyRestsOnItsChildCollidersAndRegroupsWhenOneGoes) {
  Collider& floor = Box({0, -0.5f, 0}, {20, 1, 20});
  Body& body = Crate({0, 3, 0});
  Listener& listener = body.object().Add<Listener>();
  Collider& foot = body.object().AddChild("Foot", {0, -1, 0}).Add<BoxCollider>();
  game.Wait(4);
  // The foot's underside is 1.5 m below the body's origin. Once the foot is destroyed, the body's
  // own box rests at 0.5.
  EXPECT_NEAR(body.position().y, 1.5f, 0.03f);
  EXPECT_TRUE(body.IsSleeping());
  EXPECT_EQ(listener.collision.value().own.Get(), &foot);
  EXPECT_EQ(listener.collision->other.Get(), &floor);
  EXPECT_GT(listener.collision->normal.y, 0.99f);

  foot.object().Destroy();
  game.Wait(2);
  EXPECT_NEAR(body.position().y, 0.5f, 0.03f);
  Physics::SetIgnored(floor, *body.object().Get<Collider>());
  game.Wait(1);
  EXPECT_LT(body.position().y, -2);
}

TEST_F(Contacts, RequestsAddUpGiveNoVelocityAndAStopShortOfAWallIsAContact) {
  Box({0, 0, 10}, {9, 9, 1});
  Body& body = Crate({});
  body.usesGravity = false;
  body.frozenPosition = glm::bvec3(true);
  Listener& listener = body.object().Add<Listener>();
  body.MoveTo(body.position() + kForward);
  // The crate's face starts at z = 0.5 and the wall's is at 9.5, so 9 m are free and the stop 0.03
  // m short lands at 8.97. Freezing the position on all axes does not hold back MoveTo.
  body.MoveTo(body.position() + kForward * (body.Sweep(kForward, 20).value().distance - 0.03f));
  game.Frames(2);
  EXPECT_NEAR(body.position().z, 8.97f, 0.002f);
  EXPECT_EQ(body.velocity, Vec3());
  EXPECT_TRUE(listener.collision);
}

TEST_F(Contacts, BothSidesHearATouchWithTheBodiesAsTheyMetWhateverTheFirstSideDoes) {
  // A part of a plane meets a wall; the plane's handler breaks the part off as it hears of it.
  Object& plane = Scene::Active().Add("Plane", {0, 0, -1});
  Body& body = plane.Add<Body>();
  body.usesGravity = false;
  Listener& planeEar = plane.Add<Listener>();
  BoxCollider& part = plane.AddChild("Part").Add<BoxCollider>();
  BoxCollider& wall = Box({0, 0, 1.05f}, {9, 9, 1});
  Listener& wallEar = wall.object().Add<Listener>();
  game.Frames(2);
  ASSERT_FALSE(planeEar.collision);
  // Whichever hears first breaks the part off.
  const auto breakOff = [&] {
    // Both sides run the same deed, and turning the part into a trigger marks it as done, so the
    // second caller leaves things as they are.
    if (!part.isTrigger()) {
      part.object().SetParent(nullptr);
      part.SetTrigger(true);
    }
  };
  struct Breaker : Component {
    std::function<void()> act;
    void OnCollisionEnter(const Collision&) override { act(); }
  };
  plane.Add<Breaker>().act = breakOff;
  wall.object().Add<Breaker>().act = breakOff;
  // Brings the part's front face to z = 0.53, 0.02 m short of the wall's at 0.55, which is near
  // enough to count as a touch.
  body.MoveTo({0, 0, 0.03f});
  game.Frames(1);
  ASSERT_TRUE(planeEar.collision);
  ASSERT_TRUE(wallEar.collision);
  EXPECT_EQ(wallEar.collision->otherBody.Get(), &body) << "the body that the part belonged to as they met";
  EXPECT_EQ(wallEar.collision->other.Get(), &part);
}

TEST_F(Contacts, AContinuousBodyStopsAtAThinWall) {
  Box({0, 0, 21}, {9, 9, 0.1f});
  Body& body = Crate({});
  body.usesGravity = false;
  body.continuous = true;
  body.velocity = kForward * 200.0f;
  game.Wait(0.5f);
  EXPECT_LT(body.position().z, 21);
}

TEST_F(Contacts, ASpringHoldsItsWeightAndAHingeItsRadius) {
  Body& weight = Crate({});
  auto& spring = weight.object().Add<SpringJoint>();
  // The expected rest at y = -2 is the 1 m of maxDistance plus 1 m of stretch, which is weight
  // over stiffness for a unit mass under gravity of 9.81.
  spring.stiffness = 9.81f;
  spring.damping = 5;
  spring.maxDistance = 1;

  Body& post = Crate({20, 0, 0});
  post.SetKinematic(true);
  Body& pendulum = Crate({20, 0, 3});
  auto& hinge = pendulum.object().Add<HingeJoint>();
  hinge.connected = post;
  // Puts the pivot 3 m behind the pendulum, exactly at the post. The swing starts level, so its
  // lowest point is near y = -3.
  hinge.anchor = {0, 0, -3};

  EXPECT_TRUE(game.WaitUntil([&] { return pendulum.position().y < -2.9f; }, 2));
  game.Wait(5);
  EXPECT_NEAR(weight.position().y, -2, 0.05f);
  EXPECT_NEAR(Distance(pendulum.position(), post.position()), 3, 0.05f);
  post.object().Destroy();
  game.Wait(3);
  EXPECT_LT(pendulum.position().y, -10);
}

}  // namespace
}  // namespace tumble
