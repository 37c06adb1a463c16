/*
 * Sets up three separate interruptions of the menu: the age question, the review request and an
 * offer to remove ad breaks. The age question is handed over as a builder function, while the
 * other two are built at once and wired to their services. Each has its own screen order. The
 * review and offer panels share one layout and leave closing to whoever uses them.
 */
#include "content/kits/screen_order.h"
#include "content/kits/wallet_kit.h"
#include "content/scenes/menu/menu.h"
#include "services/prompts/age_gate.h"
#include "services/prompts/periodic_offer.h"
#include "services/prompts/review_prompt.h"

namespace tumble::scenes::menu {
namespace {

using namespace art;
using namespace art::palette;

// x is measured from the middle of the bottom edge, so a pair of buttons goes at -205 and 205.
Spot AtBottom(float x) { return Spot::At(anchor::kBottom, {x, 10}, ui::kButtonSize); }

void BuildAgeQuestion(Object& root) {
  MakeScreenCanvas(root, kits::order::kAgeGate);
  const ui::Panel panel = ui::AddPanel(root, "How old are you?", {960, 700}, {.band = kBlue, .open = true});
  // Without the close button, the panel's buttons are the four answers.
  panel.close.object().SetActive(false);
  ui::AddIcon(panel.body, "🎂", Spot::At(anchor::kTop, {}, {190, 190}));

  const auto answer = [&](const char* text, float x, float y) -> Button& {
    return ui::AddButton(panel.body, text, Spot::At(anchor::kBottom, {x, y}, ui::kButtonSize));
  };
  auto& popup = root.Add<services::AgeGatePopup>();
  popup.under13 = answer("Under 13", -205, 160);
  popup.between13and15 = answer("13-15", 205, 160);
  // Despite the field's name, this answer stops at 17; the next one takes 18 and over.
  popup.over16 = answer("16-17", -205, 10);
  popup.over18 = answer("18+", 205, 10);
}

/// An open panel with a picture over a question.
ui::Panel AddQuestion(Rect& screen, const char* title, const char* emoji, const char* question, Color band) {
  // The panel does not act on its own close button. The caller must connect it, or pressing it
  // does nothing.
  const ui::Panel panel = ui::AddPanel(screen, title, {980, 700}, {.band = band, .open = true, .closesItself = false});
  ui::AddIcon(panel.body, emoji, Spot::At(anchor::kTop, {}, {190, 190}));
  ui::AddText(panel.body, question, Spot::At(anchor::kTop, {0, -200}, {860, 150}), 54);
  return panel;
}

void AddReviewPrompt(Scene& scene) {
  auto& review = scene.Add("Review").Add<services::InAppReviewManager>();
  Rect& screen = ui::AddScreen(scene, "ReviewPanels", kits::order::kReview);
  // The manager receives the root of both panels as well as each panel, its buttons and its close
  // button, since nothing is bound here.
  review.reviewRoot = screen.object();

  const ui::Panel direct = AddQuestion(screen, "Hello!", "⭐", "Enjoying the game? Leave a review!", kPink);
  review.organicReviewPanel = direct.root;
  review.organicReviewButton = ui::AddButton(direct.body, "Review", AtBottom(0));
  review.organicCloseButton = direct.close;

  const ui::Panel question = AddQuestion(screen, "Tell us", "💖", "Do you like the game?", kPink);
  review.nonOrganicQuestionPanel = question.root;
  review.yesButton = ui::AddButton(question.body, "Yes", AtBottom(-205));
  review.noButton = ui::AddButton(question.body, "No", AtBottom(205), ui::Role::Plain);
  review.nonOrganicCloseButton = question.close;
}

void AddPeriodicOffer(Scene& scene, shell::MoneyManager& wallet) {
  Rect& screen = ui::AddScreen(scene, "PeriodicOffer", kits::order::kPeriodicOffer);
  const ui::Panel offer =
      AddQuestion(screen, "No ad breaks", "🎁", "Play without breaks, and get a gift to wear!", kVip);
  // The component sits on the panel's own root, the same object that the two buttons below switch
  // off.
  offer.root.Add<services::ActivateOnSecondLaunch>().savesData = wallet.savesData;
  offer.close.Bind(offer.root, &Object::SetActive, false);
  kits::SellNoAds(ui::AddButton(offer.body, "Get it", AtBottom(0), ui::Role::Store), wallet)
      .Bind(offer.root, &Object::SetActive, false);
}

}  // namespace

void AddPrompts(Scene& scene, shell::MoneyManager& wallet) {
  auto& gate = scene.Add("AgeGate").Add<services::AgeGateService>();
  gate.requireAgeGate = true;
  // Stored as a name and a function, so no part of the question is built by this call.
  gate.popupPrefab = {"AgeQuestion", BuildAgeQuestion};
  AddReviewPrompt(scene);
  AddPeriodicOffer(scene, wallet);
}

}  // namespace tumble::scenes::menu
