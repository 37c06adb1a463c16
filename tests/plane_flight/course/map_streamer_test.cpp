/*
 * Drives a MapStreamer by moving a plane along z and reading which tiles stand under the map root.
 * Course builds the root, three starters and groups of named empty tiles; a test sets the
 * streamer's fields, calls Begin, then uses FlyTo to move the plane and run one frame. Placed
 * reads indexes and names back from the scene, so the checks rest on positions and active flags
 * and not on the streamer's own records. GroupsUpTo builds on both to record the order of groups
 * over a long flight. ResetToStart ends a flight and leaves its tiles pooled for the next one.
 */
#include "plane_flight/course/map_streamer.h"

#include <gmock/gmock.h>

#include "content/art/shapes.h"
#include "plane_flight/flight_controller.h"
#include "platform/graphics/mesh_renderer.h"
#include "support/test_game.h"

namespace tumble::plane_flight {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;
using ::testing::StartsWith;

// Positions are turned into tile indexes with this length, so it has to match the streamer's own
// spacing.
constexpr float kTile = 552.5f;

/// An empty tile named after its group and variant: "G2V1".
Template Tile(int group, int variant) {
  // GroupsUpTo reads the group from the single character after "G", so group numbers must stay
  // below ten.
  return {fmt::format("G{}V{}", group, variant), [](Object&) {}};
}

/// The canyon's map root with its three starters, a plane, and a streamer over groups of the given sizes.
struct Course {
  explicit Course(std::vector<int> variantsPerGroup = {3, 3, 3, 3, 3})
      : game([this, variantsPerGroup](Scene& scene) {
          map = scene.Add("Map");
          streamer = map->Add<MapStreamer>();
          streamer->starterMinus1 = map->AddChild("Starter-1", {0, 0, -kTile});
          streamer->starter0 = map->AddChild("Starter0");
          streamer->starterPlus1 = map->AddChild("Starter1", {0, 0, kTile});
          // The list is replaced, not extended, so that a group's place in it equals the number in
          // its tiles' names.
          streamer->groups.clear();
          for (int group = 0; group < static_cast<int>(variantsPerGroup.size()); ++group) {
            ModuleGroup& each = streamer->groups.emplace_back(ModuleGroup{.name = fmt::format("Type {}", group + 1)});
            for (int variant = 0; variant < variantsPerGroup[group]; ++variant)
              each.variants.push_back(Tile(group, variant));
          }
          plane = scene.Add("PlaneParent", {0, 100, 0});
        }) {}

  // Moves the plane to a position in tile lengths, fractions allowed, and runs exactly one frame.
  // Tests that count what the streamer does in one tick depend on that single frame.
  void FlyTo(float tiles) {
    plane->transform().SetPosition({0, 100, tiles * kTile});
    game.Frames(1);
  }

  /// The shown tiles by index, with their names.
  std::map<int, std::string> Placed() const {
    std::map<int, std::string> placed;
    for (const Object* tile : map->children()) {
      // Pooled tiles stay children of the map but are inactive, so they are skipped. The starters
      // count as -1, 0 and 1.
      if (tile->activeSelf()) placed[RoundToInt(tile->transform().localPosition().z / kTile)] = tile->name;
    }
    return placed;
  }
  std::vector<int> PlacedIndices() const {
    std::vector<int> indices;
    for (const auto& [index, name] : Placed()) indices.push_back(index);
    return indices;
  }
  /// The group of each tile from index 2 to `last`, flying one tile at a time; -1 for an index left empty.
  std::vector<int> GroupsUpTo(int last) {
    // Entry i stands for tile i + 2, since the starters fill the indexes up to 1. With a
    // forwardBuffer of 3, the stop at index 0 records tiles 2 and 3, and each later stop adds one.
    // Names are read on the way because tiles far behind are taken back before the flight ends.
    std::vector<int> groups;
    for (int index = 0; index + streamer->forwardBuffer <= last; ++index) {
      FlyTo(static_cast<float>(index));
      const auto placed = Placed();
      while (static_cast<int>(groups.size()) + 2 <= index + streamer->forwardBuffer) {
        const auto tile = placed.find(static_cast<int>(groups.size()) + 2);
        groups.push_back(tile == placed.end() ? -1 : tile->second[1] - '0');
      }
    }
    return groups;
  }

