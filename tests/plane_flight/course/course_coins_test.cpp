/*
 * Flies parts of a plane into coins and checks the wallet, the log and the coins themselves.
 * CoinRow builds a scene with a plane and, if asked, a wallet; AddCoin and AddPart then put
 * colliders into it, and Fly moves one part and runs the frames in which the trigger can answer.
 * The tests run two frames before they read the balance, so that the new components have started.
 * The last test lets a MapStreamer build the coins, to follow them through its reuse of tiles.
 */
#include "plane_flight/course/course_coins.h"

#include "plane_build/economy/plane_wallet.h"
#include "plane_build/test_wallet.h"
#include "plane_flight/course/map_streamer.h"
#include "plane_flight/part_markers.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/storage/preferences.h"
#include "platform/ui/label.h"
#include "services/ads/ad_break.h"
#include "support/test_game.h"

namespace tumble::plane_flight {
namespace {

using plane_build::MoneyManagerBP;

constexpr Vec3 kCoin{0, 100, 50};

/// A stretch of canyon with the workshop's wallet, or without one, and coins hanging over it.
struct CoinRow {
  explicit CoinRow(bool withWallet = true)
      : game([this, withWallet](Scene& scene) {
          if (withWallet) AddWallet(scene);
          plane = scene.Add("PlaneParent", {0, 100, 0});
          // Kinematic, so gravity does not pull the plane away from the height of the coins.
          plane->Add<Body>().SetKinematic(true);
        }) {}

  void AddWallet(Scene& scene) { wallet = plane_build::testing::AddTestWallet(scene); }

  /// A coin as the tiles carry them: a tall trigger, since the plane cannot climb or dive.
  CoinPickup& AddCoin(Vec3 at = kCoin, float spawnChance = 1) {
    Object& coin = Scene::Active().Add("Coin", at);
    coin.Add<BoxCollider>(Vec3(8, 30, 10)).SetTrigger(true);
    auto& pickup = coin.Add<CoinPickup>();
    // Set after Add but before the next frame: the coin makes its draw once frames run, so the
    // value still counts.
    pickup.spawnChance = spawnChance;
    return pickup;
  }

  /// A part of the plane, away from the coins until it flies.
  Object& AddPart(bool marked = true) {
    // Starts at z -20, well short of the box of a coin at kCoin, which spans z 45 to 55.
    Object& part = plane->AddChild(marked ? "Wing" : "Shot", {0, 0, -20});
    part.Add<BoxCollider>(Vec3(2, 1, 2));
    if (marked) part.Add<PlayerPart>();
    return part;
  }

  void Fly(Object& part, Vec3 to) {
    part.transform().SetPosition(to);
    game.Frames(3);
  }

