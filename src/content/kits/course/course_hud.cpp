/*
 * Lays out the screen of a course and wires it both ways: buttons are bound to methods of the
 * player, its checkpoints and its wallet, and the bars, labels and panels are stored in fields of
 * those objects, or of the distance tracker, which then drive them. AddCourseHud chooses between
 * two sets of widgets, checkpoints with prize panels or distance with pay panels, by whether it is
 * given a tracker. Both sets fill the same panel fields of the player, so other code need not know
 * which is in use.
 */
#include "content/kits/course/course_hud.h"

#include "content/kits/course/slap_controls.h"
#include "content/kits/wallet_kit.h"
#include "course/checkpoints.h"
#include "course/player/carpet.h"
#include "course/player/distance_money.h"
#include "course/player/player_check.h"
#include "course/player/rope_climbing.h"
#include "course_modes/slap/slap_hands.h"

namespace tumble::kits {
namespace {

using namespace art;
using namespace art::palette;
using course::CheckPoints_Manager;
using course::PlayerCheck;
using shell::MoneyManager;

constexpr Vec2 kSmallButton{116, 116};

// Rows count downwards from the corner, 128 apart, which leaves 12 between buttons of 116.
Button& AddCornerButton(Rect& screen, std::string name, std::string_view emoji, float row, Color color = kPanel) {
  return ui::AddRoundButton(screen, std::move(name), emoji, Spot::At(anchor::kTopLeft, {0, -128 * row}, kSmallButton),
                            color);
}

/// Free coins for an ad, and no more ad breaks from the store, in a column beside the camera's buttons, clear of the
/// progress and the goal on a narrow screen and of the jump button.
void AddOffers(Rect& screen, MoneyManager& wallet) {
  // Rows count upwards here: row 1 is at y = 326 + 144 = 470 and row 2 at 614. The pair holds
  // references, because the button and its label belong to the screen and outlive the call.
  const auto add = [&](const char* name, std::string_view emoji, float row, Color color, std::string_view caption) {
    Button& button = ui::AddRoundButton(screen, name, emoji,
                                        Spot::At(anchor::kBottomRight, {-142, 326 + 144 * row}, ui::kRoundSize), color);
    Label& label = ui::AddHeadline(button, caption, Spot::At(anchor::kBottom, {0, -6}, {136, 42}), 32);
    // The caption lies over the button, so it must let presses through to it.
    label.takesHits = false;
    return std::pair<Button&, Label&>(button, label);
  };
  auto [coins, reward] = add("FreeCoins", "🎬", 2, kBlue, "+300");
  coins.Bind(wallet, &MoneyManager::ShowReward, shell::reward::kCoins);
  reward.SetColor(kCoin);
  Button& noAds = add("NoAds", "🚫", 1, kVip, "No ads").first;
  SellNoAds(noAds, wallet);
  wallet.noadsbutton = noAds.object();
}

void AddProgress(Rect& screen, PlayerCheck& player) {
  CheckPoints_Manager& checkpoints = *player.checkPointsManager;
  // Two parents, because climbing hides the outer one and one-checkpoint mode the inner.
  Rect& outer = AddRect(screen.object(), "Progress", Spot::At(anchor::kTop, {-60, 0}, {760, 116}));
  Rect& row = AddRect(outer.object(), "Checkpoints", Spot::Fill());
  // The rope climber and the carpet share this one object, so either can hide the whole row.
  player.PlayerCubeController->UICheckPoints = player.KoverController->UICheckPoints = outer.object();
  checkpoints.checkpointsUI = row.object();

  checkpoints.progressSlider = ui::AddBar(row, "Bar", Spot::Centered({45, 0}, {400, 52}));
  Image& badge = ui::AddCard(row, "Number", Spot::Centered({-195, 0}, {104, 92}), kGo);
  checkpoints.text_Checkpoints = ui::AddHeadline(badge, "", Spot::Fill(8), 58);
  // Both tiles are children of the inner row, so one-checkpoint mode takes them away together with
  // the number and the bar.
  const auto step = [&](const char* name, const char* sign, Vec2 side, auto operation) {
    Button& button = ui::AddTile(row, name, Spot::At(side, {}, {112, 112}), kBlue).Bind(checkpoints, operation);
    ui::AddHeadline(*button.face, sign, Spot::Fill(), 70);
  };
  step("Back", "<", anchor::kLeft, &CheckPoints_Manager::ClickButtonMinus);
  step("Forward", ">", anchor::kRight, &CheckPoints_Manager::ClickButtonPlus);
}

void AddHealth(Rect& screen, PlayerCheck& player) {
  player.healthSlider = ui::AddBar(screen, "Health", Spot::At(anchor::kTopRight, {0, -116}, {250, 34}), kPink);
  ui::AddIcon(*player.healthSlider, "💗", Spot::At(anchor::kLeft, {-40, 0}, {60, 60}));

  // The overlay hangs from the screen's parent, which must therefore exist, and goes first among
  // its siblings so that it is drawn beneath them. It starts fully transparent, and since it fills
  // its parent it must not take hits, or it could swallow presses meant for others.
  Object& overlay = AddRect(*screen.object().parent(), "DamageOverlay", Spot::Fill()).object();
  overlay.SetSiblingIndex(0);
  player.damageOverlay = overlay.Add<Image>();
  player.damageOverlay->SetColor(kHazard.WithAlpha(0));
  player.damageOverlay->takesHits = false;
}

/// It does not dim, so that the way to the menu stays open.
ui::Panel AddReturnPanel(Rect& screen, const char* title, PlayerCheck& player) {
  // Rows are 146 apart and 130 high, so the buttons start 8, 154 and 300 below the top with 16
  // between them. Each Bind returns the button, which is how one press gets two effects: the way
  // back and then the ad.
  MoneyManager& wallet = *player.MoneyManager;
  const ui::Panel panel = ui::AddPanel(screen, title, {720, 640}, {.dims = false});
  const auto row = [](float index) { return Spot::At(anchor::kTop, {0, -8 - 146 * index}, {580, 130}); };
  ui::AddButton(panel.body, "Continue", row(0))
      .Bind(player, &PlayerCheck::ActivatePlayerToLast)
      .Bind(wallet, &MoneyManager::ShowInterstitial);
  // No move of the player is bound here, only the request for the reward; the skip has to come
  // from the wallet's handling of it.
  ui::AddButton(panel.body, "Skip stage", row(1), ui::Role::Ad)
      .Bind(wallet, &MoneyManager::ShowReward, shell::reward::kSkipLevel);
  ui::AddButton(panel.body, "To the start", row(2), ui::Role::Plain)
      .Bind(player, &PlayerCheck::ActivatePlayerToStart)
      .Bind(wallet, &MoneyManager::ShowInterstitial);
  return panel;
}

// `claim` is the player's method that ends the run in this panel's way. `coins` only sets the
// text, and is read once while the panel is built, so a later change to the player's field would
// not show.
Object& AddPrizePanel(Rect& screen, const char* title, int coins, PlayerCheck& player, void (PlayerCheck::*claim)()) {
  const ui::Panel panel = ui::AddPanel(screen, title, {760, 640}, {.band = kGo, .dims = false});
  ui::AddIcon(panel.body, "🏆", Spot::At(anchor::kTop, {}, {190, 190}));
  ui::AddHeadline(panel.body, fmt::format("+{} 🪙", coins), Spot::At(anchor::kTop, {0, -196}, {600, 100}), 84)
      .SetColor(kCoin);
  // Without the reset, the forward button would lead straight back to the prize.
  ui::AddButton(panel.body, "Claim", Spot::At(anchor::kBottom, {0, 6}, ui::kButtonSize))
      .Bind(player, claim)
      .Bind(*player.checkPointsManager, &CheckPoints_Manager::SetZero)
      .Bind(*player.MoneyManager, &MoneyManager::ShowInterstitial);
  return panel.root;
}

// Takes the place of AddProgress on the same spot. One object is enough here, since there is no
// inner row of checkpoints to hide separately.
void AddDistance(Rect& screen, PlayerCheck& player, course::PlayerProgressionTracker& tracker) {
  Rect& row = AddRect(screen.object(), "Progress", Spot::At(anchor::kTop, {-60, 0}, {760, 116}));
  player.PlayerCubeController->UICheckPoints = player.KoverController->UICheckPoints = row.object();
  tracker.progressBar = ui::AddBar(row, "Bar", Spot::Centered({40, 10}, {520, 52}));
  tracker.progressText = ui::AddHeadline(*tracker.progressBar, "0%", Spot::Fill(), 40);
  tracker.distanceText = ui::AddHeadline(row, "", Spot::At(anchor::kBottom, {40, -14}, {520, 40}), 32);
  ui::AddIcon(row, "🏁", Spot::Centered({-270, 10}, {84, 84}));

  Label& money = ui::AddHeadline(screen, "", Spot::At(anchor::kTopRight, {-20, -166}, {300, 96}), 76);
  money.SetColor(kCoin);
  // Hidden from the start; the tracker keeps the label, so it can still be reached and shown.
  money.object().SetActive(false);
  tracker.accumulatedMoneyText = money;
}

/// The money that the run has earned, collected or doubled for an ad, which both lead back to the start.
Object& AddPayPanel(Rect& screen, const char* title, Color band, PlayerCheck& player, Ref<Label>& amount) {
  // `amount` is filled in for the caller: the label starts empty, and the tracker writes the sum
  // through it. Finish and fall each have a panel and so a label of their own.
  const ui::Panel panel = ui::AddPanel(screen, title, {760, 660}, {.band = band, .dims = false});
  ui::AddIcon(panel.body, "🪙", Spot::At(anchor::kTop, {-190, -20}, {150, 150}));
  amount = ui::AddHeadline(panel.body, "", Spot::At(anchor::kTop, {70, -24}, {420, 140}), 96);
  amount->SetColor(kCoin);
  MoneyManager& wallet = *player.MoneyManager;
  ui::AddButton(panel.body, "Collect", Spot::At(anchor::kBottom, {0, 156}, ui::kButtonSize))
      .Bind(player, &PlayerCheck::FinishLevelPlaka)
      .Bind(wallet, &MoneyManager::ShowInterstitial)
      .Bind(panel.root, &Object::SetActive, false);
  // This asks for the reward alone. Unlike the button above, it neither closes the panel nor sends
  // the player back by itself.
  ui::AddButton(panel.body, "Double it", Spot::At(anchor::kBottom, {0, 6}, ui::kButtonSize), ui::Role::Ad)
      .Bind(wallet, &MoneyManager::ShowReward, shell::reward::kDoubleDistanceMoney);
  // Closing collects too: a child who shuts the panel keeps the coins.
  panel.close.Bind(player, &PlayerCheck::FinishLevelPlaka);
  return panel.root;
}

void AddDistancePanels(Rect& screen, PlayerCheck& player, course::PlayerProgressionTracker& tracker) {
  player.CloseUI = AddPayPanel(screen, "You made it!", kGo, player, tracker.accumulatedMoneyText3);
  // There is no bonus panel on a paid run, so code that reads this field must allow for null.
  player.Rew_CloseUI = nullptr;
  player.PanelMenu = player.checkPointsManager->PanelMenu = AddReturnPanel(screen, "Whoa, a long fall!", player).root;
  player.UiReturn = AddPayPanel(screen, "Splash!", kBlue, player, tracker.accumulatedMoneyText2);
}

// One press both sets the mode and closes the panel, so there is nothing to confirm afterwards.
void AddSettings(Rect& screen, CheckPoints_Manager& checkpoints) {
  using enum course::CheckpointMode;
  const ui::Panel panel = ui::AddPanel(screen, "Checkpoints", {820, 640}, {.band = kBlue});
  float y = -8;
  for (const auto& [text, mode] :
       {std::pair{"Every one", All}, {"Every other", Half}, {"Only the first", OneCheckpoint}}) {
    ui::AddButton(panel.body, text, Spot::At(anchor::kTop, {0, y}, {620, 130}),
                  mode == All ? ui::Role::Confirm : ui::Role::Plain)
        .Bind(checkpoints, &CheckPoints_Manager::SwitchCheckpointMode, mode)
        .Bind(panel.root, &Object::SetActive, false);
    y -= 146;
  }
  AddCornerButton(screen, "Settings", "⚙", 1).Bind(panel.Opener());
}

}  // namespace

// The player's wallet, checkpoint manager, climber, carpet and slap hands must be set before this
// call, since they are dereferenced here. Whether the slap hand is the player's from the start is
// also read just once, for the hint about the keys.
void AddCourseHud(Rect& screen, PlayerCheck& player, std::string_view goal,
                  course::PlayerProgressionTracker* byTheMetre) {
  AddCornerButton(screen, "Menu", "🏠", 0).Bind(*player.MoneyManager, &MoneyManager::OpenMenu);
  AddOffers(screen, *player.MoneyManager);
  if (byTheMetre) {
    AddDistance(screen, player, *byTheMetre);
  } else {
    AddProgress(screen, player);
  }
  AddHealth(screen, player);
  // A hand that is the player's from the start has its key named with the others.
  ui::AddGoal(screen,
              {.text = goal,
               .keys = player.slapHandManager->IsSlapToer ? "WASD runs, Space jumps, F slaps, drag on the right to look"
                                                          : "WASD runs, Space jumps, drag on the right to look",
               .width = 740});

  if (byTheMetre) {
    AddDistancePanels(screen, player, *byTheMetre);
  } else {
    player.CloseUI = AddPrizePanel(screen, "You made it!", player.MoneyFinish, player, &PlayerCheck::FinishLevel);
    player.Rew_CloseUI = AddPrizePanel(screen, "Bonus prize!", player.Rew_Money, player, &PlayerCheck::RewardToStart);
    player.PanelMenu = player.checkPointsManager->PanelMenu = AddReturnPanel(screen, "Whoa, a long fall!", player).root;
    const ui::Panel oops = AddReturnPanel(screen, "Oops!", player);
    // Shutting this panel does what Continue does, short of the ad. The panel for a long fall gets
    // no such binding on its close button.
    oops.close.Bind(player, &PlayerCheck::ActivatePlayerToLast);
    player.UiReturn = oops.root;
    AddSettings(screen, *player.checkPointsManager);
  }
  AddSlapControls(screen, *player.slapHandManager, *player.MoneyManager);
}

}  // namespace tumble::kits
