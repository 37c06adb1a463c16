/*
 * Flies whole planes through the simulated game and checks phase, parts, coins, preferences and
 * leftovers at each stage. A test builds its own Airfield, whose callback furnishes the scene,
 * then drives the controller: StartFlight, a crash or a ReturnToBuild, then WaitForReturn. Game
 * time moves through the Wait, Frames and WaitUntil calls, so what stands between two of them
 * happens within one frame. Reference values such as the part list or the coin balance have to be
 * read before the launch, because flying changes them. The later tests measure how far different
 * planes get and what a cannon ball does to one.
 */
#include "plane_flight/flight_controller.h"

#include <limits>

#include "plane_flight/airfield.h"
#include "plane_flight/course/cannons.h"
#include "plane_flight/course/map_streamer.h"

namespace tumble::plane_flight {
namespace {

using testing::Airfield;

// Looks at direct children alone, so a part that has broken off and left the plane drops out of
// the count, and so does a child without a PlacedPart component, such as a preview.
int PartsOn(const Object& plane) {
  return static_cast<int>(std::ranges::count_if(
      plane.children(), [](const Object* child) { return static_cast<bool>(child->Get<plane_build::PlacedPart>()); }));
}

// One flight through the whole cycle: launch, a lost part, the crash, the payout, and the return
// to the platform. The last argument of Wall tells the two obstacles apart: the plane flies on
// past the Fence, built with false, and crashes at the Cliff, built with true.
TEST(FlightController, FliesThroughAFenceLosingItsNoseCrashesAtACliffBanksAndComesBackWhole) {
  Ref<MapStreamer> course;
  Airfield field([&](Airfield& airfield, Scene& scene) {
    Airfield::Wall(scene, "Fence", 80, 84, false);
    Airfield::Wall(scene, "Cliff", 220, 230, true);
    Airfield::Floor(scene);
    // The callback stores into a variable declared ahead of the field, so the reference it
    // captures is still valid when the field calls it, and the test can read the streamer
    // afterwards.
    course = scene.Add("Course").Add<MapStreamer>();
    // Every group needs something to spawn; one variant with an empty builder gives bare tiles
    // that can be counted but not hit.
    for (int i = 0; i < 5; ++i) course->groups[i].variants = {{fmt::format("Tile{}", i), [](Object&) {}}};
    airfield.flight->mapStreamer = course;
  });
  // Tiles are pooled, so a tile that was taken back may still exist; the filter on active objects
  // is what lets the count return to zero after the flight.
  const auto tilesOut = [] {
    return std::ranges::count_if(Scene::Active().FindAll<MapStreamer::PoolTag>(),
                                 [](const auto& tile) { return tile->object().IsActive(); });
  };
  // The field's own plane has five parts. The cube sits at z 4, in front of them, so it makes six
  // and is the first to meet the fence.
  field.Add(plane_build::parts::kCube, {0, 0, 4});
  const auto whole = field.Parts();
  ASSERT_EQ(whole.size(), 6u);
  // Read before the flight, so that the sum after the payout can be checked as this balance plus
  // the earnings.
  const int coins = field.wallet->Bucks;

  using enum FlightController::Phase;
  field.flight->Crash();
  EXPECT_EQ(field.flight->phase(), OnPlatform) << "no flight to end";
  field.flight->StartFlight();
  EXPECT_EQ(field.flight->phase(), Flying);
  EXPECT_TRUE(field.flight->isFlying);
  EXPECT_TRUE(field.flight->PlaneAway());
  EXPECT_FALSE(field.walker->activeSelf()) << "the walker is in the seat";
  EXPECT_LT(Distance(field.plane->transform().position(), Airfield::kTakeoff), 0.01f);
  // The launch hold lasts about half a second, so 0.4 s falls just inside it. The distance test
  // below shows the other side: 1.5 s after the launch the plane has covered about 20 m, one
  // second's worth.
  field.game.Wait(0.4f);
  EXPECT_LT(Distance(field.plane->transform().position(), Airfield::kTakeoff), 0.01f) << "hangs still at first";

  // Past 90 the plane has left the fence, which ends at 84, well behind. From the takeoff point at
  // z 32 that is 58 m, about 2.9 s at 20 m/s plus the hold, so 6 s leaves room.
  ASSERT_TRUE(field.game.WaitUntil([&] { return field.Z() > 90; }, 6)) << field.Z();
  EXPECT_TRUE(field.flight->isFlying) << "a lost part is no crash";
  EXPECT_EQ(course->plane, field.plane);
  EXPECT_GT(tilesOut(), 0) << "the course lies ahead";
  EXPECT_EQ(PartsOn(*field.plane), 5) << "the nose met the fence first and broke off";
  // The cube adds nothing to the speed, so losing it leaves the figure at 20; losing a propeller
  // would not.
  EXPECT_NEAR(field.stats->forwardSpeed, 20, 1e-4f);

  ASSERT_TRUE(field.game.WaitUntil([&] { return !field.flight->isFlying; }, 12)) << field.Z();
  EXPECT_EQ(field.flight->phase(), Crashed);
  // The cliff's face at 220 is 188 m from the takeoff point. The plane's origin stops a little
  // short of that because its front touches first, hence the lower bound of 180.
  EXPECT_GT(field.flight->distanceFlown, 180);
  EXPECT_LT(field.Z(), 221);
  // The panel opens after the scatter, so the part count and the texts below are read once it
  // shows and not at the moment of the crash.
  ASSERT_TRUE(field.game.WaitUntil([&] { return field.flight->CrushUi->activeSelf(); }, 4));
  EXPECT_EQ(PartsOn(*field.plane), 0) << "every part scattered";
  EXPECT_EQ(field.flight->crashDistanceText->text(), fmt::format("{} m", RoundToInt(field.flight->distanceFlown)));
  EXPECT_EQ(field.flight->crashRecordText->text(), field.flight->crashDistanceText->text())
      << "a first flight is a record";
  // Taken while the coins are still pending; AddMoneylazy moves them into the balance, and after
  // that this figure could no longer be compared.
  const int earned = field.wallet->GetPendingTotal();
  // One coin for each full 16 m, rounded down: 188 m would give 11.75 and so 11 coins.
  EXPECT_EQ(earned, FloorToInt(field.flight->distanceFlown / 16));
  EXPECT_EQ(field.flight->crashEarnedText->text(), std::to_string(earned));
  // The record keeps the exact distance, while the text on the panel shows it rounded to whole
  // metres.
  EXPECT_FLOAT_EQ(Preferences::GetFloat("Record"), field.flight->distanceFlown);

  field.flight->AddMoneylazy();
  // The payout is given a little over a second to reach the balance before it is compared.
  field.game.Wait(1.1f);
  EXPECT_EQ(field.wallet->Bucks, coins + earned);
  field.flight->ReturnToBuild();
  EXPECT_EQ(field.flight->phase(), Returning);
  EXPECT_TRUE(field.flight->PlaneAway());
  // A crash reported on the way back must change nothing: the plane is no longer flying, and
  // scattering it now would spoil the parts the return is restoring.
  field.flight->Crash();
  // If the wait times out, the printed flags show how far the return has got.
  ASSERT_TRUE(field.WaitForReturn()) << field.flight->PlaneAway() << field.hud->buildUI->activeSelf()
                                     << field.body->isKinematic() << field.record->isLoading;
  EXPECT_EQ(field.flight->phase(), OnPlatform);
  EXPECT_EQ(field.Parts(), whole) << "back on the platform, whole, though the course was touched on the way";
  // The live plane and the stored one are checked apart, since a whole plane on the platform could
  // still hide a damaged save.
  EXPECT_EQ(field.StoredParts(), whole);
  EXPECT_LT(Distance(field.plane->transform().position(), Airfield::kPlatform), 0.01f);
  EXPECT_TRUE(field.walker->activeSelf());
  EXPECT_FALSE(field.flight->CrushUi->activeSelf());
  EXPECT_EQ(tilesOut(), 0) << "and taken back";
}

}  // namespace
}  // namespace tumble::plane_flight

