/*
 * Checks the parts that dress a plane in flight: the pilot's figure, propeller, balloons, turbo
 * flame and falling debris. Each test builds a small scene in a TestGame callback, keeps
 * references to what it made, and lets game time pass to see motion, hiding or removal. References
 * that outlive their objects test as false, which is how the tests notice that something has gone.
 * The tests share Preferences only for the skin in use; otherwise each scene stands alone.
 */
#include "plane_flight/plane/flight_props.h"
#include "plane_flight/plane/pilot_figure.h"
#include "plane_flight/plane/propeller_spinner.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/joints.h"
#include "platform/storage/preferences.h"
#include "shell/skins/map_skins.h"
#include "support/test_game.h"

namespace tumble::plane_flight {
namespace {

struct PilotFigure : ::testing::Test {
  // Stands before game, whose callback fills it during construction.
  Ref<PlayerMeshController> pilot;
  support::TestGame game{[this](Scene& scene) {
    Object& seat = scene.Add("Seat");
    pilot = seat.Add<PlayerMeshController>();
    for (int i = 0; i < 5; ++i) pilot->playerMeshes.emplace_back(seat.AddChild(fmt::format("Skin{}", i)));
  }};

  std::vector<bool> Shown() const {
    std::vector<bool> shown;
    // An empty entry counts as not shown, so the result keeps one value for each slot even where
    // there is no figure.
    for (const auto& figure : pilot->playerMeshes) shown.push_back(figure && figure->activeSelf());
    return shown;
  }
};

TEST_F(PilotFigure, WearsTheSkinInUse) {
  EXPECT_EQ(Shown(), std::vector(5, false)) << "hidden until a flight";
  struct Case {
    int lastSkin;
    size_t figures;
    bool isBot;
    std::vector<bool> shown;
  };
  // A skin number outside the figures is held to the nearest: 3 of 2 shows the last, -2 shows the
  // first. A bot wears the first whatever is saved.
  const Case cases[] = {
      {3, 5, false, {false, false, false, true, false}},
      {3, 2, false, {false, true}},
      {-2, 5, false, {true, false, false, false, false}},
      {3, 5, true, {true, false, false, false, false}},
  };
  for (const Case& flight : cases) {
    Preferences::SetInt(shell::kLastSkinKey, flight.lastSkin);
    // The cases run on one pilot, so order matters. Shrinking to 2 drops three figures, and
    // growing to 5 again adds empty entries in their place: after that only figures 0 and 1 can be
    // seen. A new case for a higher skin belongs before the shrinking one.
    pilot->playerMeshes.resize(flight.figures);
    pilot->isBot = flight.isBot;
    pilot->EnablePlayerMesh();
    EXPECT_EQ(Shown(), flight.shown) << flight.lastSkin << " of " << flight.figures;
    // Hides the figure again, so the next case starts with nobody shown.
    pilot->Explode();
    EXPECT_EQ(Shown(), std::vector(flight.figures, false));
  }
}

TEST_F(PilotFigure, AGapInTheFiguresShowsNobody) {
  Preferences::SetInt(shell::kLastSkinKey, 1);
  pilot->playerMeshes[1] = nullptr;
  // Shown beforehand to prove that the old figure is hidden even when the chosen slot is empty,
  // and that the first one does not step in for it.
  pilot->playerMeshes[0]->SetActive(true);
  pilot->EnablePlayerMesh();
  EXPECT_EQ(Shown(), (std::vector{false, false, false, false, false}));
}

TEST_F(PilotFigure, ScattersItsPiecesAndTakesThemAlongWhenItGoes) {
  Object& figure = pilot->object();
  std::vector<Ref<Object>> pieces;
  // The pieces stand at x -1, -0.5, 0 and 0.5. The outer two start 1.5 apart, so a larger distance
  // later means that they really flew.
  for (int i = 0; i < 4; ++i) pieces.emplace_back(figure.AddChild("Piece", {0.5f * static_cast<float>(i - 2), 1, 0}));
  // A copy, since the pilot's own list goes with the pilot and the figures must still be checked
  // afterwards.
  const std::vector<Ref<Object>> figures = pilot->playerMeshes;
  pilot->DetachAndExplode();
  EXPECT_FALSE(figure.parent());
  game.Frames();
  ASSERT_EQ(pilot->detachedObjects.size(), 9) << "the four pieces and the five figures";
  EXPECT_FALSE(pieces[0]->parent());
  game.Wait(1);
  EXPECT_GT(glm::distance(pieces[0]->transform().position(), pieces[3]->transform().position()), 1.5f) << "blown apart";
  // 5.5 s after the blast. Detached objects no longer go with their former parent, so each has to
  // be removed as well.
  game.Wait(4.5f);
  EXPECT_FALSE(pilot);
  for (const auto& piece : figures) EXPECT_FALSE(piece);
  for (const auto& piece : pieces) EXPECT_FALSE(piece);
}

TEST(PropellerSpinner, TurnsAboutItsOwnAxisOnlyInFlight) {
  Ref<RotateObject2> spinner;
  Ref<RotateObject2> unset;
  support::TestGame game([&](Scene& scene) {
    spinner = scene.Add("Propeller").Add<RotateObject2>();
    // The length of the axis does not matter: with 2 here the speed is still 100 degrees a second,
    // so 0.9 s makes 90 degrees.
    spinner->X = 2;
    spinner->Z = 0;
    unset = scene.Add("Fan").Add<RotateObject2>();
    unset->Z = 0;
  });
  game.Frames(10);
  EXPECT_EQ(spinner->transform().localRotation(), Quat()) << "still on the ground";
  EXPECT_EQ(unset->axis, Vec3(0, 0, 1)) << "no axis spins about forward";

  spinner->SetActiveDuringFlight(true);
  game.Wait(0.9f);
  // A turn about x carries the up vector through the y-z plane: its y is the cosine of the angle
  // and its x stays 0. The clamp below keeps rounding from handing acos a value beyond 1, which
  // would give NaN.
  const Vec3 turned = spinner->transform().localRotation() * Vec3(0, 1, 0);
  EXPECT_NEAR(glm::degrees(std::acos(glm::clamp(turned.y, -1.0f, 1.0f))), 90, 2) << "100 degrees a second about x";
  EXPECT_NEAR(turned.x, 0, 0.001f);
  spinner->SetActiveDuringFlight(false);
  const Quat stopped = spinner->transform().localRotation();
  game.Frames(5);
  EXPECT_EQ(spinner->transform().localRotation(), stopped);
}

/// Moves its object by a fixed velocity each frame.
struct Cruise : Component {
  Vec3 velocity{0, 0, 0};
  void OnFrame() override { transform().Move(velocity * Time::Delta()); }
};

TEST(BalloonController, LeansBackAgainstTheFlightHeldToItsLimitAndSwaysAtRest) {
  for (const float speed : {50.0f, 0.0f}) {
    Ref<BalloonController> balloon;
    Ref<Object> plane;
    support::TestGame game([&](Scene& scene) {
      plane = scene.Add("PlaneParent", {0, 100, 0});
      // The plane has no Body; its speed shows only in the way its transform moves from frame to
      // frame.
      plane->Add<Cruise>().velocity = {0, 0, speed};
      Object& pivot = plane->AddChild("Kompensator");
      Object& spawned = scene.Add("Balloon");
      balloon = spawned.Add<BalloonController>();
      balloon->stickRoot = spawned.AddChild("Stick");
      balloon->ovalRoot = balloon->stickRoot->AddChild("Oval");
      balloon->Bind(plane, pivot, {0, 1, 0});
    });
    EXPECT_EQ(balloon->object().parent(), plane->Find("Kompensator"));
    // One metre of the offset given to Bind plus 0.15 that the balloon adds.
    EXPECT_NEAR(balloon->transform().localPosition().y, 1.15f, 1e-4f);
    for (int i = 0; i < 40; ++i) {
      game.Wait(0.1f);
      const Vec3 up = balloon->stickRoot->transform().up();
      const float lean = Angle(kUp, up);
      // The first two seconds are left out, while the lean is still building up.
      if (speed > 0 && i > 20) {
        EXPECT_NEAR(lean, 35, 3) << "atan(0.75) is 36.9, held to 35 and swaying";
        EXPECT_LT(up.z, 0) << "back, against the motion";
      }
      if (speed == 0) {
        EXPECT_LE(lean, 2.5f + 1e-3f) << "upright but for the sway";
      }
    }
  }
}

TEST(EffectActivate, EachPulseHidesTheFlameAtItsOwnEndUnlessStopped) {
  Ref<EffectActivate> flame;
  support::TestGame game([&](Scene& scene) {
    Object& turbo = scene.Add("Turbo");
    flame = turbo.Add<EffectActivate>();
    flame->effect = turbo.AddChild("Flame");
  });
  Object& runner = flame->object();
  EXPECT_FALSE(flame->effect->activeSelf()) << "hidden from the start";
  // The runner is the component itself, fetched once through its object and once directly, so both
  // pulses run on the same one.
  flame->Pulse(2, *runner.Get<EffectActivate>());
  game.Wait(1);
  flame->Pulse(2, *flame);
  game.Wait(1.1f);
  // At 2.1 s the first pulse has ended, though the second would last until 3 s. Pulses do not
  // extend each other: the earliest end hides the flame.
  EXPECT_FALSE(flame->effect->activeSelf()) << "the first pulse ends it, though the second asked for longer";
  flame->Pulse(1, *flame);
  // Ends both the new pulse, due at 3.1 s, and what was left of the second. The wait goes on to
  // 3.6 s, past both, so either would have hidden the flame had it survived.
  flame->StopPulses();
  game.Wait(1.5f);
  EXPECT_TRUE(flame->effect->activeSelf()) << "a stopped pulse hides nothing";
  flame->Off();
  // Off does not act at once; the flame is still shown here and hidden within two frames.
  EXPECT_TRUE(flame->effect->activeSelf());
  game.Frames(2);
  EXPECT_FALSE(flame->effect->activeSelf());
}

TEST(PartFaller, SinksTwentyFiveMetresInFiveSecondsThenGoes) {
  Ref<Object> debris;
  support::TestGame game([&](Scene& scene) {
    debris = scene.Add("Debris", {0, 50, 0});
    debris->Add<PartFaller>().Init({2, 0, 0}, 5, 5);
  });
  game.Wait(4.9f);
  // Five metres a second for 4.9 s is 24.5 down from 50.
  EXPECT_NEAR(debris->transform().position().y, 25.5f, 0.3f);
  EXPECT_GT(debris->transform().position().x, 5) << "swayed sideways on its way";
  game.Wait(0.3f);
  EXPECT_FALSE(debris);
}

TEST(FuelBalloon, HangsABallOnARodFromItsAnchorAndTakesThemAway) {
  Ref<FuelBalloon> balloon;
  Ref<Object> anchor;
  support::TestGame game([&](Scene& scene) {
    Object& plane = scene.Add("PlaneParent", {0, 100, 0});
    // The box reaches from y 99 to 101, so the anchor sits on its top and the ball hangs within
    // its bounds. The plane's own box must not push the ball away.
    plane.Add<BoxCollider>(Vec3(2));
    anchor = plane.AddChild("Anchor", {0, 1, 0});
    balloon = scene.Add("FuelBalloon").Add<FuelBalloon>();
  });
  balloon->Spawn(anchor);
  ASSERT_TRUE(balloon->IsActive());
  const Ref<Object> ball = balloon->ball;
  EXPECT_EQ(ball->parent()->name, "PlaneParent");
  EXPECT_TRUE(ball->Get<SpringJoint>());
  EXPECT_TRUE(balloon->rod->Get<HingeJoint>());
  // While a balloon hangs, another Spawn changes nothing; the ball is the same object.
  balloon->Spawn(anchor);
  EXPECT_EQ(balloon->ball, ball) << "one at a time";
  game.Wait(2);
  // The rod's lower end is 0.6 × 0.6 m below the anchor; the spring lets the ball down by its reach and its stretch.
  constexpr float kHangs = 101 - 0.36f - 0.24f - 0.6f * 9.81f / 150;
  // The sum comes to about 100.36. The two seconds before let the spring settle, and the tolerance
  // takes up what swing remains.
  EXPECT_NEAR(ball->transform().position().y, kHangs, 0.05f) << "it hangs from the rod's end, clear of the rod";
  balloon->Despawn();
  // The objects are looked for only after a frame, which gives their removal time to happen.
  game.Frames(1);
  EXPECT_FALSE(balloon->IsActive());
  EXPECT_FALSE(ball);
}

}  // namespace
}  // namespace tumble::plane_flight
