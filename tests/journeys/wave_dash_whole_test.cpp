#include <fmt/format.h>

#include <map>

#include "collect_steal/album/collection.h"
#include "collect_steal/bots/bot_storage_point.h"
#include "collect_steal/carrying/hold_manager.h"
#include "collect_steal/house/house_manager.h"
#include "collect_steal/house/storage_point.h"
#include "collect_steal/rebirth/rebirth_manager.h"
#include "collect_steal/speed/player_speed_manager.h"
#include "collect_steal/speed/speed_shop.h"
#include "collect_steal/vip/vip.h"
#include "platform/graphics/camera.h"
#include "platform/ui/controls/button.h"
#include "shell/wallet/money_manager.h"
#include "support/autoplay/autoplayer.h"
#include "support/autoplay/hands.h"
#include "support/park_game.h"

namespace tumble::collect_steal {
namespace {

using support::ParkGame;

bool IsBelow(const Object& object, const Object& root) {
  for (Ref<Object> at(const_cast<Object&>(object)); at; at = at->parent()) {
    if (&*at == &root) return true;
  }
  return false;
}

/// A player who turns the view and walks by the stick, and taps what is in view.
class Visitor {
 public:
  explicit Visitor(ParkGame& game) : game_(game) {}

  /// The button of that name on or below `root`, if a finger can press it now.
  std::optional<support::PressableButton> Find(const Object& root, std::string_view name) {
    for (support::PressableButton& button : game_.Buttons()) {
      if (button.name == name && IsBelow(*button.object, root)) return button;
    }
    return std::nullopt;
  }

  /// Turns the view towards `root` until its button can be pressed, and lets the view settle.
  std::optional<support::PressableButton> Aim(const Object& root, std::string_view name) {
    for (int frame = 0; frame < 600; ++frame) {
      if (Find(root, name)) {
        hands_.LetGo(game_);
        game_.Wait(0.5f);
        if (auto button = Find(root, name)) return button;
      }
      hands_.Look(root.transform().position() - Camera::Main()->transform().position());
      game_.Frames();
    }
    hands_.LetGo(game_);
    return std::nullopt;
  }

  bool Tap(const Object& root, std::string_view name) {
    const auto button = Aim(root, name);
    if (!button) return false;
    game_.Tap(button->point);
    game_.Wait(0.3f);
    return true;
  }

  /// Runs there by the stick; false if it never arrives.
  bool WalkTo(Vec3 spot, float seconds = 40, float close = 0.6f) {
    const float end = Time::Now() + seconds;
    while (Time::Now() < end) {
      const Vec3 way = Flat(spot - game_.Player()->transform().position());
      if (Length(way) < close) {
        hands_.LetGo(game_);
        return true;
      }
      hands_.Run(game_, Normalized(way));
      game_.Wait(0.05f);
    }
    hands_.LetGo(game_);
    return false;
  }

 private:
  ParkGame& game_;
  support::Hands hands_;
};

struct Progress {
  int floors = 0;
  std::vector<int> unlocked;
  std::map<int, std::string> slots;  ///< By slot id: what stands there, and at which level.
  int speedPoints = 0;
  int rebirths = 0;
  int album = 0;

  bool operator==(const Progress&) const = default;