namespace tumble::plane_flight {
namespace {

using testing::Airfield;

// Saving is tried at three moments when the plane is not whole: mid-scatter, on a pause, and right
// after the return is asked for. At each of them the stored plane must stay the one from before
// the launch.
TEST(FlightController, NothingSavesThePlaneFromTheLaunchUntilItsReloadBegins) {
  Airfield field([](Airfield&, Scene& scene) { Airfield::Wall(scene, "Cliff", 60, 70, true); });
  const auto whole = field.StoredParts();
  field.flight->StartFlight();
  ASSERT_TRUE(field.game.WaitUntil([&] { return field.flight->HasCrashed(); }, 5));
  // Two frames into the scatter some parts are gone and some remain. The two checks that follow
  // pin down that state, for with none or all of the parts lost the save below would test
  // something else.
  field.game.Frames(2);
  ASSERT_GT(PartsOn(*field.plane), 0) << "still scattering";
  ASSERT_LT(PartsOn(*field.plane), static_cast<int>(whole.size()));
  field.record->Save();
  EXPECT_EQ(field.StoredParts(), whole) << "a save mid-scatter, as the shop's refill asks for, keeps the whole plane";
  field.game.Background(1);
  EXPECT_EQ(field.StoredParts(), whole) << "and so does a pause";
  field.game.WaitUntil([&] { return field.flight->CrushUi->activeSelf(); }, 5);
  field.flight->ReturnToBuild();
  // No frame runs between the request to return and this save, so it lands before the plane has
  // been reloaded.
  field.record->Save();
  EXPECT_EQ(field.StoredParts(), whole);
  ASSERT_TRUE(field.WaitForReturn());
  EXPECT_EQ(field.Parts(), whole);
}

TEST(FlightController, OnlyAFlightsFirstCrashScattersThePlane) {
  Airfield field;
  // Each scattered part spawns this effect, and instances carry the prefab's name with (Clone)
  // added, which is how the last line counts them.
  field.stats->statsConfig->crashEffect = {"Boom", [](Object&) {}};
  field.flight->Crash();
  field.game.Frames(2);
  EXPECT_EQ(PartsOn(*field.plane), 5) << "no flight, no crash";

  field.flight->StartFlight();
  field.game.Wait(1);
  field.flight->Crash();
  // One repeat comes in the same frame as the real crash and another half a second later, so both
  // an immediate and a late second call are covered.
  field.flight->Crash();
  field.game.Wait(0.5f);
  field.flight->Crash();
  field.game.Wait(0.5f);
  EXPECT_EQ(Airfield::Count("Boom(Clone)"), 5) << "one burst for each part, once";
}

TEST(FlightController, KnowsItsHeadingFromTheLaunchOnAndTheCameraFollowsIt) {
  Airfield field;
  // Turned before StartFlight, because the launch takes its heading from the takeoff point.
  field.flight->takeoffPoint->transform().SetRotation(Euler(0, 30, 0));
  field.flight->StartFlight();
  EXPECT_NEAR(field.yaw->CurrentYaw, 30, 1e-3f) << "before any steering";
  // The camera swings round gradually, so it gets four seconds before its angle is compared.
  field.game.Wait(4);
  EXPECT_NEAR(DeltaAngle(field.camera->yaw, 30), 0, 0.5f) << "behind the plane";
  // The camera looks down at the plane, so its forward vector is flattened to compare the heading
  // alone.
  EXPECT_NEAR(Angle(Flat(field.camera->transform().forward()), Euler(0, 30, 0) * kForward), 0, 0.5f);
  EXPECT_GT(field.camera->distance, field.camera->targetDistance) << "farther out in flight";
}

TEST(FlightController, ALastFlightsTurboNeverCutsTheNextOneShort) {
  Airfield field;
  field.Add(plane_build::parts::kTurbo, {0, 1, 0});
  // Long enough for the first boost still to be due when the second flight is under way; the
  // ASSERT_LT further down confirms that the overlap exists.
  field.flight->boostDuration = 8;
  field.flight->StartFlight();
  field.game.Wait(1);
  field.flight->ActivateBoost();
  const float firstEnds = Time::Now() + 8;
  EXPECT_EQ(field.flight->boostsAvailable, 0);
  EXPECT_EQ(field.flight->currentBoostMultiplier, 6) << "3, doubled for so few propellers";
  field.CrashAndReturn();
  field.flight->StartFlight();
  // The one turbo grants one boost, spent in the first flight; a new launch has to grant it again.
  EXPECT_EQ(field.flight->boostsAvailable, 1);
  field.game.Wait(0.5f);
  field.flight->ActivateBoost();
  const Ref<Object> flame = field.plane->GetBelow<EffectActivate>(Search::IncludeInactive)->effect;
  ASSERT_LT(Time::Now(), firstEnds);
  // Waits until half a second after the first boost would have run out. A timer left over from
  // that flight would by then have put the multiplier back to 1 and switched the flame off.
  field.game.WaitUntil([&] { return Time::Now() > firstEnds + 0.5f; }, 10);
  EXPECT_EQ(field.flight->currentBoostMultiplier, 6) << "the first flight's timer died with it";
  EXPECT_TRUE(flame->activeSelf());
  EXPECT_TRUE(field.game.WaitUntil([&] { return field.flight->currentBoostMultiplier == 1; }, 8));
  EXPECT_FALSE(flame->activeSelf());
}

// A preview has a part's name but no PlacedPart. Counting by name would give one turbo and two
// propellers here instead of none and one.
TEST(FlightController, CountsOnlyPlacedPartsAndNotThePreviewOnItsWayOut) {
  Airfield field;
  for (const std::string_view key : {plane_build::parts::kTurbo, plane_build::parts::kPropeller1}) {
    Object& preview = field.plane->AddChild(fmt::format("{}(Clone)", key));
    preview.tag = plane_build::tags::kPreview;
    // Destroy takes effect later, not at once, so the previews are still children of the plane
    // when StartFlight counts in this same frame.
    preview.Destroy();
  }
  field.flight->StartFlight();
  EXPECT_EQ(field.flight->turboCount, 0);
  EXPECT_EQ(field.flight->boostsAvailable, 0);
  EXPECT_EQ(field.flight->CountPropeller1, 1);
  EXPECT_EQ(field.flight->propellerCount(), 1);
}

// The distance is checked twice: closely against the plane's position, which proves the starting
// point, and loosely against time and speed, which allows for the length of the launch hold.
TEST(FlightController, CountsOnlyTheMetresFlownFromTheTakeoffPoint) {
  Airfield field;
  field.flight->StartFlight();
  field.game.Wait(1.5f);
  EXPECT_NEAR(field.flight->distanceFlown, field.Z() - Airfield::kTakeoff.z, 0.01f);
  EXPECT_NEAR(field.flight->distanceFlown, 20, 1) << "a second at 20 m/s";
}

TEST(FlightController, ThePlaneIsUntouchableForItsFirstSecondAndAHalfOnEveryFlight) {
  Airfield field;
  field.flight->StartFlight();
  field.game.Wait(2);
  field.CrashAndReturn();
  // The router from the first flight is still on the plane, so the second launch meets an existing
  // one and has to begin the grace period anew.
  ASSERT_TRUE(field.plane->Get<PlaneCollisionRouter>()) << "left from the first flight";

  field.flight->StartFlight();
  // Finds the foremost edge of the plane, starting from a value far behind any collider, so that
  // the wall can stand one centimetre ahead and be touched as soon as the plane moves.
  float front = -1e9f;
  for (const auto& collider : field.plane->GetAllBelow<Collider>()) front = std::max(front, collider->bounds().max.z);
  Airfield::Wall(Scene::Active(), "Wall", front + 0.01f, front + 4, false);
  // 1.4 s is just inside the period of 1.5 s and the further half second leads just past it, so
  // the two checks stand on either side of its end.
  field.game.Wait(1.4f);
  EXPECT_EQ(PartsOn(*field.plane), 5);
  EXPECT_TRUE(field.flight->isFlying);
  field.game.Wait(0.5f);
  EXPECT_LT(PartsOn(*field.plane), 5) << "then a touch costs a part";
}

TEST(CrashTriggerPlayer, APartThatHasLeftItsPlaneCrashesNothing) {
  Airfield field([](Airfield&, Scene& scene) { Airfield::Floor(scene); });
  field.flight->StartFlight();
  field.game.Wait(1);
  // Built like a part that has broken off: collider, body and collision handler, but no plane as
  // its parent. It starts at height 2 and falls into the volume below while the real plane is
  // still up.
  Object& loose = Scene::Active().Add("Rocket", {0, 2, 0});
  loose.Add<BoxCollider>();
  loose.Add<Body>();
  loose.Add<PartCollisionHandler>();
  field.game.Wait(1);
  EXPECT_LT(loose.transform().position().y, 0) << "it fell into the crash volume";
  EXPECT_TRUE(field.flight->isFlying);
}

TEST(CrashTriggerPlayer, APlaneThatFallsBelowTheCourseCrashes) {
  Airfield field([](Airfield&, Scene& scene) { Airfield::Floor(scene); });
  field.flight->StartFlight();
  field.game.Wait(1);
  // Puts the plane straight below the course, where otherwise it would have to fly until its fuel
  // is gone.
  field.body->MoveTo({0, -5, 60});
  field.game.Wait(1);
  EXPECT_TRUE(field.flight->HasCrashed());
}

}  // namespace
}  // namespace tumble::plane_flight

