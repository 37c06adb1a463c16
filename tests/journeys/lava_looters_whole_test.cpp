#include "collect_steal/album/collection.h"
#include "collect_steal/bots/bot_storage_point.h"
#include "collect_steal/carrying/hold_manager.h"
#include "collect_steal/house/house_manager.h"
#include "collect_steal/house/storage_point.h"
#include "collect_steal/rebirth/rebirth_manager.h"
#include "collect_steal/speed/player_speed_manager.h"
#include "collect_steal/speed/speed_shop.h"
#include "collect_steal/speed/speed_toggle.h"
#include "collect_steal/vip/vip.h"
#include "course/player/walking_controller.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/label.h"
#include "shell/wallet/money_manager.h"
#include "support/autoplay/autoplayer.h"
#include "support/autoplay/hands.h"
#include "support/park_game.h"

namespace tumble::collect_steal {
namespace {

using support::ParkGame;

/// Where a finger reaches the button now, if it can.
std::optional<Vec2> PointOf(ParkGame& game, const Button& button) {
  for (const support::PressableButton& each : game.Buttons()) {
    if (each.object.Get() == &button.object()) return each.point;
  }
  return std::nullopt;
}

/// Presses a button where a finger would, after waiting for it to be pressable.
void Press(ParkGame& game, const Ref<Button>& button) {
  ASSERT_TRUE(button);
  ASSERT_TRUE(game.WaitUntil([&] { return PointOf(game, *button).has_value(); }, 3))
      << "\"" << button->object().name << "\" cannot be pressed";
  game.Tap(*PointOf(game, *button));
  game.Wait(0.3f);
}

/// A button on a sign in the world: walks to a spot from which it shows, and turns the view to it.
std::optional<Vec2> BringIntoView(ParkGame& game, support::Hands& hands, const Button& button, Vec3 stand) {
  game.WaitUntil(
      [&] {
        if (PointOf(game, button)) return true;
        const Vec3 at = game.Player()->transform().position();
        const Vec3 way = Flat(stand - at);
        if (Length(way) > 0.5f) {
          hands.Run(game, Normalized(way));
        } else {
          hands.Run(game, {});
          hands.Look(button.transform().position() - at);
        }
        return false;
      },
      20);
  hands.LetGo(game);
  game.Wait(0.3f);
  return PointOf(game, button);
}

void PressInWorld(ParkGame& game, support::Hands& hands, const Ref<Button>& button, Vec3 stand) {
  ASSERT_TRUE(button);
  BringIntoView(game, hands, *button, stand);
  Press(game, button);
}

/// Runs with the stick to a spot on the ground, and stands there for a while.
bool WalkTo(ParkGame& game, support::Hands& hands, Vec3 to, float stand = 0, float within = 40) {
  const bool there = game.WaitUntil(
      [&] {
        const Vec3 way = Flat(to - game.Player()->transform().position());
        if (Length(way) < 0.5f) return true;
        hands.Run(game, Normalized(way));
        return false;
      },
      within);
  hands.LetGo(game);
  game.Wait(stand);
  return there;
}

class LavaLootersWhole : public ::testing::TestWithParam<bool> {};

TEST_P(LavaLootersWhole, APlayerPlaysEveryPartOfTheModeAndFindsItAllAgainAfterARestart) {
  ParkGame game({.mobile = GetParam()});
  game.TapWhenThere("ESCLava");
  game.Wait(0.5f);
  ASSERT_EQ(Scene::Active().name(), "SurviveLava");

  // Out past the surges and the floods for a find, home to install it, and back for its income.
  ASSERT_TRUE(support::Autoplay(game, 180).finished);
  shell::MoneyManager& wallet = *HouseManager::Instance->moneyManager;
  const auto slots = HouseManager::Instance->GetStoragePointsOnFloor(1);
  const auto filled = std::ranges::find_if(slots, [](const auto& slot) { return slot->HasBrainrot(); });
  ASSERT_NE(filled, slots.end());
  StoragePoint& slot = **filled;
  EXPECT_EQ(CollectionUIManager::Instance->CollectedCount(), 1) << "the install is in the album";

  // Saving up for the rest would take hours of income: the coins come straight from the wallet, as many as it holds.
  constexpr int kCeiling = std::numeric_limits<int>::max();
  wallet.AddCurrency(kCeiling);
  EXPECT_EQ(wallet.Bucks, kCeiling);
  game.Wait(0.2f);

  // The slot's sign stands over it; the view takes it in from the house's open front.
  support::Hands hands;
  const Vec3 front = Flat(slot.transform().position()) + Vec3(0, 0, 9);
  PressInWorld(game, hands, slot.upgradeButton, front);
  EXPECT_EQ(slot.currentLevel, 2);
  const int beforeSale = wallet.Bucks;
  const auto pays = static_cast<int64_t>(slot.SellPrice());
  ASSERT_GT(beforeSale + pays, kCeiling) << "the sale would go past the ceiling";
  PressInWorld(game, hands, slot.sellButton, front);
  EXPECT_FALSE(slot.HasBrainrot());
  EXPECT_EQ(wallet.Bucks, kCeiling) << "the sale fills the balance to its ceiling, and no further";

  // The house board: the rest of floor 1's slots, then floor 2 and its second slot.
  HouseManager& house = *HouseManager::Instance;
  for (int press = 0; press < 12 && house.GetUnlockedCountOnFloor(2) < 2; ++press) {
    PressInWorld(game, hands, house.purchaseFloorButton,
                 Flat(house.purchaseFloorButton->transform().position()) + Vec3(0, 0, 6));
  }
  EXPECT_EQ(house.CurrentFloorCount(), 2);
  EXPECT_EQ(house.GetUnlockedCountOnFloor(2), 2);

  // Steal from the nearest bot house with something in it, and install the loot.
  HoldManager& held = *game.Player()->Get<HoldManager>();
  Ref<BotStoragePoint> loot;
  game.WaitUntil(
      [&] {
        for (const auto& each : Scene::Active().FindNamed("Bot houses")->GetAllBelow<BotStoragePoint>()) {
          const Vec3 at = each->transform().position();
          if (each->HasBrainrot() && at.y < 1 && (!loot || Length(at) < Length(loot->transform().position()))) {
            loot = each;
          }
        }
        return bool(loot);
      },
      60);
  ASSERT_TRUE(loot) << "a bot has brought something home";
  const std::string stolen = loot->BrainrotId();
  ASSERT_TRUE(WalkTo(game, hands, loot->transform().position(), 1.5f));
  EXPECT_EQ(held.GetCurrentBrainrotId(), stolen);
  EXPECT_FALSE(loot->HasBrainrot());
  ASSERT_TRUE(WalkTo(game, hands, slot.transform().position(), 1.5f));
  EXPECT_EQ(slot.installedBrainrotId, stolen);
  ASSERT_TRUE(WalkTo(game, hands, {0, 0, -8}));

  // Forty points of speed for the rebirth, then a rebirth, which takes them, and five more.
  SpeedShopUI& board = ParkGame::The<SpeedShopUI>();
  PlayerSpeedManager& speed = *PlayerSpeedManager::Instance;
  const Vec3 beforeBoard{12, 0, -0.5f};
  for (int press = 0; press < 4; ++press) PressInWorld(game, hands, board.card10.purchaseButton, beforeBoard);
  EXPECT_EQ(speed.SpeedPoints(), 40);
  // In Slow the walk stays at the base speed through a rebirth and a purchase alike; the jump is the plain one until
  // the rebirth raises it.
  course::MyCharacterController& walker = *game.Player()->Get<course::MyCharacterController>();
  game.TapWhenThere("SpeedMode");
  game.Wait(1);
  ASSERT_FALSE(SpeedToggleManager::Instance->IsMaxMode());
  float jump = SpeedToggleManager::kSlowJumpSpeed;
  const auto walksSlow = [&](std::string_view after) {
    EXPECT_FLOAT_EQ(walker.MaxStableMoveSpeed, speed.BaseSpeed()) << after;
    EXPECT_FLOAT_EQ(walker.JumpSpeed, jump) << after;
  };
  walksSlow("the switch");
  RebirthShopUI& rebirthShop = ParkGame::The<RebirthShopUI>();
  Press(game, rebirthShop.openPanelButton);
  Press(game, rebirthShop.standardRebirthButton);
  EXPECT_EQ(RebirthManager::Instance->RebirthCount(), 1);
  EXPECT_EQ(speed.SpeedPoints(), 0);
  jump = RebirthManager::Instance->CurrentJumpSpeed();
  EXPECT_GT(jump, SpeedToggleManager::kSlowJumpSpeed);
  walksSlow("a rebirth");
  if (rebirthShop.shopPanel->IsActive()) Press(game, rebirthShop.closePanelButton);
  // The board starts its prices again with the rebirth, and charges what it shows.
  const float fresh = speed.GetPriceForPoints(5);
  EXPECT_EQ(board.card5.priceText->text(), SpeedPurchaseCardUI::PriceText(fresh));
  const int beforeSpeed = wallet.Bucks;
  PressInWorld(game, hands, board.card5.purchaseButton, beforeBoard);
  EXPECT_EQ(speed.SpeedPoints(), 5);
  walksSlow("a purchase");
  EXPECT_EQ(beforeSpeed - wallet.Bucks, static_cast<int>(fresh));

  Press(game, ParkGame::The<VIPShopUI>().purchaseButton);
  EXPECT_TRUE(VIPManager::Instance->IsVIP());

  // The album opens over the slot's sign: a tap on the panel where the sign's sell button lies behind sells nothing.
  const std::optional<Vec2> sell = BringIntoView(game, hands, *slot.sellButton, front);
  ASSERT_TRUE(sell);
  game.TapWhenThere("Album");
  EXPECT_TRUE(game.Shows("2/24")) << "one fetched and one stolen kind";
  ASSERT_FALSE(PointOf(game, *slot.sellButton)) << "the album covers the sign";
  game.Tap(*sell);
  game.Wait(0.3f);
  EXPECT_EQ(slot.installedBrainrotId, stolen) << "the press landed on the album";

  const int coins = wallet.Bucks;
  const int floors = house.CurrentFloorCount();
  const int unlocked = house.totalUnlockedStorage;
  const int slotId = slot.StoragePointId();

  const float multiplier = RebirthManager::Instance->CurrentMultiplier();

  const auto asItWas = [&](std::string_view after) {
    EXPECT_EQ(HouseManager::Instance->CurrentFloorCount(), floors) << after;
    EXPECT_EQ(HouseManager::Instance->moneyManager->Bucks, coins) << after;
    EXPECT_EQ(HouseManager::Instance->totalUnlockedStorage, unlocked) << after;
    const auto again = HouseManager::Instance->GetStoragePointsOnFloor(1);
    const auto same = std::ranges::find(again, slotId, &StoragePoint::StoragePointId);
    ASSERT_NE(same, again.end()) << after;
    EXPECT_EQ((*same)->installedBrainrotId, stolen) << after;
    EXPECT_EQ(PlayerSpeedManager::Instance->SpeedPoints(), 5) << after;
    EXPECT_FALSE(SpeedToggleManager::Instance->IsMaxMode()) << after;
    EXPECT_FLOAT_EQ(game.Player()->Get<course::MyCharacterController>()->MaxStableMoveSpeed,
                    PlayerSpeedManager::Instance->BaseSpeed())
        << after;
    EXPECT_EQ(RebirthManager::Instance->RebirthCount(), 1) << after;
    EXPECT_EQ(RebirthManager::Instance->CurrentMultiplier(), multiplier) << after;
    EXPECT_TRUE(VIPManager::Instance->IsVIP()) << after;
    for (const auto& gate : VIPManager::Instance->objectsToDisableOnVIP) EXPECT_FALSE(gate->IsActive()) << after;
    EXPECT_EQ(CollectionUIManager::Instance->CollectedCount(), 2) << after;
  };
  // An hour away pays the slot up to its cap of five minutes' income.
  game.Restart();
  game.clock().Advance(3600);
  game.LoadScene(12);
  game.Wait(1);  // the slots and the album fill once the pictures are in
  asItWas("a restart");
  const auto restored = HouseManager::Instance->GetStoragePointsOnFloor(1);
  const StoragePoint& home = **std::ranges::find(restored, slotId, &StoragePoint::StoragePointId);
  EXPECT_GT(home.accumulatedMoney, 0);
  EXPECT_NEAR(home.accumulatedMoney, home.MaxAccumulatedMoney(), home.CurrentIncomePerSecond() * 2);

  // Leaving in the scene's first frame, before anything has loaded, overwrites nothing.
  game.Restart();
  game.LoadScene(12);
  game.Restart();
  game.LoadScene(12);
  game.Wait(1);
  asItWas("leaving in the first frame");
}

INSTANTIATE_TEST_SUITE_P(LavaLooters, LavaLootersWhole, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Phone" : "Desktop"; });

}  // namespace
}  // namespace tumble::collect_steal
