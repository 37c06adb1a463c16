/*
 * Plays the slingshot stage with real mouse events: tie the plane, drag it back, let go, and look
 * at the boost, the ropes and the flight that follows. The Slingshot fixture wires poles, aim,
 * camera pose and power slider into an Airfield, and its helpers go in the order Start, Drag,
 * Release. Start has to come first because Drag turns ground points into screen points through the
 * stage's camera. The pull that results decides the boost's speed and duration, and so how far the
 * plane gets.
 */
#include "plane_flight/launch/slingshot.h"

#include "plane_flight/airfield.h"
#include "plane_flight/launch/slingshot_upgrades.h"
#include "platform/effects/ribbons.h"
#include "platform/input/input.h"
#include "platform/physics/joints.h"

namespace tumble::plane_flight {
namespace {

using testing::Airfield;

/// The airfield with the slingshot as the flight scene sets it up: poles either side of the takeoff point, the
/// camera's pose above and behind, and, when a level is given, the upgrade card that raises it.
struct Slingshot {
  static constexpr Vec3 kRest = Airfield::kTakeoff;

  explicit Slingshot(std::optional<int> level = std::nullopt, std::function<void(Airfield&, Scene&)> course = {})
      : field([this, level, course](Airfield& airfield, Scene& scene) {
          Object& slingshotObject = scene.Add("Slingshot");
          sling = slingshotObject.Add<SlingshotController>();
          sling->flightController = airfield.flight;
          airfield.flight->slingshotController = sling;
          // Builds both poles in one pass, 13 m to either side. A tie sits 6 m up a pole of height
          // 90, so the ropes start at height 96, which the tests compare against.
          for (auto [pole, point, x] : {std::tuple(&sling->leftPole, &sling->leftPoleAttachmentPoint, -13.0f),
                                        std::tuple(&sling->rightPole, &sling->rightPoleAttachmentPoint, 13.0f)}) {
            Object& post = scene.Add(x < 0 ? "LeftPole" : "RightPole", {x, 90, 36});
            *pole = post;
            *point = post.AddChild("Tie", {0, 6, 0});
          }
          sling->rotationTargetPoint = scene.Add("Aim", {0, 92, 70});
          Object& pose = scene.Add("SlingshotCamera", {0, 114, 6});
          pose.transform().SetRotation(Euler(40, 0, 0));
          sling->slingshotCameraPosition = pose;
          sling->cameraTransitionDuration = 0.2f;
          sling->mobileUIRoot = airfield.hud->flightUI->AddChild("Controls");
          airfield.hud->slingshotPowerSlider = scene.Add("Power").Add<tumble::Slider>();
          // Hidden at first, so that a test can tell that the stage itself brings it up.
          airfield.hud->slingshotPowerSlider->object().SetActive(false);
          if (level) {
            // Stored before the card is added, so the level is already there when the card starts.
            Preferences::SetInt(SlingshotUpgradeSystem::kLevelKey, *level);
            upgrades = scene.Add("UpgradeCard").Add<SlingshotUpgradeSystem>();
            upgrades->slingshotController = sling;
            upgrades->moneyManager = airfield.wallet;
          }
          if (course) course(airfield, scene);
        }) {}

  /// Puts the plane on the slingshot and waits for the camera to settle.
  void Start() {
    field.flight->StartFlight();
    // Longer than the camera's 0.2 s transition; a drag worked out from a moving camera would end
    // at the wrong place on the ground.
    field.game.Wait(0.3f);
  }
  // Keeps the two screen coordinates and drops the depth, which a mouse position has no use for.
  Vec2 ScreenPoint(Vec3 world) const {
    const Vec3 point = field.camera->object().Get<Camera>()->ToScreen(world);
    return {point.x, point.y};
  }
  /// Presses on the plane, drags towards a point of the ground and holds there.
  void Drag(Vec3 to, float seconds = 1) {
    Input::Post(MouseMoveEvent{ScreenPoint(kRest), {}});
    Input::Post(MouseButtonEvent{MouseButton::Left, true});
    // The press has to be taken up on the plane before the pointer moves on, or the drag would not
    // begin there.
    field.game.Frames(2);
    Input::Post(MouseMoveEvent{ScreenPoint(to), {}});
    // The plane trails the pointer at 10 m/s, so a full pull of 5 m takes half a second and the
    // default of one second is ample.
    field.game.Wait(seconds);
  }
  void Release() {
    Input::Post(MouseButtonEvent{MouseButton::Left, false});
    field.game.Frames(3);
  }
  // Positive when the plane is behind its resting place, zero at rest.
  float PullBack() const { return kRest.z - sling->currentPullPosition.z; }
  float Power() const { return field.hud->slingshotPowerSlider->value(); }