  Ref<Object> map;
  Ref<Object> plane;
  Ref<MapStreamer> streamer;
  // Must follow the three references, which the scene callback fills while this member is being
  // constructed.
  support::TestGame game;
};

TEST(MapStreamer, PlacesTilesAheadOfThePlaneAndTakesBackThoseFarBehind) {
  Course course;
  course.game.Frames(2);
  EXPECT_THAT(course.PlacedIndices(), ElementsAre(-1, 0, 1)) << "idle until the launch";

  course.streamer->Begin(course.plane);
  course.FlyTo(0);
  EXPECT_THAT(course.PlacedIndices(), ElementsAre(-1, 0, 1, 2, 3));
  EXPECT_THAT(course.Placed().at(2), StartsWith("G1V")) << "every flight opens with the second group";

  course.FlyTo(0.5f);
  EXPECT_THAT(course.PlacedIndices(), ElementsAre(-1, 0, 1, 2, 3)) << "half-way rounds to the even tile";
  course.FlyTo(1);
  EXPECT_THAT(course.PlacedIndices(), ElementsAre(-1, 0, 1, 2, 3, 4));
  course.FlyTo(1.5f);
  EXPECT_THAT(course.PlacedIndices(), ElementsAre(-1, 0, 1, 2, 3, 4, 5));
  // Tiles up to 6 + 3 = 9 are placed. Tile 3, three behind the plane, stays; tile 2, four behind,
  // goes back. The starters are never taken.
  course.FlyTo(6);
  EXPECT_THAT(course.PlacedIndices(), ElementsAre(-1, 0, 1, 3, 4, 5, 6, 7, 8, 9));

  // Turning back: what is behind the highest tile stays empty for the rest of the flight.
  course.FlyTo(0);
  // Tiles 4 to 9 lie more than three ahead of index 0 and go back: six tiles, just what one tick
  // may take.
  EXPECT_THAT(course.PlacedIndices(), ElementsAre(-1, 0, 1, 3));
}

TEST(MapStreamer, PutsEachTileOnItsPivotOrCentresItsDrawnBoundsThere) {
  struct Case {
    bool drawn, align;
    float expectedX;  // in the map root
  };
  // The third case has alignment on but nothing drawn, so there are no bounds to centre and the
  // tile stays on its pivot.
  for (const Case each : {Case{true, true, -5}, Case{true, false, 0}, Case{false, true, 0}}) {
    SCOPED_TRACE(fmt::format("drawn {}, aligned {}", each.drawn, each.align));
    Course course({1});
    // The rock is drawn 5 m aside, 3 m up and 20 m ahead of the tile's pivot.
    if (each.drawn) {
      course.streamer->groups[0].variants[0].build = [](Object& root) {
        root.AddChild("Rock", {5, 3, 20}).Add<MeshRenderer>(art::Model().Box({2, 2, 2}).ToMesh());
      };
    }
    course.streamer->alignByRendererBoundsCenter = each.align;
    course.streamer->fixedLocalY = -2;
    // Moving the root tells local from world positions: the tile's x is checked in the root, the
    // centre of its bounds in the world, where the root's x is 10.
    course.map->transform().SetPosition({10, 0, 0});
    course.streamer->starter0->transform().SetLocalPosition({0, 0, 7});
    course.streamer->Begin(course.plane);
    course.FlyTo(0);

    const Object& tile = *course.map->Find("G0V0(Clone)");
    const Vec3 local = tile.transform().localPosition();
    // Tiles are counted from starter0, moved to z 7 above, so tile 2 has its pivot at 7 + 1105 =
    // 1112. Aligned, the tile sits at 1092 and its rock, 20 further on, at 1112.
    const float pivotZ = 7 + 2 * kTile;
    EXPECT_NEAR(local.x, each.expectedX, 0.001f);
    EXPECT_EQ(local.y, -2) << "the height is the streamer's, aligned or not";
    EXPECT_NEAR(local.z, each.drawn && each.align ? pivotZ - 20 : pivotZ, 0.001f);
    if (each.drawn && each.align) {
      const Vec3 centre = tile.GetBelow<MeshRenderer>()->bounds().Center();
      EXPECT_NEAR(centre.x, 10, 0.001f);
      EXPECT_NEAR(centre.z, pivotZ, 0.001f);
    }
  }
}

TEST(MapStreamer, RunsFollowTheGroupsInOrderFromTheSecond) {
  struct Case {
    int minRun, maxRun;
  };
  for (const Case run : {Case{2, 5}, Case{3, 3}}) {
    SCOPED_TRACE(fmt::format("runs of {} to {}", run.minRun, run.maxRun));
    Course course;
    course.streamer->minRun = run.minRun;
    course.streamer->maxRun = run.maxRun;
    course.streamer->Begin(course.plane);
    const std::vector<int> groups = course.GroupsUpTo(80);

    std::vector<std::pair<int, int>> runs;  // group, length
    for (const int group : groups) {
      if (runs.empty() || runs.back().first != group) runs.emplace_back(group, 0);
      ++runs.back().second;
    }
    // The flight may stop in the middle of a run, which could then be shorter than minRun. Even
    // with runs of 5, the 79 tiles give 16 runs, so 15 remain.
    runs.pop_back();  // unfinished
    ASSERT_GE(runs.size(), 10u);
    for (size_t each = 0; each < runs.size(); ++each) {
      // The first run is group 1; the fourth is group 4, and the fifth wraps round to group 0.
      EXPECT_EQ(runs[each].first, static_cast<int>(each + 1) % 5);
      EXPECT_GE(runs[each].second, run.minRun);
      EXPECT_LE(runs[each].second, run.maxRun);
    }
  }
}

TEST(MapStreamer, DrawsEveryVariantOfAGroup) {
  Course course({1, 3});
  course.streamer->Begin(course.plane);
  course.GroupsUpTo(60);
  std::set<std::string> variants;
  // Pooled tiles are looked at too, so a variant counts even if its tile has already been taken
  // back.
  for (const Object* tile : course.map->children()) variants.insert(tile->name);
  EXPECT_TRUE(variants.contains("G1V0(Clone)") && variants.contains("G1V1(Clone)") && variants.contains("G1V2(Clone)"));
}

TEST(MapStreamer, AGroupWithoutVariantsLeavesATileEmptyAndEndsItsRun) {
  Course course({1, 0, 1});
  // Equal limits take the chance out of the run lengths, so the exact sequence can be checked.
  course.streamer->minRun = course.streamer->maxRun = 2;
  course.streamer->Begin(course.plane);
  // The empty second group costs one tile; then the third and first groups come as usual.
  EXPECT_THAT(course.GroupsUpTo(10), ElementsAre(-1, 2, 2, 0, 0, -1, 2, 2, 0));
}

TEST(MapStreamer, GoingBackToBuildingPoolsTheTilesAndTheNextFlightReusesThem) {
  // One variant means that any pooled tile fits the next place. With more, the number of tiles
  // made would depend on the draws.
  Course course({1});
  course.streamer->Begin(course.plane);
  // At index 6, tile 9 is placed while 2 to 8 still stand, which makes eight. Then 2 goes back and
  // can serve as tile 10 at the next index.
  for (int index = 0; index <= 8; ++index) course.FlyTo(static_cast<float>(index));
  course.streamer->ResetToStart();
  course.game.Frames(1);
  EXPECT_THAT(course.PlacedIndices(), ElementsAre(-1, 0, 1));
  const size_t tilesMade = course.map->children().size();
  // A tile is placed before the one far behind goes back, so a flight holds eight at its fullest.
  EXPECT_EQ(tilesMade, 3u + 8u);

  for (int flight = 0; flight < 20; ++flight) {
    // The plane returns while the streamer is idle, so the first tick after Begin sees index 0 and
    // not 8.
    course.FlyTo(0);
    course.streamer->Begin(course.plane);
    course.FlyTo(0);
    EXPECT_THAT(course.PlacedIndices(), ElementsAre(-1, 0, 1, 2, 3));
    for (int index = 1; index <= 8; ++index) course.FlyTo(static_cast<float>(index));
    course.streamer->ResetToStart();
  }
  course.game.Frames(1);
  EXPECT_EQ(course.map->children().size(), tilesMade) << "twenty flights create no tile";
}

TEST(MapStreamer, ATileThatLostItsPoolTagIsDestroyed) {
  Course course({1});
  course.streamer->Begin(course.plane);
  course.FlyTo(0);
  // DestroyNow removes the tag before the reset looks for it. Tile 3 keeps its own tag and is
  // pooled, which leaves the three starters and one tile.
  course.map->Find("G0V0(Clone)")->Get<MapStreamer::PoolTag>()->DestroyNow();
  course.streamer->ResetToStart();
  course.game.Frames(1);
  EXPECT_EQ(course.map->children().size(), 3u + 1u);
}

TEST(MapStreamer, AJumpPlacesEverythingAheadButTakesBackSixTilesATick) {
  Course course;
  course.streamer->Begin(course.plane);
  course.FlyTo(0);
  // At index 20 the tiles below 17 are due to go back: 2 to 16, fifteen in all. This tick takes
  // six of them.
  course.FlyTo(20);
  const auto placedAfterJump = course.PlacedIndices();
  EXPECT_EQ(placedAfterJump.size(), 3u + 22u - 6u) << "2..23 placed, 2..7 taken back";
  EXPECT_EQ(placedAfterJump[3], 8);
  EXPECT_EQ(placedAfterJump.back(), 23);

  course.FlyTo(20.2f);
  EXPECT_EQ(course.PlacedIndices().size(), placedAfterJump.size()) << "the rest waits for the next change of tile";
  // Index 21 takes back 8 to 13 and index 22 takes 14 to 18, while 24 and 25 are added ahead.
  course.FlyTo(21);
  course.FlyTo(22);
  EXPECT_THAT(course.PlacedIndices(), ElementsAre(-1, 0, 1, 19, 20, 21, 22, 23, 24, 25));
}

TEST(MapStreamer, StreamsOnlyWhileThePlaneFlies) {
  Course course;
  auto& flight = course.map->Add<FlightController>();
  // In the other tests this field is left alone and Begin is enough to start the tiles. With a
  // controller set, its isFlying must be true as well.
  course.streamer->flight = flight;
  course.streamer->Begin(course.plane);
  course.FlyTo(0);
  EXPECT_THAT(course.PlacedIndices(), ElementsAre(-1, 0, 1));
  flight.isFlying = true;
  course.FlyTo(0);
  EXPECT_THAT(course.PlacedIndices(), ElementsAre(-1, 0, 1, 2, 3));
}

}  // namespace
}  // namespace tumble::plane_flight
