#include "content/kits/course/slap_controls.h"

#include "course/trigger_props.h"
#include "course_modes/slap/slap_hands.h"
#include "platform/core/screen.h"
#include "platform/ui/label.h"
#include "shell/wallet/money_manager.h"
#include "shell/widgets/motion.h"
#include "shell/widgets/widgets.h"

namespace tumble::kits {
namespace {

using namespace art;
using namespace art::palette;

/// A column over the slap button, beside the player's own at the right edge.
Spot OverSlap(float row) { return Spot::At(anchor::kBottomRight, {-352, 290 + 150 * row}, ui::kRoundSize); }

}  // namespace

void AddSlapControls(Rect& hud, course_modes::SlapHandManager& hands, shell::MoneyManager& wallet) {
  Button& slap = ui::AddRoundButton(hud, "Slap", "🖐", Spot::At(anchor::kBottomRight, {-320, 60}, {190, 204}), kCoin);
  // A swing answers the finger at once, not when it lifts.
  slap.object().Add<shell::ButtonClickHandler>();
  slap.SetInteractable(false);
  hands.UI1 = slap.object();
  for (const auto& swing : hands.object().GetAllBelow<course_modes::SlapHandController>(Search::IncludeInactive)) {
    swing->slapButton = slap;
  }
  Image& shade = ui::AddCard(*slap.face, "CoolDown", Spot::Fill(14), kInk.WithAlpha(0.6f));
  shade.takesHits = false;
  hands.playerCooldownText = ui::AddHeadline(shade, "", Spot::Fill(), 62);
  hands.TimerUICoolDown = shade.object();
  hands.TimerUICoolDown->SetActive(false);

  Rect& toggle = AddRect(hud.object(), "HandToggle", OverSlap(0));
  Image& frame = ui::AddCard(toggle, "HandUIRamka", Spot::Fill(-10), kCoin);
  frame.takesHits = false;
  hands.HandUIRamka = frame.object();
  hands.HandUIRamka->SetActive(false);
  hands.UI2 = toggle.object();
  if (Screen::IsMobile() || hands.IsSlapToer) {
    Button& button = ui::AddRoundButton(toggle, "ToggleHand", "🥊", Spot::Fill());
    hands.toggleHandButton = button;
    // On a phone the holder binds its toggle itself, and a binding here would undo each tap.
    if (!Screen::IsMobile()) button.Bind(hands, &course_modes::SlapHandManager::ToggleHand);
    // The slap tower's hand starts put away: the toggle calls for a tap.
    if (hands.IsSlapToer) toggle.object().Add<shell::ButtonPulse>().targetButton = button.object();
  } else {
    // Only a phone has the toggle; here the pads switch the hand on and off, and a key swings it.
    Image& badge = ui::AddCard(toggle, "HandOut", Spot::Fill(6), kPanel);
    ui::AddIcon(badge, "🥊", Spot::Fill(12));
  }
  if (!Screen::IsMobile()) ui::AddHeadline(*slap.face, "F", Spot::At(anchor::kTopRight, {-8, -8}, {56, 56}), 44);

  hands.timerTextReward =
      ui::AddCounter(hud, "HandRentTimer", "🖐", Spot::At(anchor::kBottomRight, {-310, 450}, {210, 88}));
  hands.TimerUIReward = hands.timerTextReward->object().parent();
  hands.TimerUIReward->Add<course::CoolDown>();
  hands.TimerUIReward->SetActive(false);

  Button& club = ui::AddRoundButton(hud, "ClubSlap", "🏏", OverSlap(1.6f), kWood);
  club.Bind(wallet, &shell::MoneyManager::TrytoOpenPanelDubinka);
  wallet.dubinkaslapbutton = club.object();
  wallet.dubinkaslapbutton->SetActive(false);
}

}  // namespace tumble::kits
