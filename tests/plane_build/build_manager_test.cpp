/*
 * Checks the arithmetic of the build grid by itself, then drives a builder inside a BuildSite by
 * taps, touches, direct calls and restarts. Three records have to agree as parts come and go: the
 * parts on the plane, the occupied cells of the grid, and the counts in stock. Placing a part
 * moves one from stock to plane and deleting moves it back, so most tests compare at least two of
 * the three. The last test mixes these moves at random and checks that their sum holds.
 */
#include "plane_build/build_manager.h"

#include <random>

#include "plane_build/build_site.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/storage/preferences.h"

namespace tumble::plane_build {
namespace {

using testing::BuildSite;
using ::testing::ElementsAre;
using ::testing::Pair;

TEST(BuildGrid, CellsRunAroundTheMiddleOfThePlatform) {
  const BuildGrid grid;  // 20 x 10 x 20
  // Twenty cells around the middle run from -10 to 9 in x and z, while the ten layers run from 0
  // to 9. That is why 9 fits and 10 does not.
  EXPECT_TRUE(grid.FitsInBounds({9, 0, 0}, IVec3(1)));
  EXPECT_FALSE(grid.FitsInBounds({10, 0, 0}, IVec3(1)));
  EXPECT_TRUE(grid.FitsInBounds({-10, 9, -10}, IVec3(1)));
  EXPECT_FALSE(grid.FitsInBounds({0, -1, 0}, IVec3(1)));
  // Clamping takes the part's size into account: with cells up to 9, a part two wide can start at
  // 8 at the latest.
  EXPECT_EQ(grid.Clamped({12, 0, 0}, {2, 1, 1}), IVec3(8, 0, 0)) << "a wide part stops at the edge";
  EXPECT_EQ(grid.Clamped({-30, 20, 3}, IVec3(1)), IVec3(-10, 9, 3));

  BuildGrid filled;
  // The area asks for x and z from 9 to 11 and y from 0 to 2. Only x = 9 and z = 9 lie on the
  // grid, which leaves one column of three cells.
  filled.SetAreaOccupied({9, 0, 9}, IVec3(3), true);  // only its column inside counts
  EXPECT_EQ(filled.OccupiedCount(), 3);
  EXPECT_FALSE(filled.IsAreaFree({8, 0, 8}, IVec3(2)));
  EXPECT_TRUE(filled.IsAreaFree({0, 0, 0}, IVec3(0))) << "no width, no cells";
  EXPECT_FALSE(filled.IsAreaFree({9, 0, 0}, {2, 1, 1})) << "half outside";
}

TEST(BuildGrid, APartSitsOnTheGridByItsOddOrEvenSize) {
  support::TestGame game([](Scene& scene) { scene.Add("Platform", {5, 2, 0}); });
  const Transform& platform = Scene::Active().FindNamed("Platform")->transform();
  const GridFrame even{platform, Vec3(1), {20, 10, 20}}, odd{platform, Vec3(1), {21, 10, 21}};
  EXPECT_EQ(even.GridToWorldCenter({0, 0, 0}, Vec3(1)), Vec3(5, 2, 0));
  EXPECT_EQ(odd.GridToWorldCenter({0, 0, 0}, Vec3(1)), Vec3(5.5f, 2, 0.5f));
  // The result is the middle of the footprint in x and z but the underside in y. From the platform
  // at (5, 2, 0), x is 5 - 3 plus 1 for the middle of three cells, y is 2 + 2, and z is 1.
  EXPECT_EQ(even.GridToWorldCenter({-3, 2, 1}, {3, 1, 1}), Vec3(3, 4, 1));
  // An offset of -0.3 in z belongs to cell -1, so it is taken downwards and not towards zero. The
  // height is 1 below the platform and is held at layer 0.
  EXPECT_EQ(even.WorldToGrid({5.2f, 1, -0.3f}), IVec3(0, 0, -1)) << "below the platform is its bottom layer";
  EXPECT_EQ(odd.WorldToGrid({5.4f, 3.5f, 0.6f}), IVec3(0, 1, 1));
}

TEST(Build_Manager, ATapShowsATintedPreviewAndTheConfirmButtonPlacesIt) {
  BuildSite shop;
  shop.builder->SelectItem(std::string(parts::kCube));
  shop.TapCell({2, 0, -3});
  ASSERT_TRUE(shop.builder->previewObject);
  EXPECT_EQ(shop.builder->previewObject->tag, tags::kPreview);
  EXPECT_TRUE(shop.builder->lastCanPlace);
  EXPECT_EQ(shop.builder->lastPreviewMin, IVec3(2, 0, -3));
  const Ref<MeshRenderer> tinted = shop.builder->previewObject->GetBelow<MeshRenderer>();
  EXPECT_EQ(tinted->overrides.GetColor(kBaseColor), shop.builder->validColor);

  shop.builder->ConfirmPlace();
  shop.game.Frames(1);
  EXPECT_THAT(shop.PlacedParts(), ElementsAre(Pair("Cube", IVec3(2, 0, -3))));
  EXPECT_FALSE(shop.builder->previewObject);
  EXPECT_EQ(shop.Stocked(parts::kCube), 4);
  EXPECT_TRUE(shop.builder->grid().IsOccupied({2, 0, -3}));
  const Ref<Object> cube = shop.plane->Find("Cube(Clone)");
  // The layer has to reach the child as well as the root, so both are checked.
  EXPECT_EQ(cube->layer(), layers::Part());
  EXPECT_EQ(cube->Find("Body")->layer(), layers::Part());

  // A wing across the cube does not fit, and is refused.
  shop.builder->SelectItem(std::string(parts::kKrilo1));
  // This call goes straight to placing, with no preview before it. The refusal must leave both the
  // plane and the stock of wings as they were.
  shop.builder->SpawnItemAt({1, 0, -3}, BuildSite::kPlatform);
  EXPECT_EQ(shop.PlacedParts().size(), 1u);
  EXPECT_EQ(shop.Stocked(parts::kKrilo1), 2);
}

TEST(Build_Manager, ATappedFaceGivesTheCellBesideIt) {
  BuildSite shop;
  shop.Place(parts::kCube, {0, 0, 0});
  shop.Place(parts::kBenzin3, {4, 0, 0});  // one by one by two, centred on the tapped cell: from z = -1
  // Builds the hit by hand, with no ray: half a unit from the middle of the part's box along the
  // face's normal. The part is picked by its x alone, 0 for the cube and anything else for the
  // tank.
  const auto hit = [&](IVec3 part, Vec3 normal) {
    const Ref<Object> root = shop.plane->Find(part.x == 0 ? "Cube(Clone)" : "Benzin 3(Clone)");
    const Vec3 centre = root->GetBelow<BoxCollider>()->bounds().Center();
    return Hit{.collider = root->Get<BoxCollider>(), .point = centre + normal * 0.5f, .normal = normal};
  };
  // The tank covers z = -1 and 0, so its front face leads to 1 and its back face to -2. A
  // footprint three wide is centred on the cell above the cube and so starts at x = -1. The
  // underside gives layer -1, which is off the grid: the face rule itself does not clamp.
  const struct {
    IVec3 part;
    Vec3 normal;
    IVec3 footprint;
    IVec3 expected;
  } cases[] = {
      {{0, 0, 0}, kUp, IVec3(1), {0, 1, 0}},        {{0, 0, 0}, -kRight, IVec3(1), {-1, 0, 0}},
      {{0, 0, 0}, kForward, IVec3(1), {0, 0, 1}},   {{4, 0, 0}, kForward, IVec3(1), {4, 0, 1}},
      {{4, 0, 0}, -kForward, IVec3(1), {4, 0, -2}}, {{0, 0, 0}, kUp, {3, 1, 1}, {-1, 1, 0}},
      {{0, 0, 0}, -kUp, IVec3(1), {0, -1, 0}},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(shop.builder->ComputeGridMinFromFaceHit(hit(each.part, each.normal), each.footprint), each.expected)
        << each.normal.x << "," << each.normal.y << "," << each.normal.z;
  }
}

TEST(Build_Manager, TheFaceRuleStacksPartsByTaps) {
  BuildSite shop;
  shop.Place(parts::kCube, {1, 0, 1});
  shop.Place(parts::kCube, {1, 0, 1});  // the camera looks down: the top face
  shop.Place(parts::kCube, {1, 0, 1});
  EXPECT_THAT(shop.PlacedParts(),
              ElementsAre(Pair("Cube", IVec3(1, 0, 1)), Pair("Cube", IVec3(1, 1, 1)), Pair("Cube", IVec3(1, 2, 1))));
}

TEST(Build_Manager, ARivalsPartIsNothingToBuildOn) {
  BuildSite shop;
  Object& rival = Scene::Active().Add("Rival", BuildSite::kPlatform + Vec3(0.5f, 3, 0.5f));
  // The box shares the layer of the plane's own parts and hangs above the tapped cell, so the
  // layer alone cannot tell it from something to build on.
  rival.SetLayer(layers::Part());
  rival.Add<BoxCollider>(Vec3(1));
  shop.game.Frames(1);
  shop.Place(parts::kCube, {0, 0, 0});
  EXPECT_THAT(shop.PlacedParts(), ElementsAre(Pair("Cube", IVec3(0, 0, 0))));
  EXPECT_FALSE(rival.Get<PlacedPart>()) << "the rival's plane is not marked";
}

TEST(Build_Manager, OneSeatExistsOnThePlaneOrInStock) {
  BuildSite shop;
  EXPECT_EQ(shop.Stocked(parts::kSeat), 1);
  shop.Place(parts::kSeat, {0, 0, 0});
  EXPECT_EQ(shop.Stocked(parts::kSeat), 0);
  EXPECT_EQ(shop.builder->CountSeatsOnPlane(), 1);

  // The stock is forced up to 3 to show that the seat on the plane is what blocks a second one.
  // EnforceSingleSeatTotal then brings the stock to 0, as the one seat allowed is already placed.
  shop.stock->SetItemCount(parts::kSeat, 3);
  shop.Place(parts::kSeat, {3, 0, 0});
  EXPECT_EQ(shop.builder->CountSeatsOnPlane(), 1) << "whatever the stock says";
  shop.builder->EnforceSingleSeatTotal();
  EXPECT_EQ(shop.Stocked(parts::kSeat), 0);

  shop.builder->DeleteAllItems();
  EXPECT_EQ(shop.Stocked(parts::kSeat), 1);
  EXPECT_EQ(shop.builder->CountSeatsOnPlane(), 0) << "a destroyed seat leaves the plane at once";
}

TEST(Build_Manager, TheBinDeletesThePartUnderAPressAndGivesItBack) {
  BuildSite shop;
  shop.Place(parts::kKrilo1, {0, 0, 0});
  shop.Place(parts::kCube, {5, 0, 5});
  EXPECT_EQ(shop.Stocked(parts::kKrilo1), 1);
  shop.builder->SetDeleteMode(true);
  // A press on one cell takes the whole wing: its other cell at (0, 0, 0) is freed too, and the
  // stock goes from 1 back to 2.
  shop.TapCell({1, 0, 0});  // the wing's middle
  EXPECT_THAT(shop.PlacedParts(), ElementsAre(Pair("Cube", IVec3(5, 0, 5))));
  EXPECT_EQ(shop.Stocked(parts::kKrilo1), 2);
  EXPECT_FALSE(shop.builder->grid().IsOccupied({0, 0, 0}));
  EXPECT_FALSE(shop.builder->lastHighlightedObject);
}

TEST(Build_Manager, APressDeletesThePartUnderItselfNotTheOneLastHoveredOver) {
  BuildSite shop;
  shop.Place(parts::kCube, {-3, 0, 0});
  shop.Place(parts::kCube, {3, 0, 0});
  shop.builder->SetDeleteMode(true);
  // Aims at the middle of a cell, a hair above the platform, and turns that point into screen
  // coordinates through the camera.
  const auto screen = [&](IVec3 cell) {
    const Vec3 world = BuildSite::kPlatform + (Vec3(cell) + Vec3(0.5f, 0.01f, 0.5f)) * shop.builder->cellSize;
    return Vec2(shop.camera->ToScreen(world));
  };
  // The mouse rests over one crate; then a finger comes down on the other, with no frame between.
  Input::Post(MouseMoveEvent{screen({-3, 0, 0}), {}});
  // These frames let the hover settle on the crate at x = -3. A press that relied on the hovered
  // part would then delete the wrong crate.
  shop.game.Frames(4);
  Input::Post(TouchEvent{1, TouchPhase::Began, screen({3, 0, 0})});
  shop.game.Frames(1);
  Input::Post(TouchEvent{1, TouchPhase::Ended, screen({3, 0, 0})});
  shop.game.Frames(2);
  EXPECT_THAT(shop.PlacedParts(), ElementsAre(Pair("Cube", IVec3(-3, 0, 0))));
}

TEST(Build_Manager, TheGuidesButtonInTheWorldBringsUpAPreview) {
  BuildSite shop;
  // The button stands on the platform's far side; its ray runs back over the platform from above it.
  Object& button = Scene::Active().Add("GuideButton", BuildSite::kPlatform + Vec3(0.5f, 0.5f, 6.5f));
  // The button is 0.5, 0.5 and 6.5 from the platform's middle, which puts it in cell (0, 0, 6).
  shop.builder->canvasButton3D = button;
  shop.builder->SelectItem(std::string(parts::kCube));
  shop.builder->SpawnPreviewFromCanvasButton();
  ASSERT_TRUE(shop.builder->previewObject);
  EXPECT_TRUE(shop.builder->previewFromCanvasButton);
  EXPECT_EQ(shop.builder->lastPreviewMin, IVec3(0, 0, 6)) << "the button's own cell, as nothing lies under the ray";
  shop.game.Frames(4);
  EXPECT_TRUE(shop.builder->previewObject) << "a world tap would move it; the frames alone leave it";
  shop.builder->ConfirmPlace();
  EXPECT_THAT(shop.PlacedParts(), ElementsAre(Pair("Cube", IVec3(0, 0, 6))));
}

TEST(Build_Manager, DeletingAllWithAPreviewStandingMakesNoPart) {
  BuildSite shop;
  shop.Place(parts::kCube, {0, 0, 0});  // and the cube stays chosen
  shop.TapCell({3, 0, 3});
  ASSERT_TRUE(shop.builder->previewObject);
  shop.builder->DeleteAllItems();
  EXPECT_TRUE(shop.PlacedParts().empty());
  // Placing the cube took the stock from 5 to 4 and deleting it gives one back. A count of 6 would
  // mean that the preview had been returned as well.
  EXPECT_EQ(shop.Stocked(parts::kCube), 5) << "the preview was no part to give back";
  EXPECT_EQ(shop.builder->grid().OccupiedCount(), 0);
}

TEST(Build_Manager, SurplusSeatsGoWithoutComingBackToTheStock) {
  BuildSite shop;
  // A stored plane comes back as it was stored, even with three seats.
  for (const IVec3 cell : {IVec3(0, 0, 0), IVec3(2, 0, 0), IVec3(4, 0, 0)}) {
    // This way in skips the stock, so three seats can stand on the plane while the stock still
    // holds its one.
    shop.builder->SpawnSavedItemWithoutInventoryCheck(cell, parts::kSeat);
  }
  ASSERT_EQ(shop.builder->CountSeatsOnPlane(), 3);
  // Five is more than the two surplus seats, and still one seat is left.
  shop.builder->RemoveExtraPlaneSeats(5);
  EXPECT_EQ(shop.builder->CountSeatsOnPlane(), 1) << "the first one stays";
  EXPECT_THAT(shop.PlacedParts(), ElementsAre(Pair("Seat", IVec3(0, 0, 0))));
  EXPECT_FALSE(shop.builder->grid().IsOccupied({2, 0, 0}));
  EXPECT_TRUE(shop.builder->grid().IsOccupied({0, 0, 0}));
  EXPECT_EQ(shop.Stocked(parts::kSeat), 1) << "unchanged";
}

TEST(Build_Manager, ChoosingAKindTwiceLetsItGo) {
  BuildSite shop;
  shop.builder->SelectItem(std::string(parts::kCube));
  EXPECT_EQ(shop.builder->selectedItemType, "Cube");
  shop.builder->SelectItem(std::string(parts::kCube));
  EXPECT_EQ(shop.builder->selectedItemType, "");
  shop.builder->SelectItem(std::string(parts::kRocket));
  EXPECT_EQ(shop.builder->selectedItemType, "") << "none in stock";
}

TEST(Build_Manager, ALongSeededSessionNeverMakesOrLosesAPart) {
  BuildSite shop;
  // The fixed seed makes each run take the same moves, so a failing round can be reached again.
  std::mt19937 random(7);
  // The upper bound is left out, though the distribution includes its own: roll(0, 4) gives 0 to
  // 3, which fits the four kinds, and roll(-4, 5) gives -4 to 4.
  const auto roll = [&](int from, int to) { return std::uniform_int_distribution(from, to - 1)(random); };
  // Stock and plane are summed because placing and deleting only move a part between them. A
  // refused placement changes neither, so it needs no case of its own.
  const auto granted = [&] {
    int total = 0;
    for (const auto& [key, count] : shop.stock->GetInventory()) total += count;
    return total + static_cast<int>(shop.PlacedParts().size());
  };
  int expected = granted();
  const std::string_view kinds[] = {parts::kCube, parts::kBenzin1, parts::kKrilo1, parts::kSeat};
  for (int round = 0; round < 60; ++round) {
    // Of the ten values, 0 to 5 place a part, 6 and 7 delete under a tap, 8 adds a cube and 9
    // restarts.
    const int move = roll(0, 10);
    if (move < 6) {
      shop.Place(kinds[roll(0, 4)], {roll(-4, 5), 0, roll(-4, 5)});
    } else if (move < 8) {
      shop.builder->SetDeleteMode(true);
      shop.TapCell({roll(-4, 5), 0, roll(-4, 5)});
      shop.builder->SetDeleteMode(false);
    } else if (move < 9) {
      shop.stock->AddCube();
      // Adding a cube is the one move that raises the sum; a restart has to bring back stock and
      // plane with the same total.
      ++expected;
    } else {
      shop.Restart();
    }
    ASSERT_EQ(granted(), expected) << "round " << round;
  }
}

}  // namespace
}  // namespace tumble::plane_build
