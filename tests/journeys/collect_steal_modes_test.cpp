#include "collect_steal/house/house_manager.h"
#include "collect_steal/house/storage_point.h"
#include "support/autoplay/autoplayer.h"
#include "support/monkey.h"
#include "support/park_game.h"

namespace tumble::collect_steal {
namespace {

using support::ParkGame;

struct Mode {
  const char* tile;
  const char* scene;
  int buildIndex;
  float autoplaySeconds;
};

class CollectStealMode : public ::testing::TestWithParam<Mode> {};

TEST_P(CollectStealMode, IsReachedFromItsTileAndAutoplayFetchesInstallsAndCollects) {
  const Mode mode = GetParam();
  for (const bool mobile : {false, true}) {
    ParkGame game({.mobile = mobile});
    game.TapWhenThere(mode.tile);
    game.Wait(0.5f);
    ASSERT_EQ(Scene::Active().name(), mode.scene);
    const support::AutoplayResult result = support::Autoplay(game, mode.autoplaySeconds);
    EXPECT_TRUE(result.finished) << "mobile " << mobile;
    EXPECT_GT(Preferences::GetInt("Bucks"), 0);

    game.Restart();
    game.LoadScene(mode.buildIndex);
    game.Wait(1);  // the slots show their finds once the pictures are in
    const auto& slots = HouseManager::Instance->GetStoragePointsOnFloor(1);
    EXPECT_TRUE(std::ranges::any_of(slots, [](const auto& slot) { return slot->HasBrainrot(); }))
        << "the find is still in the house after a restart";
  }
}

TEST_P(CollectStealMode, SurvivesAMonkey) {
  for (const uint64_t seed : {1, 2, 3}) {
    ParkGame game({.seed = seed, .mobile = seed == 2});
    game.TapWhenThere(GetParam().tile);
    support::Monkey(game, 120, seed);
    EXPECT_TRUE(support::FindTheWayToTheMenu(game, seed)) << "seed " << seed;
    EXPECT_TRUE(ParkGame::IsRunning()) << "seed " << seed;
  }
}

INSTANTIATE_TEST_SUITE_P(Each, CollectStealMode,
                         ::testing::Values(Mode{"DUVUdodivi", "Tsunami", 2, 120},
                                           Mode{"ESCLava", "SurviveLava", 12, 180}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace tumble::collect_steal