namespace tumble::plane_flight {
namespace {

// Inactive objects are included, so something merely switched off after a flight still shows up as
// a leftover.
int ObjectsInScene() {
  int count = 0;
  Scene::Active().Visit(Search::IncludeInactive, [&](Object&) { return ++count, true; });
  return count;
}

TEST(FlightController, FlightAfterFlightLeavesThePlaneAndTheSceneAsTheyWere) {
  testing::Airfield field([](testing::Airfield&, Scene& scene) {
    testing::Airfield::Wall(scene, "Fence", 70, 74, false);
    testing::Airfield::Wall(scene, "Cliff", 120, 130, true);
  });
  const auto whole = field.Parts();
  // Taken before the first launch, so even a single object left behind by one flight fails the
  // comparison in that round.
  const int objects = ObjectsInScene();
  for (int flight = 1; flight <= 5; ++flight) {
    field.flight->StartFlight();
    ASSERT_TRUE(field.game.WaitUntil([&] { return field.flight->CrushUi->activeSelf(); }, 12)) << flight;
    field.flight->ReturnToBuild();
    ASSERT_TRUE(field.WaitForReturn()) << flight;
    // Broken-off parts stay in the scene for about two seconds; the pause lets them vanish before
    // the objects are counted.
    field.game.Wait(2.5f);
    EXPECT_EQ(field.Parts(), whole) << flight;
    EXPECT_EQ(ObjectsInScene(), objects) << flight;
  }
  EXPECT_EQ(Preferences::GetInt("flightcounter"), 5);
  const auto events = field.game.Events();
  // Five flights must produce this event exactly once, so both a missing one and a repeated one
  // fail.
  EXPECT_EQ(std::ranges::count(events, support::AnalyticsEvent{"stage_start_build_plane", R"({ "stage_number": 5 })"}),
            1);
}

// Adding one to INT_MAX would overflow, so the count has to stay where it is. Every ordered
// comparison with NaN is false, so a plain test for a longer distance would never replace such a
// record.
TEST(FlightController, TheLaunchCountStopsAtItsLimitAndADamagedRecordCanBeBeaten) {
  testing::Airfield field(
      [](testing::Airfield&, Scene& scene) { testing::Airfield::Wall(scene, "Cliff", 120, 130, true); });
  Preferences::SetInt("flightcounter", INT_MAX);
  Preferences::SetFloat("Record", std::numeric_limits<float>::quiet_NaN());
  field.flight->StartFlight();
  ASSERT_TRUE(field.game.WaitUntil([&] { return field.flight->CrushUi->activeSelf(); }, 12));
  EXPECT_EQ(Preferences::GetInt("flightcounter"), INT_MAX);
  EXPECT_GT(Preferences::GetFloat("Record"), 0);
  EXPECT_TRUE(field.flight->isNewRecord);
}

TEST(FlightController, RefusesAPlaneWithoutASeatOrAPropellerAndStartsAfreshNextTime) {
  testing::Airfield field;
  // Strips every part whose name starts with the prefix and reports whether the launch was
  // refused. DestroyNow is needed because PrepareFlight runs straight afterwards. The losses add
  // up: the plane without a seat has no propeller either.
  const auto refused = [&](std::string_view without) {
    for (const Ref<Object>& part : field.plane->Children()) {
      if (part->name.starts_with(without)) part->DestroyNow();
    }
    return !field.flight->PrepareFlight() && !field.flight->isFlying;
  };
  EXPECT_TRUE(refused(plane_build::parts::kPropeller1));
  // The figure is counted anew at each attempt; one kept from before would still be 1.
  EXPECT_EQ(field.flight->CountPropeller1, 0);
  EXPECT_TRUE(refused(plane_build::parts::kSeat));
  EXPECT_TRUE(refused("K")) << "wings too";
  EXPECT_TRUE(refused("B"));
  EXPECT_FALSE(field.plane->GetBelow<plane_build::PlacedPart>(Search::IncludeInactive));
  field.flight->StartFlight();
  EXPECT_FALSE(field.flight->isFlying) << "an empty plane is not ready";
  EXPECT_EQ(field.flight->turboCount, 0);
}

}  // namespace
}  // namespace tumble::plane_flight

