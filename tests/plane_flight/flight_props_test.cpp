/*
 * Checks two things on the plane that react to a flight: the pilot figure and the propeller. The
 * pilot tests choose a skin through Preferences, call EnablePlayerMesh and read which figures are
 * active, then hide them with Explode or scatter them with DetachAndExplode. The propeller test
 * compares rotations before, during and after the flight switch is on.
 */
#include "plane_flight/pilot_figure.h"
#include "plane_flight/propeller_spinner.h"
#include "platform/storage/preferences.h"
#include "shell/skins/map_skins.h"
#include "support/test_game.h"

namespace tumble::plane_flight {
namespace {

struct PilotFigure : ::testing::Test {
  Ref<PlayerMeshController> pilot;
  // Follows pilot because the callback assigns it while game is being constructed.
  support::TestGame game{[this](Scene& scene) {
    Object& seat = scene.Add("Seat");
    pilot = seat.Add<PlayerMeshController>();
    for (int i = 0; i < 5; ++i) pilot->playerMeshes.emplace_back(seat.AddChild(fmt::format("Skin{}", i)));
  }};

  std::vector<bool> Shown() const {
    std::vector<bool> shown;
    // An empty entry reads as hidden, so the result keeps one flag per slot.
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
  // A skin number past the end picks the last figure, so 3 of 2 shows index 1. A negative one
  // picks the first, and a bot wears the first whatever is stored.
  const Case cases[] = {
      {3, 5, false, {false, false, false, true, false}},
      {3, 2, false, {false, true}},
      {-2, 5, false, {true, false, false, false, false}},
      {3, 5, true, {true, false, false, false, false}},
  };
  for (const Case& flight : cases) {
    Preferences::SetInt(shell::kLastSkinKey, flight.lastSkin);
    // The cases share one list, so their order matters. Shrinking to 2 drops three references, and
    // growing back to 5 adds empty ones; the case that needs figure 3 therefore comes first.
    pilot->playerMeshes.resize(flight.figures);
    pilot->isBot = flight.isBot;
    pilot->EnablePlayerMesh();
    EXPECT_EQ(Shown(), flight.shown) << flight.lastSkin << " of " << flight.figures;
    pilot->Explode();
    EXPECT_EQ(Shown(), std::vector(flight.figures, false));
  }
}

TEST_F(PilotFigure, AGapInTheFiguresShowsNobody) {
  Preferences::SetInt(shell::kLastSkinKey, 1);
  pilot->playerMeshes[1] = nullptr;
  // Figure 0 is switched on beforehand to show that it gets hidden and does not stand in for the
  // gap.
  pilot->playerMeshes[0]->SetActive(true);
  pilot->EnablePlayerMesh();
  EXPECT_EQ(Shown(), (std::vector{false, false, false, false, false}));
}

TEST_F(PilotFigure, ScattersItsPiecesAndTakesThemAlongWhenItGoes) {
  Object& figure = pilot->object();
  std::vector<Ref<Object>> pieces;
  for (int i = 0; i < 4; ++i) pieces.emplace_back(figure.AddChild("Piece", {0.5f * static_cast<float>(i - 2), 1, 0}));
  // A copy, since the pilot and its own list are gone by the time the figures are checked.
  const std::vector<Ref<Object>> figures = pilot->playerMeshes;
  pilot->DetachAndExplode();
  EXPECT_FALSE(figure.parent());
  game.Frames();
  ASSERT_EQ(pilot->detachedObjects.size(), 9) << "the four pieces and the five figures";
  EXPECT_FALSE(pieces[0]->parent());
  game.Wait(1);
  // Pieces 0 and 3 start at x -1 and 0.5, exactly 1.5 apart, so a greater distance means they
  // moved.
  EXPECT_GT(glm::distance(pieces[0]->transform().position(), pieces[3]->transform().position()), 1.5f) << "blown apart";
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
    // The length of the axis does not change the rate: with 2 here, 0.9 s at 100 degrees a second
    // is still 90 degrees.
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
  const Vec3 turned = spinner->transform().localRotation() * Vec3(0, 1, 0);
  // The clamp keeps a rounding error just above 1 from turning acos into NaN.
  EXPECT_NEAR(glm::degrees(std::acos(glm::clamp(turned.y, -1.0f, 1.0f))), 90, 2) << "100 degrees a second about x";
  EXPECT_NEAR(turned.x, 0, 0.001f);
  spinner->SetActiveDuringFlight(false);
  const Quat stopped = spinner->transform().localRotation();
  game.Frames(5);
  EXPECT_EQ(spinner->transform().localRotation(), stopped);
}

}  // namespace
}  // namespace tumble::plane_flight
