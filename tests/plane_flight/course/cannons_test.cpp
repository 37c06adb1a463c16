/*
 * Tests cannon balls and the two controllers that fire them. `Range` gives an otherwise empty
 * scene, shot templates that count themselves in `shotsMade` and leave a named effect where they
 * end, and helpers for plane parts, cannons and muzzles. The projectile tests follow one ball
 * frame by frame and compare its path with the arc's formula. The controller tests move parts into
 * a trigger or call the fire methods, then compare the count and the places of the effects.
 */
#include "plane_flight/course/cannons.h"

#include "plane_build/parts.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "support/test_game.h"

namespace tumble::plane_flight {
namespace {

constexpr Vec3 kMuzzle{100, 90, 0};
constexpr Vec3 kAcross{-1, 0, 0};  // from the right wall to the left

/// Open air over the canyon floor, with cannon balls to fire and the ends of their runs to watch.
struct Range {
  Range() : game([](Scene&) {}) {}

  /// A shot that counts itself and leaves a "Boom" where it ends.
  Template Shot(std::function<void(CannonProjectile&)> tune = {}) {
    // The template keeps `this` to count its shots, so it must not be used after its `Range` is
    // gone. `tune` runs last and can override the mask and the effect set before it.
    return {"Shot", [this, tune](Object& root) {
              ++shotsMade;
              root.SetLayer(plane_build::layers::Map());
              root.Add<SphereCollider>(2.0f);
              auto& shot = root.Add<CannonProjectile>();
              shot.hitMask = plane_build::layers::Part();
              shot.impactFx = {"Boom", [](Object&) {}};
              if (tune) tune(shot);
            }};
  }

  /// Fires one shot and follows it each frame until it ends: where it was, and where it ended.
  struct Flight {
    std::vector<Vec3> path;
    Ref<Object> boom;
    int frames = 0;
  };
  Flight Follow(const Template& shot, Vec3 from, Vec3 direction, float range, float height = 8, float speed = 25) {
    // The ref turns false once the ball is destroyed, and that ends the loop below. The cap of
    // 1000 frames keeps a ball that never ends from hanging the test; `boom` is then empty.
    const Ref<Object> ball = Spawn(shot, {.position = from});
    ball->Get<CannonProjectile>()->SetupBallistic(from, direction, range, height, speed);
    Flight flight;
    while (ball && flight.frames < 1000) {
      game.Frames(1);
      ++flight.frames;
      // Checked again after the step, because the ball may have ended in it; the end itself is
      // read from the effect, not the path.
      if (ball) flight.path.push_back(ball->transform().position());
    }
    flight.boom = Scene::Active().FindNamed("Boom(Clone)");
    return flight;
  }

  /// A plane part, tagged as the builder tags it, on a body so that triggers notice it.
  Object& AddPart(std::string_view tag = plane_build::tags::kPart, Vec3 at = {0, 90, -400}) {
    Object& part = Scene::Active().Add("Part", at);
    part.tag = tag;
    part.SetLayer(plane_build::layers::Part());
    // Kinematic, so it neither falls nor drifts and enters a trigger only when the test moves it.
    part.Add<Body>().SetKinematic(true);
    part.Add<BoxCollider>(Vec3(2));
    return part;
  }

  /// A cannon on the canyon's wall, firing across, with its trigger 250 m before it.
  template <class T>
  T& AddCannon() {
    Object& tower = Scene::Active().Add("Tower", kMuzzle);
    // With the tower at (100, 90, 0) the trigger is centred at (0, 125, -250) and spans z -260 to
    // -240. Parts parked at z -400 are well outside, and those moved to -250 or -245 are inside.
    tower.Add<BoxCollider>(Vec3(220, 250, 20), Vec3(-100, 35, -250)).SetTrigger(true);
    return tower.Add<T>();
  }
  Ref<Object> Muzzle(Vec3 at = kMuzzle, Vec3 facing = kAcross) {
    Object& muzzle = Scene::Active().Add("Muzzle", at);
    muzzle.transform().SetRotation(LookRotation(facing));
    return muzzle;
  }

