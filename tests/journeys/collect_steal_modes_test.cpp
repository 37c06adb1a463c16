/*
 * Runs the same tests over two modes in which finds are fetched, installed in a house and
 * collected from. Each Mode value supplies the tile to tap, the scene expected behind it, the
 * index for loading that scene directly and the time autoplay may take. Autoplay and a monkey play
 * whole sessions, while the narrower tests load the scene, prepare money or a stored speed, and
 * act on the house, the rebirth panel or the player themselves.
 */
#include "collect_steal/house/house_manager.h"
#include "collect_steal/house/storage_point.h"
#include "collect_steal/rebirth/rebirth_manager.h"
#include "collect_steal/vip/vip.h"
#include "course/player/player_check.h"
#include "platform/audio/audio_source.h"
#include "shell/sound.h"
#include "shell/wallet/money_manager.h"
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
  // Goes before stored keys such as `_PlayerSpeed`, so the two modes keep separate values.
  const char* storePrefix;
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

TEST_P(CollectStealMode, ARebirthAskedForTooSoonSaysHowManySpeedPointsAreMissing) {
  ParkGame game;
  // Stored before the scene loads, so that the mode starts with it. The panel asks for 40, and 40
  // - 37 gives the 3 missing points.
  Preferences::SetInt(std::string(GetParam().storePrefix) + "_PlayerSpeed", 37);
  game.LoadScene(GetParam().buildIndex);
  game.Wait(1);
  // The first tap opens the panel and the second asks for the rebirth within it.
  game.TapWhenThere("Rebirth");
  game.TapWhenThere("Rebirth");
  EXPECT_TRUE(game.Shows("3 more speed\npoints needed"));
  EXPECT_EQ(RebirthManager::Instance->RebirthCount(), 0);
  ASSERT_TRUE(game.CanTap("OK")) << "over the rebirth panel";
  game.TapWhenThere("OK");
  EXPECT_FALSE(game.Shows("3 more speed\npoints needed"));
  EXPECT_TRUE(game.Shows("37/40")) << "the rebirth panel stays open";
}

TEST_P(CollectStealMode, EveryPurchaseAndCollectionInTheHouseAndEveryKnockIsHeard) {
  ParkGame game;
  game.LoadScene(GetParam().buildIndex);
  game.Wait(1);
  HouseManager& house = *HouseManager::Instance;
  house.moneyManager->AddCurrency(1'000'000'000);
  const auto heard = [&game](const Ref<AudioSource>& source, const std::function<bool()>& operation) {
    // Lets an earlier sound end; silence before the operation is what ties the sound afterwards to
    // it.
    game.Wait(1.5f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(operation());
    return source->IsPlaying();
  };
  EXPECT_TRUE(heard(house.audioSource, [&] { return house.TryPurchaseFloor(); })) << "a floor bought";
  EXPECT_TRUE(heard(house.audioSource, [&] { return house.TryUnlockNextStoragePoint(); })) << "a slot unlocked";

  StoragePoint& slot = *house.GetStoragePointsOnFloor(1).front();
  // The upgrade and the collection below both work on this find, so it has to be in the slot
  // first.
  slot.InstallBrainrot("Common_common_a", BrainrotRarity::Common, "common_a", 1, 1);
  EXPECT_TRUE(heard(slot.audioSource, [&] { return slot.TryUpgrade(); })) << "an upgrade";
  EXPECT_TRUE(heard(slot.audioSource, [&] {
    // Time for the find to earn something to collect.
    game.Wait(2);
    slot.CollectMoney();
    return true;
  })) << "coins collected";

  const VIPShopUI& vip = ParkGame::The<VIPShopUI>();
  EXPECT_TRUE(heard(vip.audioSource, [&] {
    game.Tap("VIP");
    game.Frames();
    return VIPManager::Instance->IsVIP();
  })) << "VIP granted";

  course::PlayerCheck& runner = ParkGame::The<course::PlayerCheck>();
  EXPECT_TRUE(heard(runner.SoundManager->shortSoundSource, [&] {
    runner.DeathAnim(10);
    return true;
  })) << "a knock";
}

// The scene names double as test names, for which GoogleTest wants letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Each, CollectStealMode,
                         ::testing::Values(Mode{"DUVUdodivi", "Tsunami", 2, 120, "RuvoriZozerer"},
                                           Mode{"ESCLava", "SurviveLava", 12, 180, "SurviveLava"}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace tumble::collect_steal
