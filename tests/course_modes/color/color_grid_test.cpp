/*
 * Checks how the grid spawner lays coloured tiles, merges their meshes and shows one colour at a
 * time. Generate has the grid complete when it returns, while StartGeneration needs frames to
 * pass, so tests of spreading and merging step the game before looking. Tiles are reached through
 * the flat list, the lists by column and the merged objects by colour, and the tests check that
 * these agree with each other and with the scene.
 */
#include "course_modes/color/color_grid.h"

#include "course_modes/color/colour_strip.h"
#include "platform/physics/physics.h"

namespace tumble::course_modes {
namespace {

// The colours come in the order of allTiles, column by column, so two equal lists mean the same
// layout and not just the same number of tiles per colour.
std::vector<int> Colours(const ColorGridSpawner& grid) {
  std::vector<int> colours;
  for (const auto& tile : grid.allTiles) colours.push_back(tile->colorIndex);
  return colours;
}

TEST(ColorGrid, EveryGroupOfColumnsHoldsEveryColour) {
  // With 5 colours, 2 rows and a group size of 1, one column has 2 cells and two have 4, both too
  // few, so groups become 3 columns wide with 6 cells. Seven columns then split into 3, 3 and 1.
  struct Case {
    int colors, K, L, group;
    std::vector<int> widths;  ///< Of the groups, in order.
  };
  // Groups grow until they have a cell a colour; the last takes what is left.
  for (const Case& each : {Case{3, 1, 9, 2, {3, 3, 3}}, Case{2, 8, 7, 2, {2, 2, 2, 1}}, Case{6, 8, 60, 2, {}},
                           Case{5, 2, 7, 1, {3, 3, 1}}}) {
    ColourStrip strip({.colors = each.colors, .K = each.K, .L = each.L, .group = each.group});
    strip.grid->Generate(7);
    ASSERT_TRUE(strip.grid->IsGridComplete()) << each.colors;
    std::vector<int> widths = each.widths;
    // Empty widths stand for groups that keep the requested size: 60 columns in groups of 2 make
    // 30 groups.
    if (widths.empty()) widths.assign(static_cast<size_t>(each.L / each.group), each.group);
    int first = 0;
    for (const int width : widths) {
      // A lone last column of a K-row strip may miss colours when K is short of them.
      if (each.K * width >= each.colors) {
        // The last group of the 5-colour case is skipped here, as its 2 cells cannot hold 5
        // colours.
        EXPECT_TRUE(strip.HoldsEveryColour(first, width)) << each.colors << " " << first;
      }
      first += width;
    }
    EXPECT_EQ(first, each.L);

    // Column by column, row by row, each where its cell is.
    for (int column = 0; column < each.L; ++column) {
      const auto& tiles = strip.grid->tilesByColumn.at(static_cast<size_t>(column));
      ASSERT_EQ(std::ssize(tiles), each.K);
      for (int row = 0; row < each.K; ++row) {
        EXPECT_LT(Distance(tiles[static_cast<size_t>(row)]->transform().position(), strip.Cell(column, row)), 1e-4f);
        // Compares addresses, so both lists must refer to the same tile object and not to two
        // alike. With K = 8, column 2 and row 3 sit at index 2 * 8 + 3 = 19.
        EXPECT_EQ(&*tiles[static_cast<size_t>(row)],
                  &*strip.grid->allTiles[static_cast<size_t>(column * each.K + row)]);
      }
    }
  }
}

TEST(ColorGrid, TheSameSeedLaysTheSameColours) {
  ColourStrip strip({.colors = 4, .K = 3, .L = 8});
  strip.grid->Generate(11);
  const std::vector<int> first = Colours(*strip.grid);
  // Generating again on the same spawner has to replace the first grid: 24 children are expected
  // afterwards, not 48.
  strip.grid->Generate(11);
  EXPECT_EQ(Colours(*strip.grid), first);
  EXPECT_EQ(std::ssize(strip.grid->object().children()), 3 * 8) << "the old grid is cleared";
  strip.grid->Generate(12);
  EXPECT_NE(Colours(*strip.grid), first);
}

TEST(ColorGrid, TooFewTemplatesLayNothingAndAMissingOneLeavesHoles) {
  {
    ColourStrip one({.colors = 1});
    one.grid->Generate();
    EXPECT_TRUE(one.grid->allTiles.empty());
    EXPECT_TRUE(one.grid->object().children().empty());
  }

  // Colour 1 keeps its index but has an empty template, so its cells stay bare and the grid never
  // counts as complete.
  ColourStrip holes({.colors = 3, .K = 4, .L = 6, .missing = {1}});
  holes.grid->Generate(3);
  EXPECT_FALSE(holes.grid->IsGridComplete());
  EXPECT_FALSE(holes.grid->allTiles.empty());
  EXPECT_TRUE(holes.grid->GetTilesOfColor(1).empty());
  // Indices beyond either end of the three colours give an empty list rather than a failure.
  EXPECT_TRUE(holes.grid->GetTilesOfColor(7).empty());
  EXPECT_TRUE(holes.grid->GetTilesOfColor(-1).empty());
}

TEST(ColorGrid, SpreadsOverFramesAndMergesEachColourOnceAtTheEnd) {
  ColourStrip strip({.colors = 3, .K = 4, .L = 10, .tilesPerFrame = 5, .merged = true});
  // Half of the 40 tiles, so this count is reached well before the grid is complete, and yet the
  // loop below expects no merged object until then.
  strip.grid->combineMeshesEveryNTiles = 20;
  strip.grid->StartGeneration(5);
  size_t vertices = 0;
  for (int frame = 0; !strip.grid->IsGridComplete(); ++frame) {
    // The first batch is laid by StartGeneration itself, so 5 tiles are there before a frame has
    // run. The cap at 40 covers a turn where the last tile is laid but the grid is not yet marked
    // complete.
    EXPECT_EQ(std::ssize(strip.grid->allTiles), std::min(5 * (frame + 1), 40));
    EXPECT_TRUE(strip.grid->combinedObjects.empty()) << "the five-tile pause comes first";
    strip.game.Frames();
  }
  strip.game.Frames(3);
  ASSERT_EQ(strip.grid->combinedObjects.size(), 3U);
  for (const auto& [color, merged] : strip.grid->combinedByColor) {
    EXPECT_EQ(merged->name, fmt::format("CombinedTiles_Color{}", color));
    const auto drawn = merged->Get<MeshRenderer>();
    EXPECT_EQ(drawn->mesh->name, fmt::format("CombinedMesh_Color{}", color));
    vertices += drawn->mesh->data().vertices.size();
  }
  size_t tileVertices = 0;
  for (const auto& tile : strip.grid->allTiles) {
    EXPECT_TRUE(tile->IsCombined());
    // The merged mesh draws the tile now; its own renderer left on would draw it twice.
    EXPECT_FALSE(tile->renderer()->enabled());
    tileVertices += tile->renderer()->mesh->data().vertices.size();
  }
  // Equal totals show that no tile was left out of the merge and none went in twice.
  EXPECT_EQ(vertices, tileVertices);
  // The merged mesh lies where the tiles are.
  const Bounds merged = strip.grid->combinedByColor.at(0)->Get<MeshRenderer>()->bounds();
  for (const auto& tile : strip.grid->GetTilesOfColor(0)) EXPECT_TRUE(merged.Contains(tile->transform().position()));
}

TEST(ColorGrid, ShowsOneColourOrAll) {
  for (const bool merged : {false, true}) {
    ColourStrip strip({.colors = 3, .K = 4, .L = 6, .merged = merged});
    strip.grid->StartGeneration(2);
    strip.game.Frames(3);
    strip.grid->SetOnlyColorActive(1);
    strip.game.Frames();
    for (const auto& tile : strip.grid->allTiles) {
      const bool shown = tile->colorIndex == 1;
      EXPECT_EQ(tile->IsStanding(), shown);
      // The template adds the floor box first and the trigger second, so the last collider is the
      // trigger.
      EXPECT_EQ(tile->object().GetAll<Collider>().back()->enabled(), shown) << "the trigger goes too";
      EXPECT_EQ(tile->renderer()->enabled(), shown && !merged);
      // Starts 1 m above the tile and reaches 2 m below its top. Nothing lies under the strip, so
      // a hit can only be the tile's floor.
      const Ray down{tile->transform().position() + kUp, kDown};
      const auto hit = Physics::Raycast(down, 3);
      EXPECT_EQ(hit.has_value(), shown);
    }
    for (const auto& [color, object] : strip.grid->combinedByColor) EXPECT_EQ(object->IsActive(), color == 1);

    strip.grid->SetAllActive(true);
    for (const auto& tile : strip.grid->allTiles) EXPECT_TRUE(tile->IsStanding());
    for (const auto& object : strip.grid->combinedObjects) EXPECT_TRUE(object->IsActive());
    // A merged tile is measured by its floor, a drawn one by its mesh: both are the tile's own box.
    const Bounds bounds = strip.grid->allTiles[0]->GetBounds();
    // The trigger reaches half a metre higher, so a top at exactly kHeight also shows that it is
    // left out of the bounds.
    EXPECT_NEAR(bounds.max.y, ColourStrip::kHeight, 1e-3f);
    EXPECT_NEAR(bounds.Size().x, ColourStrip::kTile, 1e-3f);
  }
}

}  // namespace
}  // namespace tumble::course_modes