namespace tumble::plane_flight {
namespace {

// Ends a flight by ReturnToBuild without any crash, with one part already lost at the fence.
TEST(FlightController, AReturnInMidFlightBringsThePlaneBackWholeAndStill) {
  testing::Airfield field(
      [](testing::Airfield&, Scene& scene) { testing::Airfield::Wall(scene, "Fence", 80, 84, false); });
  const auto whole = field.Parts();
  field.flight->StartFlight();
  ASSERT_TRUE(field.game.WaitUntil([&] { return field.Z() > 90; }, 6));
  ASSERT_LT(PartsOn(*field.plane), static_cast<int>(whole.size())) << "it has lost a part";
  field.flight->AddMoneylazy();
  field.flight->ReturnToBuild();
  field.record->Save();
  EXPECT_EQ(field.StoredParts(), whole) << "nothing saved the damaged plane on its way back";
  ASSERT_TRUE(field.WaitForReturn());
  EXPECT_EQ(field.Parts(), whole);
  // Compared exactly after two seconds, so any speed or thrust left over from the flight would
  // show as a drift.
  const Vec3 home = field.plane->transform().position();
  field.game.Wait(2);
  EXPECT_EQ(field.plane->transform().position(), home);
  EXPECT_FALSE(field.flight->isFlying);
  EXPECT_GT(field.wallet->last_cash, 0) << "the coins of the way were banked";
}

}  // namespace
}  // namespace tumble::plane_flight