  Ref<MoneyManagerBP> wallet;
  Ref<Object> plane;
  // Declared last: its constructor runs the callback above, which writes to wallet and plane, so
  // both must exist by then.
  support::TestGame game;
};

TEST(CoinPickup, APartOfThePlanePaysTheCoinOnceAndTheCoinGoesForGood) {
  CoinRow row;
  CoinPickup& coin = row.AddCoin();
  coin.reward = 15;
  coin.pickupEffect = {"Sparkle", [](Object&) {}};
  Object& wing = row.AddPart();
  Object& tail = row.AddPart();
  row.game.Frames(2);
  const int before = row.wallet->Bucks;

  // No frame runs between this move and Fly, so both parts enter the trigger together. The wing's
  // centre is 3 aside and 12 up, inside the box's half extents of 4 and 15.
  tail.transform().SetPosition(kCoin);
  row.Fly(wing, kCoin + Vec3(3, 12, 0));
  EXPECT_EQ(row.wallet->Bucks, before + 15) << "two parts at once, one pay; the trigger reaches 15 m up and 4 aside";
  EXPECT_FALSE(coin.object().activeSelf());
  EXPECT_EQ(Preferences::GetInt("Bucks"), before + 15);
  const Ref<Object> sparkle = Scene::Active().FindNamed("Sparkle(Clone)");
  ASSERT_TRUE(sparkle);
  EXPECT_EQ(sparkle->transform().position(), kCoin);

  row.game.Wait(2.1f);
  // Inactive objects are searched too, so an effect that was merely hidden would still be found.
  EXPECT_FALSE(Scene::Active().FindNamed("Sparkle(Clone)", Search::IncludeInactive));
}

TEST(CoinPickup, IgnoresWhatIsNotAPartOfThePlayersPlane) {
  CoinRow row;
  CoinPickup& coin = row.AddCoin();
  Object& shot = row.AddPart(false);
  row.game.Frames(2);
  const int before = row.wallet->Bucks;
  row.Fly(shot, kCoin);
  EXPECT_EQ(row.wallet->Bucks, before);
  EXPECT_TRUE(coin.object().activeSelf());
}

TEST(CoinPickup, OnlySomeCoinsAreThere) {
  struct Case {
    float spawnChance;
    int least, most;  // of 300
  };
  // A chance of 0.2 over 300 coins averages 60. Independent draws spread by a standard deviation
  // of about 7, so 40 to 80 leaves nearly three of them on either side.
  for (const Case each : {Case{1, 300, 300}, Case{0, 0, 0}, Case{0.2f, 40, 80}}) {
    SCOPED_TRACE(each.spawnChance);
    CoinRow row;
    std::vector<Ref<CoinPickup>> coins;
    for (int i = 0; i < 300; ++i) coins.push_back(row.AddCoin(kCoin + Vec3(0, 0, 12.0f * i), each.spawnChance));
    row.game.Frames(2);
    const auto kept =
        std::ranges::count_if(coins, [](const Ref<CoinPickup>& coin) { return coin->object().activeSelf(); });
    EXPECT_GE(kept, each.least);
    EXPECT_LE(kept, each.most);
  }
}

TEST(CoinPickup, WithoutAWalletSaysSoOnceAndPaysNothing) {
  CoinRow row(false);
  CoinPickup& coin = row.AddCoin();
  Object& wing = row.AddPart();
  row.game.Frames(2);
  row.Fly(wing, kCoin);
  EXPECT_TRUE(coin.object().activeSelf()) << "inert: nothing to pay into";
  // Counts over the whole log, so a message repeated in a later frame would show.
  const auto said = std::ranges::count_if(row.game.history(), [](const LogLine& line) {
    return line.level == LogLevel::Error && line.text.find("MoneyManager не найден") != std::string::npos;
  });
  EXPECT_EQ(said, 1);
}

TEST(CoinPickup, ATakenCoinStaysGoneWhenItsTileComesRoundAgain) {
  constexpr float kTile = 552.5f;
  CoinRow row;
  auto& streamer = Scene::Active().Add("Map").Add<MapStreamer>();
  streamer.groups = {{.name = "Coins", .variants = {{"CoinTile", [](Object& tile) {
                                                       Object& coin = tile.AddChild("Coin", {0, 100, 0});
                                                       coin.Add<BoxCollider>(Vec3(8, 30, 10)).SetTrigger(true);
                                                       coin.Add<CoinPickup>().spawnChance = 1;
                                                     }}}}};
  Object& wing = row.AddPart();
  const auto flight = [&] {
    streamer.Begin(row.plane);
    row.game.Frames(2);
    const int before = row.wallet->Bucks;
    // The wing moves alone while the plane stays at index 0, which keeps tiles 2 and 3 in place.
    for (const int index : {2, 3}) row.Fly(wing, {0, 100, kTile * static_cast<float>(index)});
    streamer.ResetToStart();
    return row.wallet->Bucks - before;
  };
  // Two coins at the default reward, so 10 each. ResetToStart pools their tiles, and the second
  // flight gets them back with the coins still switched off.
  EXPECT_EQ(flight(), 20);
  EXPECT_EQ(flight(), 0) << "the same two tiles, their coins taken";
}

}  // namespace
}  // namespace tumble::plane_flight