  // Both references stand before the field on purpose: its constructor runs the callback that
  // fills them, and members declared later would be initialised afterwards and lose what was
  // stored.
  Ref<SlingshotController> sling;
  Ref<SlingshotUpgradeSystem> upgrades;
  Airfield field;
};

TEST(SlingshotController, HoldsThePlaneTiedUntilLetGoThenLaunchesItWithTheBoostOfAFullPull) {
  Slingshot sling;
  sling.Start();
  Airfield& field = sling.field;
  EXPECT_FALSE(field.flight->isFlying);
  EXPECT_TRUE(sling.sling->isSlingshotActive);
  EXPECT_TRUE(field.body->isKinematic());
  EXPECT_FALSE(field.walker->activeSelf());
  EXPECT_FALSE(sling.sling->mobileUIRoot->activeSelf());
  EXPECT_TRUE(field.hud->slingshotPowerSlider->object().activeSelf());
  EXPECT_EQ(sling.Power(), 0);
  EXPECT_EQ(field.plane->GetAll<SpringJoint>().size(), 2u);
  ASSERT_TRUE(sling.sling->leftRopeRenderer() && sling.sling->rightRopeRenderer());
  EXPECT_LT(Distance(sling.sling->leftRopeRenderer()->points[0], {-13, 96, 36}), 0.01f);
  // Finds the mesh whose centre lies farthest back, the place where the ropes are expected to be
  // tied.
  float rearmost = 1e9f;
  for (const auto& shell : field.plane->GetAllBelow<MeshRenderer>())
    rearmost = std::min(rearmost, shell->bounds().Center().z);
  EXPECT_FLOAT_EQ(sling.sling->planeAttachmentPoint.z, rearmost) << "tied at the back of the plane";
  EXPECT_TRUE(field.camera->isSlingshotActive);
  EXPECT_LT(Distance(field.camera->transform().position(), {0, 114, 6}), 0.01f);

  // The press that asked for the flight lets go on the slingshot, and must not launch it.
  Input::Post(MouseButtonEvent{MouseButton::Left, false});
  field.game.Frames(3);
  EXPECT_TRUE(sling.sling->isSlingshotActive);
  EXPECT_FALSE(field.flight->isFlying);

  // The target is 12 m behind the rest, yet the pull stops at 5 m, the full length without
  // upgrades.
  sling.Drag({0, 92, 20});
  EXPECT_NEAR(sling.PullBack(), 5, 1e-3f);
  EXPECT_NEAR(sling.Power(), 1, 1e-4f);
  EXPECT_LT(Distance(field.plane->transform().position(), sling.sling->currentPullPosition), 1e-3f);
  // The attachment point is stored in the plane's own space and turned into world space here, so
  // the rope's end has to follow both its moves and its turns.
  EXPECT_LT(Distance(sling.sling->rightRopeRenderer()->points[1],
                     field.plane->transform().ToWorld(sling.sling->planeAttachmentPointLocal)),
            1e-3f)
      << "the ropes follow the plane";

  sling.Release();
  EXPECT_TRUE(field.flight->isFlying);
  EXPECT_FALSE(field.body->isKinematic());
  EXPECT_TRUE(field.plane->GetAll<SpringJoint>().empty());
  EXPECT_TRUE(sling.sling->leftRopeRenderer()) << "the ropes stay on the plane a while";
  EXPECT_TRUE(sling.sling->mobileUIRoot->activeSelf());
  EXPECT_FALSE(field.hud->slingshotPowerSlider->object().activeSelf());
  // A full pull gives 5 + 5 x 1 = 10 s of boost at 50 m/s; the next test shows how both shrink
  // with a shorter pull.
  EXPECT_FLOAT_EQ(field.mover->slingshotBoostDuration, 10);
  EXPECT_NEAR(Length(field.mover->slingshotBoostVel), 50, 1e-3f);
  EXPECT_FLOAT_EQ(field.mover->slingshotBoostDecay, 0.7f);
  field.game.Wait(1);
  EXPECT_FALSE(field.camera->isSlingshotActive) << "back behind the plane";
  EXPECT_GT(field.Z(), Slingshot::kRest.z) << "and away";

  const auto whole = field.Parts();
  field.CrashAndReturn();
  EXPECT_EQ(field.Parts(), whole);
  EXPECT_TRUE(field.walker->activeSelf());
  sling.Start();
  EXPECT_TRUE(sling.sling->isSlingshotActive) << "and on the slingshot again";
  EXPECT_LT(Distance(field.plane->transform().position(), Slingshot::kRest), 0.01f);
}

// Forward pulls are held at the rest and sideways ones at 2 m. Power is the length of the held
// pull over 5 m, capped at 1, so a sideways pull counts too.
TEST(SlingshotController, APullIsHeldBehindTheRestAndWithinItsSidesAndCountsItsWholeLength) {
  struct Case {
    const char* name;
    Vec3 to;
    float back, side, ratio;
  };
  // The rest is at z 32. Far aside is cut from 12 m to 2, which gives 2 / 5 = 0.4. The last case
  // is 4.8 m back and 2 m aside, a length of 5.2 m, and so reaches the cap.
  const Case cases[] = {
      {"ahead", {0, 92, 45}, 0, 0, 0},
      {"far aside", {12, 92, 32}, 0, 2, 0.4f},
      {"half back", {0, 92, 29.5f}, 2.5f, 0, 0.5f},
      {"aside and back past the full pull", {4, 92, 27.2f}, 4.8f, 2, 1},
  };
  for (const Case& pull : cases) {
    SCOPED_TRACE(pull.name);
    Slingshot sling;
    sling.Start();
    sling.Drag(pull.to);
    EXPECT_NEAR(sling.PullBack(), pull.back, 1e-3f);
    EXPECT_NEAR(sling.sling->currentPullPosition.x, pull.side, 1e-3f);
    EXPECT_NEAR(sling.sling->currentPullPosition.y, 92, 1e-3f);
    EXPECT_NEAR(sling.Power(), pull.ratio, 1e-3f);
    sling.Release();
    EXPECT_TRUE(sling.field.flight->isFlying);
    if (pull.ratio == 0) {
      EXPECT_FALSE(sling.field.mover->IsSlingshotBoostActive()) << "no pull, no boost";
    } else {
      // Speed grows from nothing and duration from 5 s: the pull of 0.4 gives 20 m/s for 7 s, the
      // half pull 25 m/s for 7.5 s.
      EXPECT_NEAR(Length(sling.field.mover->slingshotBoostVel), 50 * pull.ratio, 1e-2f);
      EXPECT_NEAR(sling.field.mover->slingshotBoostDuration, 5 + 5 * pull.ratio, 1e-3f);
    }
  }
}

TEST(SlingshotController, ThePlaneFollowsAFastFingerAndTurnsNoFasterThanItsSpeeds) {
  Slingshot sling;
  sling.Start();
  // Moves the aim out to the side, so that the plane has to turn by about 85 degrees from the full
  // pull to face it.
  sling.sling->rotationTargetPoint->transform().SetPosition({60, 92, 32});
  sling.Drag({0, 92, 0}, 0.2f);
  // In 0.2 s the plane may come 2 m, with 0.25 m to spare for the frames around the wait; the turn
  // is bounded likewise at 18 + 4 degrees.
  EXPECT_LE(sling.PullBack(), 10 * 0.2f + 0.25f) << "10 m/s behind the finger";
  EXPECT_GT(sling.PullBack(), 1);
  const float turned = std::abs(EulerAngles(sling.field.plane->transform().rotation()).y);
  EXPECT_LE(turned, 90 * 0.2f + 4) << "90 degrees a second";
  EXPECT_GT(turned, 5);
  sling.field.game.Wait(1.5f);
  EXPECT_NEAR(sling.PullBack(), 5, 1e-3f);
  const Vec3 nose = sling.field.plane->transform().rotation() * kForward;
  EXPECT_GT(Dot(nose, Normalized(Vec3(60, 92, 32) - sling.sling->currentPullPosition)), 0.999f)
      << "facing the aim at last";
}

TEST(SlingshotController, ANewStageClearsWhatTheLastOneTiedToThePlane) {
  Slingshot sling;
  sling.Start();
  Object& plane = *sling.field.plane;
  // Stands in for leftovers of an earlier stage: a rope by name and a third spring. Without
  // clearing, the counts below would be two ropes and three joints.
  plane.AddChild("LeftRope");
  plane.Add<SpringJoint>();
  sling.sling->StartSlingshotStage();
  // Gives removals that take effect later a frame to happen before anything is counted.
  sling.field.game.Frames(1);
  EXPECT_EQ(std::ranges::count(plane.children(), "LeftRope", &Object::name), 1);
  EXPECT_EQ(std::ranges::count(plane.children(), "RightRope", &Object::name), 1);
  EXPECT_EQ(plane.GetAll<SpringJoint>().size(), 2u);
  EXPECT_TRUE(sling.sling->IsRunning());

  sling.sling->Destroy();
  sling.field.game.Frames(2);
  EXPECT_EQ(std::ranges::count(plane.children(), "LeftRope", &Object::name), 0) << "gone with the slingshot";
  EXPECT_TRUE(plane.GetAll<SpringJoint>().empty());
}

TEST(SlingshotController, TheRopesLetGoTenMetresOutThenHangSwingingAndVanish) {
  Slingshot sling;
  sling.Start();
  sling.Drag({0, 92, 20});
  sling.Release();
  ASSERT_TRUE(sling.field.game.WaitUntil([&] { return sling.sling->ropesDetachedFromPlane; }, 3));
  EXPECT_NEAR(Distance(sling.field.plane->transform().position(), Slingshot::kRest), 10, 2);
  const Ref<TaperedLine> rope = sling.sling->leftRopeRenderer();
  ASSERT_TRUE(rope);
  sling.field.game.Frames(2);
  EXPECT_LT(Distance(rope->points[0], {-13, 96, 36}), 0.01f);
  // The free end hangs 2 m below the tie and swings by up to half a metre.
  EXPECT_NEAR(rope->points[0].y - rope->points[1].y, 2, 0.5f + 1e-3f);
  EXPECT_FLOAT_EQ(rope->points[1].x, -13);
  // The two waits stand on either side of the five seconds the ropes are left to swing: still
  // there after 4.5 s, gone after 5.2 s.
  sling.field.game.Wait(4.5f);
  EXPECT_TRUE(sling.sling->leftRopeRenderer()) << "still swinging";
  sling.field.game.Wait(0.7f);
  EXPECT_FALSE(sling.sling->leftRopeRenderer());
  EXPECT_FALSE(sling.sling->rightRopeRenderer());
  EXPECT_EQ(std::ranges::count(sling.field.plane->children(), "LeftRope", &Object::name), 0);
  EXPECT_FALSE(sling.sling->IsRunning());
}

// One missing pole is enough: the stage is skipped and the flight begins within the same call.
TEST(SlingshotController, WithoutPolesThePlaneTakesOffAtOnce) {
  Slingshot sling;
  sling.sling->leftPole = nullptr;
  sling.field.flight->StartFlight();
  EXPECT_TRUE(sling.field.flight->isFlying);
  EXPECT_FALSE(sling.sling->isSlingshotActive);
  EXPECT_FALSE(sling.field.walker->activeSelf());
}

TEST(SlingshotController, ALongerPullAndAHigherLevelEachLengthenAFlight) {
  struct Flight {
    int level;
    float back;
  };
  std::vector<float> flown;
  // The three flights are a mere press without a pull, a full pull at level 0, and a 10 m pull at
  // level 10, where the upgrade allows a longer one.
  for (const Flight& each : {Flight{0, 0}, Flight{0, 5}, Flight{10, 10}}) {
    Slingshot sling(each.level, [](Airfield&, Scene& scene) { Airfield::Floor(scene); });
    sling.Start();
    // Held for 1.5 s because the longest pull needs a full second at 10 m/s.
    sling.Drag(Slingshot::kRest - Vec3(0, 0, each.back), 1.5f);
    sling.Release();
    ASSERT_TRUE(sling.field.game.WaitUntil([&] { return sling.field.flight->HasCrashed(); }, 400)) << each.level;
    flown.push_back(sling.field.flight->distanceFlown);
  }
  EXPECT_GT(flown[1], flown[0] + 300) << "a full pull";
  EXPECT_GT(flown[2], flown[1] + 150) << "ten levels up";
}

}  // namespace
}  // namespace tumble::plane_flight
