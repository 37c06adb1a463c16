/*
 * Builds the interface's pressable controls from the theme's rectangles, cards and labels. Each
 * starts as a rimmed box with a child called Face, which is reached through button.face and takes
 * a label, an emoji or a drawn mark. All but the jump button also subscribe a shared click sound,
 * played from one speaker that outlives scene changes. A text button is laid out from the size of
 * its face, so the face has to exist first.
 */
#include "content/art/sounds.h"
#include "content/art/ui_theme.h"
#include "platform/audio/audio_source.h"
#include "shell/sound.h"

namespace tumble::art::ui {
namespace {

using namespace palette;

constexpr float kLip = 12;

struct RoleLook {
  Color color;
  std::string_view icon;
};

RoleLook LookOf(Role role) {
  switch (role) {
    case Role::Confirm: return {kGo};
    case Role::Coins: return {kCoin, "🪙"};
    case Role::Ad: return {kBlue, "🎬"};
    case Role::Store: return {kVip};
    case Role::Plain: break;
  }
  return {kStone};
}

Button& AddSilentButton(Parent parent, std::string name, const Spot& spot, Color color, float corner) {
  Object& object = AddRect(parent.object, std::move(name), spot).object();
  Image& image = object.Add<Image>();
  image.SetColor(color);
  image.SetBox({.corner = corner, .rim = kRim, .rimColor = kInk, .lip = kLip});
  Button& button = object.Add<Button>();
  // The face is inset by the rim on three sides and by rim plus lip, 18 units, at the bottom, so
  // that contents centre on the flat part and not on the whole box.
  button.face = AddRect(object, "Face", Spot::Fill(kRim, kRim + kLip, kRim, kRim));
  return button;
}

/// From a source of its own, so that a button that hides itself or changes the scene is still heard out.
void PlayClick() {
  // Where a scene has this player, it already answers every button.
  if (Scene::Active().Find<shell::UIButtonSoundPlayer>()) return;
  static Ref<AudioSource> source;
  if (!source) {
    Object& speaker = Scene::Active().Add("InterfaceSound");
    speaker.KeepAcrossScenes();
    source = speaker.Add<AudioSource>();
  }
  source->PlayOnce(sounds::Click());
}

Button& AddClickingButton(Parent parent, std::string name, const Spot& spot, Color color, float corner) {
  Button& button = AddSilentButton(parent, std::move(name), spot, color, corner);
  button.onPress.Subscribe(button, PlayClick);
  return button;
}

struct Stroke {
  Vec2 middle;
  float length;
  float angle;  ///< Degrees, anticlockwise from level.
};

/// A white sign with an ink outline, for those that no emoji gives plainly.
void AddMark(Parent parent, float width, std::initializer_list<Stroke> strokes) {
  // All the ink goes down before any white, so no stroke's outline cuts across another's fill. Ink
  // bars are 10 units longer and wider: a 58 by 14 stroke gets a 68 by 24 backing, which shows 5
  // units on each side.
  for (const auto& [color, grown] : {std::pair(kInk, 2 * kRim - 2), std::pair(kWhite, 0.0f)}) {
    for (const Stroke& stroke : strokes) {
      Object& bar =
          AddRect(parent.object, "Stroke", Spot::Centered(stroke.middle, Vec2(stroke.length, width) + grown)).object();
      bar.transform().SetLocalRotation(Euler(0, 0, stroke.angle));
      Image& image = bar.Add<Image>();
      image.SetColor(color);
      image.SetBox({.corner = BoxStyle::kRound});
    }
  }
}

}  // namespace

Button& AddTile(Parent parent, std::string name, const Spot& spot, Color color) {
  return AddClickingButton(parent, std::move(name), spot, color, 38);
}

Button& AddButton(Parent parent, std::string text, const Spot& spot, Role role) {
  const auto [color, icon] = LookOf(role);
  Button& button = AddTile(parent, text, spot, color);
  // The layout scales from this height, the smallest of three limits. A 380 by 124 button has a
  // 368 by 100 face, so height is 100, margin 18 and icon 80; the badge spans 9 to 89 and the text
  // starts at 98.
  const float height = std::min({button.face->size().y, button.face->size().x * 0.42f, 130.0f}),
              margin = 0.18f * height;
  const float iconSize = icon.empty() ? 0 : 0.8f * height;
  if (!icon.empty()) {
    // A gold coin would vanish on a gold button.
    const Color backing = role == Role::Coins ? kInk : kPanel;
    Image& disc = AddCard(*button.face, "Badge", Spot::At(anchor::kLeft, {margin / 2, 0}, Vec2(iconSize)), backing);
    disc.SetBox({.corner = BoxStyle::kRound});
    AddIcon(disc, icon, Spot::Fill(role == Role::Coins ? 0 : 0.14f * iconSize));
  }
  AddHeadline(*button.face, text, Spot::Fill(margin + iconSize, 0, margin, 0), 0.54f * height);
  return button;
}

Button& AddRoundButton(Parent parent, std::string name, std::string_view emoji, const Spot& spot, Color color) {
  Button& button = AddClickingButton(parent, std::move(name), spot, color, BoxStyle::kRound);
  AddIcon(*button.face, emoji, {.anchorMin = Vec2(0.12f), .anchorMax = Vec2(0.88f), .size = {}});
  return button;
}

Button& AddCloseButton(Parent parent, const Spot& spot) {
  Button& button = AddClickingButton(parent, "Close", spot, kHazard, BoxStyle::kRound);
  AddMark(*button.face, 14, {{{}, 58, 45}, {{}, 58, -45}});
  return button;
}

Button& AddJumpButton(Parent parent) {
  const Spot spot = Spot::At(anchor::kBottomRight, {-70, 70}, {228, 240});
  Button& button = AddSilentButton(parent, "Jump", spot, kGo, BoxStyle::kRound);
  // The two slanted strokes cross at (0, 46) and the upright runs from -62 to 58, which makes an
  // upward arrow.
  AddMark(*button.face, 28, {{{-22, 24}, 90, 45}, {{22, 24}, 90, -45}, {{0, -2}, 120, 90}});
  button.object().Add<ScreenButton>().button = "Jump";
  return button;
}

// Needs a face with a child named Text that holds a label; AddHeadline gives that name.
Label& LabelOf(const Button& button) { return *button.face->object().Find("Text")->Get<Label>(); }

}  // namespace tumble::art::ui
