/*
 * Enters the looting mode by its menu tile, with keys and with thumbs, lets autoplay bring home a
 * find, and checks that it outlasts a restart.
 */
#include "collect_steal/house/house_manager.h"
#include "collect_steal/house/storage_point.h"
#include "support/autoplay/autoplayer.h"
#include "support/park_game.h"

namespace tumble::collect_steal {
namespace {

using support::ParkGame;

TEST(LavaLooters, IsReachedFromItsTileAndAutoplayFetchesInstallsAndCollects) {
  for (const bool mobile : {false, true}) {
    ParkGame game({.mobile = mobile});
    game.TapWhenThere("ESCLava");
    game.Wait(0.5f);
    // Stops here if the tile led elsewhere, before autoplay spends its time in the wrong scene.
    ASSERT_EQ(Scene::Active().name(), "SurviveLava");
    const support::AutoplayResult result = support::Autoplay(game, 180);
    EXPECT_TRUE(result.finished) << "mobile " << mobile;
    EXPECT_GT(Preferences::GetInt("Bucks"), 0);

    game.Restart();
    game.LoadScene(12);
    game.Wait(1);  // the slots show their finds once the pictures are in
    // Asked for again after the restart, because the slots have to come from the newly loaded
    // scene.
    const auto& slots = HouseManager::Instance->GetStoragePointsOnFloor(1);
    EXPECT_TRUE(std::ranges::any_of(slots, [](const auto& slot) { return slot->HasBrainrot(); }))
        << "the find is still in the house after a restart";
  }
}

}  // namespace
}  // namespace tumble::collect_steal