namespace tumble::plane_flight {
namespace {

// The three planes differ by one part at a time, and the field holds only the floor, so each
// flight ends when the plane has sunk into it.
TEST(FlightController, AnotherTankOrAnotherWingLengthensTheFlightUntilTheDryPlaneSinksBelowTheCourse) {
  enum class Plane { OneWing, TwoWings, TwoWingsAndATank };
  std::map<Plane, float> flown;
  for (const Plane plane : {Plane::OneWing, Plane::TwoWings, Plane::TwoWingsAndATank}) {
    testing::Airfield field([](testing::Airfield&, Scene& scene) { testing::Airfield::Floor(scene); });
    if (plane == Plane::OneWing) {
      // The list is kept in a variable because the iterator from find_if points into it and is
      // compared with its end.
      const auto children = field.plane->Children();
      const auto wing = std::ranges::find_if(
          children, [](const Ref<Object>& part) { return part->name.starts_with(plane_build::parts::kKrilo1); });
      ASSERT_NE(wing, children.end());
      (*wing)->DestroyNow();
    }
    // The second tank adds 40 fuel. At 1.8 a second that lasts about 22.2 s longer, which at 20
    // m/s makes about 444 m, checked below to within 30 m.
    if (plane == Plane::TwoWingsAndATank) {
      ASSERT_TRUE(field.Add(plane_build::parts::kBenzin1, {0, 0, 0}));
    }
    field.flight->StartFlight();
    // The limit is generous, as the plane first burns all its fuel and then glides down.
    ASSERT_TRUE(field.game.WaitUntil([&] { return field.flight->HasCrashed(); }, 400)) << static_cast<int>(plane);
    flown[plane] = field.flight->distanceFlown;
  }
  // 40 more fuel burn for 40 / 1.8 s more at 20 m/s.
  EXPECT_NEAR(flown[Plane::TwoWingsAndATank] - flown[Plane::TwoWings], 40 / 1.8f * 20, 30);
  // A wing slows the dry plane's fall, so that it glides on for longer before it sinks below the course.
  EXPECT_GT(flown[Plane::TwoWings], flown[Plane::OneWing] + 100);
}

}  // namespace
}  // namespace tumble::plane_flight

