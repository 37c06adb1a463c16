/*
 * Builds the screens of Toy Trials and hands them to the objects that run the game. Each panel or
 * sign is created once, and its handle is stored in GameManager, playerCheck or WatchingDoll,
 * which can then switch it without searching the scene. Buttons call back into playerCheck or the
 * wallet, except the one on the time-up panel, which merely hides that panel. The timer, the
 * doll's display and the bonus banner are switched off here, so they stay unseen until their owner
 * turns them on.
 */
#include "content/scenes/toy_trials/hud.h"

#include "content/art/ui_theme.h"
#include "content/kits/screen_order.h"
#include "course_modes/lobby/timed_levels.h"
#include "course_modes/lobby/watching_doll.h"
#include "shell/wallet/money_manager.h"

namespace tumble::scenes::toy_trials {

using namespace art;
using namespace art::palette;
using course_modes::GameManager;
using course_modes::playerCheck;

void AddGoal(Rect& screen) {
  ui::AddGoal(screen, {.text = "Step on the green pad to start!",
                       .keys = "WASD runs, Space jumps, drag on the right to look",
                       .seconds = 7});
}

void AddTimer(GameManager& manager, Rect& screen) {
  Image& card = ui::AddCard(screen, "Timer", Spot::At(anchor::kTop, {0, 0}, {300, 120}), kInk.WithAlpha(0.75f));
  ui::AddIcon(card, "⏱", Spot::At(anchor::kLeft, {20, 0}, {84, 84}));
  manager.TimerUI = card.object();
  manager.timerText = ui::AddHeadline(card, "", Spot::At(anchor::kRight, {-20, 0}, {170, 100}), 76);
  card.object().SetActive(false);
}

void AddDollDisplay(course_modes::WatchingDoll& doll, playerCheck& check, Rect& screen) {
  // Low on the screen, since the doll itself stands where the way ahead meets the top of the view.
  Rect& display = AddRect(screen.object(), "DollDisplay", Spot::At(anchor::kBottom, {0, 175}, {540, 120}));
  // Both signs fill the same rectangle, so only one may be active at a time. The headline starts
  // at 104 to clear the icon, which ends at 14 + 86 = 100.
  const auto line = [&](const char* name, Color colour, std::string_view icon, std::string_view text) -> Object& {
    Image& card = ui::AddCard(display, name, Spot::Fill(), colour);
    ui::AddIcon(card, icon, Spot::At(anchor::kLeft, {14, 0}, {86, 86}));
    ui::AddHeadline(card, text, Spot::Fill(104, 4, 16, 4), 76);
    return card.object();
  };
  doll.runSign = line("Run", kGo, "🎵", "Run now!");
  doll.freezeSign = line("Freeze", kHazard, "👀", "Freeze!");
  // Run is the opening state. The signs switch separately from the display around them, which
  // stays hidden as a whole until it is activated through KuklaUI.
  doll.freezeSign->SetActive(false);
  check.KuklaUI = display.object();
  display.object().SetActive(false);
}

void AddRevivePanel(playerCheck& check, Rect& screen) {
  const ui::Panel panel =
      ui::AddPanel(screen, "Caught by the doll!", {760, 560}, {.band = kHazard, .dims = false, .closesItself = false});
  ui::AddText(panel.body, "You moved while it looked.", Spot::At(anchor::kTop, {0, -10}, {640, 70}));
  ui::AddButton(panel.body, "Get up", Spot::At(anchor::kBottom, {0, 156}, ui::kButtonSize))
      .Bind(check, &playerCheck::Reborn);
  ui::AddButton(panel.body, "Give up", Spot::At(anchor::kBottom, {0, 6}, ui::kButtonSize), ui::Role::Plain)
      .Bind(check, &playerCheck::Lose);
  // Closing the panel counts as giving up. Since it does not close itself, each of its three
  // buttons leads to Reborn or Lose, and no way out leaves the player caught without a decision.
  panel.close.Bind(check, &playerCheck::Lose);
  check.RewardUi = panel.root;
}

void AddTimeUpPanel(GameManager& manager, Rect& screen) {
  const ui::Panel panel = ui::AddPanel(screen, "Time's up!", {760, 480}, {.band = kCoin, .dims = false});
  ui::AddText(panel.body, "Back to the start pad: step on it to try again.",
              Spot::At(anchor::kTop, {0, -10}, {640, 140}));
  Button& again = ui::AddButton(panel.body, "Try again", Spot::At(anchor::kBottom, {0, 6}, ui::kButtonSize));
  // The lambda keeps its own Ref to the root, because the local panel is gone by the time of the
  // click. It restarts nothing: the next attempt begins at the start pad.
  again.Bind([root = Ref(panel.root)] { root->SetActive(false); });
  manager.timeUpUI = panel.root;
}

void AddLoadingScreen(GameManager& manager, Scene& scene) {
  Rect& screen = ui::AddScreen(scene, "Loading", kits::order::kLoading);
  Image& cover = ui::AddBlocker(screen, "Cover");
  cover.SetColor(Color::Hex(0xFFE3C2));
  ui::AddIcon(cover, "🧸", Spot::Centered({0, 120}, {220, 220}));
  ui::AddHeadline(cover, "Toy Trials", Spot::Centered({0, -50}, {900, 120}), 96);
  ui::AddText(cover, "Getting the toys ready…", Spot::Centered({0, -150}, {900, 70}));
  // The cover is handed over still active, so it shows from the start. Icon and texts are its
  // children and vanish with it.
  manager.loadingUI = cover.object();
}

void AddBonusBanner(GameManager& manager, const Hud& hud, int pay) {
  Rect& banner = AddRect(hud.screen.object(), "LevelWon", Spot::At(anchor::kBottom, {0, 140}, {1000, 300}));
  // The pay is written into the text once, while building; a later change of the amount does not
  // reach the banner.
  ui::AddHeadline(banner, fmt::format("Level won! +{} 🪙", pay), Spot::At(anchor::kTop, {}, {1000, 110}), 84);
  // The figure is just a label. What is paid out is up to ShowReward and kCoins, so change them
  // together.
  ui::AddButton(banner, "+300", Spot::At(anchor::kBottom, {0, 0}, ui::kButtonSize), ui::Role::Ad)
      .Bind(hud.wallet, &shell::MoneyManager::ShowReward, shell::reward::kCoins);
  manager.UI_Reward_GetMore_Money = banner.object();
  banner.object().SetActive(false);
}

}  // namespace tumble::scenes::toy_trials