  int shotsMade = 0;
  support::TestGame game;
};

TEST(CannonProjectile, FliesItsArcAndEndsAtTheEndOfItsRunFacingUp) {
  struct Case {
    const char* name;
    float arcSharpness = 1;
    bool heightByRange = false;
    float rangeMultiplier = 1;
    float landsAt = 30, peak = 8;
  };
  for (const Case each : {Case{.name = "defaults"}, Case{.name = "sharper", .arcSharpness = 2},
                          Case{.name = "height by range", .heightByRange = true, .peak = 6},
                          Case{.name = "doubled range", .rangeMultiplier = 2, .landsAt = 60}}) {
    SCOPED_TRACE(each.name);
    Range range;
    // The direction is three units long on purpose: the run must still be 30 m, so only its
    // heading may count.
    const Range::Flight flight = range.Follow(range.Shot([each](CannonProjectile& shot) {
      shot.arcSharpness = each.arcSharpness;
      shot.heightByRange = each.heightByRange;
      shot.rangeMultiplier = each.rangeMultiplier;
    }),
                                              kMuzzle, {-3, 0, 0}, 30);

    // Every point on the way lies on the profile: 4 u (1 - u), raised to the sharpness.
    for (const Vec3 point : flight.path) {
      // The share of the run covered so far. At 7.5 m of 30, u is 0.25 and 4 u (1 - u) is 0.75, so
      // a peak of 8 gives a height of 6, or 4.5 at sharpness 2.
      const float u = (kMuzzle.x - point.x) / each.landsAt;
      EXPECT_NEAR(point.y - kMuzzle.y, each.peak * std::pow(4 * u * (1 - u), each.arcSharpness), 0.001f);
      EXPECT_EQ(point.z, 0);
    }
    // 30 m take 1.2 s and the doubled 60 m take 2.4 s, give or take one frame.
    EXPECT_NEAR(flight.frames, range.game.FramesIn(each.landsAt / 25), 1) << "25 m/s along the ground";
    ASSERT_TRUE(flight.boom);
    EXPECT_LT(Distance(flight.boom->transform().position(), kMuzzle + Vec3(-each.landsAt, 0, 0)), 0.001f);
    EXPECT_LT(Distance(flight.boom->transform().forward(), kUp), 0.001f);
  }
}

TEST(CannonProjectile, StopsAtAPartOfThePlaneButNotAtWhatItCannotHit) {
  Range range;
  // The part is 2 m wide and centred 15 m out, so its near face is at 14 m. The arc is about 7.96
  // m up there, within the face's 7 to 9 m.
  range.AddPart(plane_build::tags::kPart, kMuzzle + Vec3(-15, 8, 0));
  // The arc passes through both obstacles, at about 6.3 m in the cloud and 4.4 m in the rock. The
  // cloud has the right layer but is a trigger; the rock is solid but on a layer outside the mask.
  Object& cloud = Scene::Active().Add("Cloud", kMuzzle + Vec3(-8, 7, 0));
  cloud.Add<BoxCollider>(Vec3(4)).SetTrigger(true);
  cloud.SetLayer(plane_build::layers::Part());
  Scene::Active().Add("Rock", kMuzzle + Vec3(-5, 5, 0)).Add<BoxCollider>(Vec3(3));  // "Default"

  const Range::Flight flight = range.Follow(range.Shot(), kMuzzle, kAcross, 30);
  ASSERT_TRUE(flight.boom);
  const Vec3 boom = flight.boom->transform().position();
  EXPECT_NEAR(boom.x, kMuzzle.x - 14, 0.05f) << "on the wing's near face, at the top of the arc";
  // The effect faces out of the surface that was hit, back towards the muzzle, where a run that
  // ends in open air faces it up.
  EXPECT_LT(Distance(flight.boom->transform().forward(), kRight), 0.01f);
  EXPECT_LT(flight.frames, range.game.FramesIn(0.6f));
}

TEST(CannonController, APlanePartInItsTriggerStartsOneLoopOfShots) {
  Range range;
  auto& cannon = range.AddCannon<CannonController>();
  cannon.muzzle = range.Muzzle();
  cannon.projectilePrefab = range.Shot();
  cannon.muzzleFx = {"Flash", [](Object&) {}};
  // On the same layer as the other parts, so only its tag sets it apart.
  Object& seat = range.AddPart(plane_build::tags::kSeat);
  Object& wing = range.AddPart();
  Object& tail = range.AddPart();
  range.game.Frames(2);

  seat.transform().SetPosition({0, 90, -250});
  range.game.Wait(2);
  EXPECT_EQ(range.shotsMade, 0) << "only parts tagged \"Part\" wake it";

  wing.transform().SetPosition({0, 90, -250});
  range.game.Frames(2);
  EXPECT_EQ(range.shotsMade, 1) << "the first shot at once";
  const Ref<Object> flash = Scene::Active().FindNamed("Flash(Clone)");
  ASSERT_TRUE(flash);
  EXPECT_EQ(flash->transform().position(), kMuzzle);

  tail.transform().SetPosition({0, 90, -245});
  // Shots fall at 0, 1.5 and 3 s, which makes three. A second loop started by the tail would have
  // added more.
  range.game.Wait(3.1f);
  EXPECT_EQ(range.shotsMade, 3) << "then one every 1.5 s, however many parts come";

  wing.transform().SetPosition({0, 90, -400});
  range.game.Wait(1.5f);
  EXPECT_EQ(range.shotsMade, 4) << "it fires on when the plane has gone";

  cannon.StopAutoFire();
  range.game.Wait(3);
  EXPECT_EQ(range.shotsMade, 4);
  cannon.StartAutoFire();
  // The second call must not add a loop: one frame later the count has risen by one, not two.
  cannon.StartAutoFire();
  range.game.Frames(1);
  EXPECT_EQ(range.shotsMade, 5);
}

TEST(CannonController, NeedsItsMuzzleAndShotAndWaitsForTheCallWithoutItsTrigger) {
  Range range;
  auto& cannon = range.AddCannon<CannonController>();
  cannon.startOnTrigger = false;
  cannon.projectilePrefab = range.Shot();
  range.AddPart().transform().SetPosition({0, 90, -250});
  range.game.Wait(2);
  EXPECT_EQ(range.shotsMade, 0);

  cannon.FireOnce();
  EXPECT_EQ(range.shotsMade, 0) << "no muzzle";
  cannon.muzzle = range.Muzzle();
  cannon.FireOnce();
  EXPECT_EQ(range.shotsMade, 1);

  // This template has no `CannonProjectile`, so nothing moves it or ends it, and it does not add
  // to `shotsMade`.
  cannon.projectilePrefab = {"Dud", [](Object&) {}};
  cannon.FireOnce();
  range.game.Wait(3);
  const Ref<Object> dud = Scene::Active().FindNamed("Dud(Clone)");
  ASSERT_TRUE(dud) << "a shot that cannot fly stays";
  EXPECT_EQ(dud->transform().position(), kMuzzle);
}

TEST(MultiCannonController, AimsEachMuzzleAlongTheGroundAtItsPoint) {
  Range range;
  auto& fortress = range.AddCannon<MultiCannonController>();
  fortress.defaultProjectilePrefab = range.Shot();
  fortress.startOnTrigger = false;
  // Muzzles, aim points and shot templates are matched by index, so the empty slot holds its place
  // and the later muzzles keep theirs.
  fortress.muzzles = {range.Muzzle(kMuzzle), nullptr, range.Muzzle(kMuzzle + Vec3(0, 0, 20)),
                      range.Muzzle(kMuzzle + Vec3(0, 0, 40))};
  // Setting index 3 first makes the list grow to four entries, and the call with -1 below must
  // leave that size as it is.
  fortress.SetTargetForCannon(3, Scene::Active().Add("Low", kMuzzle + Vec3(-30, -20, 80)));
  // Only 0.005 m away along the ground, too little to give a heading, so the muzzle falls back on
  // its forward axis.
  fortress.SetTargetForCannon(2, Scene::Active().Add("Above", kMuzzle + Vec3(0.005f, 30, 20)));
  fortress.SetTargetForCannon(-1, nullptr);
  ASSERT_EQ(fortress.targetPoints.size(), 4u);
  // The three empty templates fall back on the default shot; the fourth leaves an effect of
  // another name, so its end can be told from the others.
  fortress.projectilePrefabs = {{}, {}, {}, range.Shot([](CannonProjectile& shot) {
                                  shot.impactFx = {"Lob", [](Object&) {}};
                                })};

  fortress.FireAllOnce();
  fortress.FireIndex(7);
  EXPECT_EQ(range.shotsMade, 3) << "the empty slot and the index past the end fire nothing";
  // Time enough for the two 30 m runs. The last shot's aim point is 30 m across and 40 m along, a
  // run of 50 m, so it gets a further wait below.
  range.game.Wait(1.5f);
  std::vector<Vec3> ends;
  for (const Object* root : Scene::Active().roots()) {
    if (root->name == "Boom(Clone)") ends.push_back(root->transform().position());
  }
  ASSERT_EQ(ends.size(), 2u);
  // The comparison relies on the roots listing the first muzzle's effect before the third's.
  EXPECT_LT(Distance(ends[0], kMuzzle + Vec3(-30, 0, 0)), 0.001f) << "no aim point: its forward axis, 30 m";
  EXPECT_LT(Distance(ends[1], kMuzzle + Vec3(-30, 0, 20)), 0.001f) << "an aim point above: the same";

  range.game.Wait(2.2f);
  const Ref<Object> lob = Scene::Active().FindNamed("Lob(Clone)");
  ASSERT_TRUE(lob) << "the last muzzle's own shot";
  EXPECT_LT(Distance(lob->transform().position(), kMuzzle + Vec3(-30, 0, 80)), 0.001f)
      << "at its aim point's place along the ground, at the muzzle's height";
}

}  // namespace
}  // namespace tumble::plane_flight