namespace tumble::plane_flight {
namespace {

TEST(FlightController, ACannonBallKnocksAPartOffAndItFallsAwayWhileThePlaneFliesOn) {
  constexpr float kCannonZ = 150;
  Ref<CannonController> cannon;
  testing::Airfield field([&](testing::Airfield&, Scene& scene) {
    testing::Airfield::Floor(scene);
    // Level with the plane, on the left wall, firing across.
    Object& gun = scene.Add("Cannon", {-100, testing::Airfield::kTakeoff.y + 0.5f, kCannonZ});
    cannon = gun.Add<CannonController>();
    cannon->muzzle = gun;
    gun.transform().SetRotation(LookRotation(kRight));
    cannon->projectilePrefab = {"Ball", [](Object& ball) {
                                  // The ball lies on the course's layer, which is what makes a
                                  // touch cost a part, and its own mask looks for parts.
                                  ball.SetLayer(plane_build::layers::Map());
                                  ball.Add<SphereCollider>(2.0f);
                                  ball.Add<CannonProjectile>().hitMask = plane_build::layers::Part();
                                }};
    cannon->rangeMeters = 200;
    // With no arc and a steady speed the ball's arrival can be worked out from distance over speed
    // alone.
    cannon->arcHeight = 0;
    cannon->horizontalSpeed = 45;
    cannon->startOnTrigger = false;
  });
  const size_t whole = field.Parts().size();
  field.flight->StartFlight();
  // Fired so that the ball crosses the plane's line as the plane gets there.
  const float lead = 100 / cannon->horizontalSpeed * field.stats->forwardSpeed;
  // The ball needs 100 / 45, about 2.2 s, to cross; the plane covers about 44.4 m in that time, so
  // the shot goes off near z 105.6.
  ASSERT_TRUE(field.game.WaitUntil([&] { return field.Z() > kCannonZ - lead; }, 12));
  cannon->FireOnce();
  ASSERT_TRUE(field.game.WaitUntil([&] { return PartsOn(*field.plane) < static_cast<int>(whole); }, 4))
      << "the ball missed: the plane is at " << field.Z();
  EXPECT_TRUE(field.flight->isFlying) << "a part is lost, the flight goes on";
  // Looks for a body that carries a placed part but no longer has the plane as its parent. An
  // empty result fails the check below with its own message.
  const Ref<Object> lost = [&]() -> Ref<Object> {
    for (const Ref<Body>& body : Scene::Active().FindAll<Body>()) {
      if (body->object().Get<plane_build::PlacedPart>() && body->object().parent() != field.plane)
        return body->object();
    }
    return nullptr;
  }();
  ASSERT_TRUE(lost) << "the part that broke off is a body of its own";
  const float height = lost->transform().position().y;
  field.game.Wait(1);
  // A Ref turns false once its object is destroyed. This is checked before the position is read,
  // since lost parts do vanish after a while.
  ASSERT_TRUE(lost) << "gone within a second";
  EXPECT_LT(lost->transform().position().y, height - 1) << "it falls away";
}

}  // namespace
}  // namespace tumble::plane_flight