  static Progress Now() {
    Progress progress;
    HouseManager& house = *HouseManager::Instance;
    progress.floors = house.CurrentFloorCount();
    for (int floor = 1; floor <= progress.floors; ++floor) {
      progress.unlocked.push_back(house.GetUnlockedCountOnFloor(floor));
      for (const Ref<StoragePoint>& slot : house.GetStoragePointsOnFloor(floor)) {
        if (slot->HasBrainrot()) {
          progress.slots[slot->StoragePointId()] = fmt::format("{} {}", slot->installedBrainrotId, slot->currentLevel);
        }
      }
    }
    progress.speedPoints = PlayerSpeedManager::Instance->SpeedPoints();
    progress.rebirths = RebirthManager::Instance->RebirthCount();
    progress.album = CollectionUIManager::Instance->CollectedCount();
    return progress;
  }
};

std::ostream& operator<<(std::ostream& out, const Progress& p) {
  out << "floors " << p.floors << ", unlocked";
  for (const int each : p.unlocked) out << " " << each;
  out << ", slots";
  for (const auto& [id, what] : p.slots) out << " [" << id << ": " << what << "]";
  return out << ", speed " << p.speedPoints << ", rebirths " << p.rebirths << ", album " << p.album;
}

Ref<StoragePoint> FirstFilledSlot() {
  for (const Ref<StoragePoint>& slot : HouseManager::Instance->GetStoragePointsOnFloor(1)) {
    if (slot->HasBrainrot()) return slot;
  }
  return nullptr;
}

Ref<StoragePoint> FirstEmptySlot() {
  for (const Ref<StoragePoint>& slot : HouseManager::Instance->GetStoragePointsOnFloor(1)) {
    if (slot->object().IsActive() && !slot->HasBrainrot()) return slot;
  }
  return nullptr;
}

void PlayWhole(bool mobile) {
  ParkGame game({.mobile = mobile});
  game.TapWhenThere("DUVUdodivi");
  game.Wait(0.5f);
  ASSERT_EQ(Scene::Active().name(), "Tsunami");
  Visitor visitor(game);
  for (const char* idle : {"Ladder", "CameraMode", "Zoom"}) {
    EXPECT_FALSE(game.CanTap(idle)) << idle << " does nothing here, and stood over the speed board";
  }

  // Out past the waves for a find, home to install it, and back to its pad for what it earned.
  ASSERT_TRUE(support::Autoplay(game, 120).finished);
  const Ref<StoragePoint> fetched = FirstFilledSlot();
  ASSERT_TRUE(fetched);
  shell::MoneyManager& wallet = *HouseManager::Instance->moneyManager;
  EXPECT_GT(wallet.Bucks, 0) << "the pad paid out";

  // Earning enough for floors and rebirths would take an hour of play.
  wallet.Bucks = 2'000'000;

  ASSERT_TRUE(visitor.Tap(fetched->object(), "Upgrade"));
  EXPECT_EQ(fetched->currentLevel, 2);

  // The board by the door sells the next floor, then that floor's slots one by one.
  HouseManager& house = *HouseManager::Instance;
  const Object& board = *Scene::Active().FindNamed("Purchase board");
  for (int tap = 0; tap < 6 && house.GetUnlockedCountOnFloor(2) < 2; ++tap) {
    ASSERT_TRUE(visitor.Tap(board, "Buy")) << "tap " << tap;
  }
  EXPECT_EQ(house.CurrentFloorCount(), 2);
  EXPECT_EQ(house.GetUnlockedCountOnFloor(2), 2);

  // Into a neighbour's house: a second in a full slot takes its find, which goes into an empty slot of ours.
  HoldManager& hands = *game.Player()->Get<HoldManager>();
  Ref<BotStoragePoint> loot;
  game.WaitUntil(
      [&] {
        for (const Ref<BotStoragePoint>& each : Scene::Active().FindAll<BotStoragePoint>()) {
          if (each->HasBrainrot()) loot = each;
        }
        return bool(loot);
      },
      30);
  ASSERT_TRUE(loot) << "the bots' houses hold something";
  ASSERT_TRUE(visitor.WalkTo(loot->transform().position()));
  ASSERT_TRUE(game.WaitUntil([&] { return hands.HasBrainrot(); }, 3)) << "stolen by standing in the slot";
  EXPECT_FALSE(loot->HasBrainrot()) << "taken, not copied";
  const Ref<StoragePoint> home = FirstEmptySlot();
  ASSERT_TRUE(home);
  ASSERT_TRUE(visitor.WalkTo(home->transform().position()));
  ASSERT_TRUE(game.WaitUntil([&] { return home->HasBrainrot(); }, 3)) << "installed by standing in the slot";
  ASSERT_TRUE(visitor.WalkTo(home->transform().position() + Vec3(0, 0, 4)));
  const int kinds = home->installedImageKey == fetched->installedImageKey ? 1 : 2;

  // A press on the open album, over the sell button, sells nothing.
  const auto sell = visitor.Aim(fetched->object(), "Sell");
  ASSERT_TRUE(sell);
  game.TapWhenThere("Album");
  if (!visitor.Find(fetched->object(), "Sell")) {
    game.Tap(sell->point);
    game.Wait(0.3f);
    EXPECT_TRUE(fetched->HasBrainrot()) << "the press was the album's";
  } else {
    ADD_FAILURE() << "the album does not cover the sell button; move the probe";
  }
  game.TapWhenThere("Close");

  // The fetched find is sold for minutes of its income; the stolen one stays.
  const int beforeSale = wallet.Bucks;
  const float price = fetched->SellPrice();
  ASSERT_TRUE(visitor.Tap(fetched->object(), "Sell"));
  EXPECT_FALSE(fetched->HasBrainrot());
  EXPECT_GE(wallet.Bucks - beforeSale, RoundToInt(price)) << "with what was waiting";

  // Speed from the board on the plaza, until a rebirth is open, which is taken; then a little more speed.
  ASSERT_TRUE(visitor.WalkTo({6, 0, -8}));
  const Object& board10 = *Scene::Active().FindNamed("+10");
  RebirthManager& rebirth = *RebirthManager::Instance;
  for (int tap = 0; tap < 30 && !rebirth.CanRebirth(); ++tap) ASSERT_TRUE(visitor.Tap(board10, "100"));
  ASSERT_TRUE(rebirth.CanRebirth());
  game.TapWhenThere("Rebirth");
  const auto& shop = ParkGame::The<RebirthShopUI>();
  ASSERT_TRUE(visitor.Tap(shop.standardRebirthButton->object(), "Rebirth"));
  EXPECT_EQ(rebirth.RebirthCount(), 1);
  EXPECT_EQ(PlayerSpeedManager::Instance->SpeedPoints(), 0) << "a standard rebirth starts speed again";
  if (visitor.Find(shop.closePanelButton->object(), "Close")) {
    ASSERT_TRUE(visitor.Tap(shop.closePanelButton->object(), "Close"));
  }
  ASSERT_TRUE(visitor.Tap(*Scene::Active().FindNamed("+5"), "100"));
  EXPECT_EQ(PlayerSpeedManager::Instance->SpeedPoints(), 5) << "the board's prices were refreshed by the rebirth";

  game.TapWhenThere("VIP");
  EXPECT_TRUE(VIPManager::Instance->IsVIP());

  game.TapWhenThere("Album");
  const std::string count = fmt::format("{}/24", CollectionUIManager::Instance->CollectedCount());
  EXPECT_EQ(CollectionUIManager::Instance->CollectedCount(), kinds) << "the fetched and the stolen kinds";
  EXPECT_TRUE(game.Shows(count)) << count;

  const Progress before = Progress::Now();
  game.Restart();
  game.LoadScene(2);
  game.Wait(1);  // the slots show their finds once the pictures are in
  EXPECT_EQ(Progress::Now(), before);

  // Left in its first frame, before the pictures are in and the slots and house have read their records.
  game.Restart();
  game.LoadScene(2);
  game.Restart();
  game.LoadScene(2);
  game.Wait(1);
  EXPECT_EQ(Progress::Now(), before) << "after leaving in the first frame";
  EXPECT_TRUE(VIPManager::Instance->IsVIP());
  EXPECT_EQ(game.faults(), 0);
}

TEST(WaveDash, APlayerPlaysEveryPartOfTheModeAndFindsItAgainAfterARestart) {
  for (const bool mobile : {false, true}) {
    SCOPED_TRACE(mobile ? "by touch" : "by keys and mouse");
    PlayWhole(mobile);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace tumble::collect_steal
