#include "platform/sdk/local/cards.h"

#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect.h"

namespace tumble::sdk {
namespace {

constexpr Color kBackdrop = Color::Hex(0x1D2440);
constexpr Color kSheet = Color::Hex(0x36416E);
constexpr Color kFirstChoice = Color::Hex(0x3D8BFF);
constexpr Color kOtherChoice = Color::Hex(0x6A76A8);

Object& AddLastingCanvas(std::string name, int order) {
  Object& root = Scene::Active().Add(std::move(name));
  root.KeepAcrossScenes();
  MakeScreenCanvas(root, order);
  return root;
}

Image& AddBox(Object& parent, std::string name, const Spot& spot, Color color, float corner) {
  Image& image = AddRect(parent, std::move(name), spot).object().Add<Image>();
  image.SetColor(color);
  image.SetBox({.corner = corner});
  return image;
}

Label& AddText(Object& parent, std::string_view text, const Spot& spot, float size) {
  Label& label = AddRect(parent, "Text", spot).object().Add<Label>();
  // Long text may shrink to half the asked size to fit its spot.
  label.SetStyle({.size = size, .minSize = size / 2});
  label.SetText(text);
  return label;
}

}  // namespace

Card& Card::Open(const std::string& message, int order, bool opaque) {
  const Authoring authoring;
  Object& root = AddLastingCanvas("DeviceCard", order);
  AddBox(root, "Backdrop", Spot::Fill(), kBackdrop.WithAlpha(opaque ? 1 : 0.7f), 0);
  Object& sheet = AddBox(root, "Sheet", Spot::Centered({}, {1040, 600}), kSheet, 40).object();
  AddText(sheet, message, Spot::Centered({0, 140}, {920, 200}), 60);

  // The component sits on the root, so destroying its object takes backdrop, sheet and buttons
  // with it.
  Card& card = root.Add<Card>();
  card.note_ = AddText(sheet, "", Spot::Centered({0, -20}, {400, 110}), 90);
  card.choices_ = AddRect(sheet, "Choices", Spot::Centered({0, -180}, {920, 130})).object();
  return card;
}

void Card::SetNote(const std::string& note) { note_->SetText(note); }

void Card::Offer(std::vector<Choice> choices) {
  constexpr float kPitch = 440;
  for (const auto& former : choices_->Children()) former->DestroyNow();

  const Authoring authoring;
  // Centres the row: two choices stand at -220 and 220, a single one at 0. Buttons are 400 wide,
  // so two span 840 of the 920 available, and three would reach past the sheet. An empty list just
  // clears the buttons, as the loop below does not run.
  float x = -kPitch * static_cast<float>(choices.size() - 1) / 2;
  for (const Choice& choice : choices) {
    // Compares addresses, not labels, so exactly one button gets the first colour even if two
    // labels match.
    const Color color = &choice == &choices.front() ? kFirstChoice : kOtherChoice;
    Object& button = AddBox(*choices_, choice.label, Spot::Centered({x, 0}, {400, 130}), color, 30).object();
    AddText(button, choice.label, Spot::Fill(16), 54);
    button.Add<Button>().Bind([this, chosen = choice.chosen] {
      object().DestroyNow();
      chosen();
    });
    x += kPitch;
  }
}

Object& OpenStrip(const std::string& label, Vec2 size, Vec2 anchor) {
  const Authoring authoring;
  Object& root = AddLastingCanvas("DeviceStrip", kBannerOrder);
  // Like a real banner, it takes the presses that land on it: nothing of the game's may stand beneath.
  Image& strip = AddBox(root, "Strip", Spot::At(anchor, {}, size), kSheet, 0);
  AddText(strip.object(), label, Spot::Fill(12), 30);
  return root;
}

}  // namespace tumble::sdk
