/*
 * Plays the modes of kModes one after another on a single store and checks that the "Bucks" left
 * at the end equal the grant plus the pay-outs less the spending. AroundEachFrame takes a hook and
 * a body: the hook runs the frame and then lets Payouts read the popups, so paid.total grows while
 * the body taps and autoplays. The body adds to spent itself, from the price of the skin and the
 * drop in crates.
 */
#include "content/art/characters/character.h"
#include "plane_build/economy/shop.h"
#include "plane_build/parts.h"
#include "platform/core/text.h"
#include "platform/ui/label.h"
#include "shell/wallet/wallet.h"
#include "support/autoplay/autoplayer.h"
#include "support/park_game.h"

namespace tumble {
namespace {

using support::ParkGame;

/// Every pay that the wallets announce with their "+N" popup. Each announcement is read once and wiped, so that two
/// equal pays in a row count twice.
class Payouts {
 public:
  int total = 0;

  // The scene is searched again when no wallet is held or when one of the held references has gone
  // empty; otherwise the list found earlier serves the frame. A popup of "+250" adds 250, and text
  // with no leading plus is skipped and left as it is.
  void Read() {
    if (wallets_.empty() || !std::ranges::all_of(wallets_, [](const auto& wallet) { return bool(wallet); })) {
      wallets_ = Scene::Active().FindAll<shell::Wallet>(Search::IncludeInactive);
    }
    for (const Ref<shell::Wallet>& wallet : wallets_) {
      const Ref<Label> popup = wallet->moneyplustxt;
      if (!popup || !popup->text().starts_with('+')) continue;
      const std::optional<int64_t> pay = ParseInteger(std::string_view(popup->text()).substr(1));
      ASSERT_TRUE(pay) << "the popup reads \"" << popup->text() << "\"";
      total += static_cast<int>(*pay);
      popup->SetText("");
    }
  }
  /// Before the world that holds them goes.
  void Forget() { wallets_.clear(); }

 private:
  std::vector<Ref<shell::Wallet>> wallets_;
};

/// Each mode's tile, and the seconds of play within which its autoplayer reaches the goal.
constexpr std::pair<std::string_view, float> kModes[]{
    {"Plane", 240}, {"DUVUdodivi", 120}, {"Slap", 250},  {"Hell", 300},  {"Jump", 200},
    {"Rope", 200},  {"Bridge", 200},     {"Fast", 250},  {"Color", 200}, {"Enter", 200},
    {"Lava", 400},  {"ESCLava", 180},    {"Lobby", 250},
};

// A scene without a shop, and a shop without an entry for crates, both count as 0, so a mode that
// has no shop adds nothing to the spending.
int CratesInTheShop() {
  const Ref<plane_build::ShopManager> shop = Scene::Active().Find<plane_build::ShopManager>(Search::IncludeInactive);
  const int* crates = shop ? shop->available.Find(std::string(plane_build::parts::kCube)) : nullptr;
  return crates ? *crates : 0;
}

TEST(WholePark, EveryModeInTurnOnOneStoreKeepsWhatWasEarnedLessWhatWasSpent) {
  constexpr int kGranted = 5000;
  constexpr int kSkin = 5;
  ParkGame game;
  Preferences::SetInt("Bucks", kGranted);
  Payouts paid;
  int spent = 0;
  game.AroundEachFrame(
      [&](const std::function<void()>& frame) {
        frame();
        paid.Read();
      },
      [&] {
        game.TapWhenThere("Dress up");
        game.TapWhenThere(art::SkinName(kSkin));
        const std::vector<support::PressableButton> buttons = game.Buttons();
        const auto buy = std::ranges::find(buttons, "BuySkin", &support::PressableButton::name);
        ASSERT_NE(buy, buttons.end());
        // The price follows the coin: "🪙 1500".
        const std::optional<int64_t> price = ParseInteger(std::string_view(buy->text).substr(buy->text.rfind(' ') + 1));
        ASSERT_TRUE(price) << buy->text;
        spent += static_cast<int>(*price);
        game.TapWhenThere("BuySkin");
        game.TapWhenThere("Done");

        for (const auto& [tile, seconds] : kModes) {
          SCOPED_TRACE(tile);
          paid.Forget();
          game.Restart();
          while (game.CanTap("Close")) game.TapWhenThere("Close");
          game.TapWhenThere(tile);
          game.Wait(0.5f);
          const int crates = CratesInTheShop(), before = paid.total;
          EXPECT_TRUE(support::Autoplay(game, seconds).finished);
          game.Wait(1);
          EXPECT_GT(paid.total, before) << "no pay-out";
          // Crates gone from the stock during play are booked at the shop's price: 8 before and 5
          // after add three times PriceOf(kCube).
          spent += (crates - CratesInTheShop()) * plane_build::ShopManager::PriceOf(plane_build::parts::kCube).value();
          EXPECT_EQ(game.faults(), 0);
        }
        paid.Forget();
        game.Restart();
      });
  EXPECT_EQ(Preferences::GetInt("Bucks"), kGranted + paid.total - spent)
      << "granted " << kGranted << ", earned " << paid.total << ", spent " << spent;
}

}  // namespace
}  // namespace tumble
