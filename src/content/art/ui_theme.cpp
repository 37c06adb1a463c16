/*
 * Builds the interface's boxes, labels, sliders, panels and touch controls in one shared look.
 * Private helpers for boxes, pills and labels do most of the work, while the public functions
 * choose style, place and whether presses pass through. Larger elements nest smaller ones and wire
 * them together: a panel joins sheet, band, heading and cross, and a list joins window, grid and
 * scroller. The order in which children are added matters, since later ones lie in front.
 */
#include "content/art/ui_theme.h"

#include "platform/core/curve.h"
#include "platform/core/screen.h"
#include "platform/scene/tween.h"
#include "platform/ui/controls/scroll_list.h"

namespace tumble::art::ui {
namespace {

using namespace palette;

constexpr Vec2 kSafeMargin{48, 32};
constexpr float kBandHeight = 128;
constexpr float kPanelPadding = 40;

Image& AddBox(Parent parent, std::string name, const Spot& spot, Color color, const BoxStyle& style) {
  Image& image = AddRect(parent.object, std::move(name), spot).object().Add<Image>();
  image.SetColor(color);
  image.SetBox(style);
  return image;
}

// Pills let presses through to whatever lies behind, so a track or a counter never blocks the
// control it decorates.
Image& AddPill(Parent parent, std::string name, const Spot& spot, Color color, float rim = 0) {
  Image& pill =
      AddBox(parent, std::move(name), spot, color, {.corner = BoxStyle::kRound, .rim = rim, .rimColor = kInk});
  pill.takesHits = false;
  return pill;
}

Label& AddLabel(Parent parent, std::string name, std::string_view text, const Spot& spot, const TextStyle& style) {
  Label& label = AddRect(parent.object, std::move(name), spot).object().Add<Label>();
  label.SetText(text);
  label.SetStyle(style);
  return label;
}

// The slider sits on the owner, while track and fill ignore presses. Whether it can be grabbed
// therefore depends on the owner: AddSlider provides an invisible box that catches the finger,
// AddBar provides none.
Slider& AddTrack(Object& owner, const Spot& spot, Color color) {
  Image& track = AddPill(owner, "Track", spot, Lighter(kInk, 0.2f), kRim);
  Slider& slider = owner.Add<Slider>();
  slider.fill = AddPill(track, "Fill", Spot::Fill(kRim), color);
  return slider;
}

/// Makes a panel spring up as it opens, also while the game stands still.
class PopIn : public Component {
 private:
  static constexpr float kSeconds = 0.2f;
  static constexpr float kStartScale = 0.85f;

  // Runs at every switch-on, so reopening a panel plays the spring again.
  void OnEnable() override { StartRoutine(Pop()); }

  Routine Pop() {
    for (float time = 0; time < kSeconds; time += Time::UnscaledDelta()) {
      // OutBack overshoots before it settles: the scale climbs from 0.85 to slightly above 1, then
      // comes back.
      transform().SetLocalScale(Vec3(kStartScale + (1 - kStartScale) * Eased(Ease::OutBack, time / kSeconds)));
      co_await NextFrame();
    }
    // The loop's last frame falls short of kSeconds, so the exact full size is set here.
    transform().SetLocalScale(Vec3(1));
  }
};

}  // namespace

Rect& AddScreen(Scene& scene, std::string name, int order) {
  Object& canvas = MakeScreenCanvas(scene.Add(std::move(name)), order).object();
  return AddRect(canvas, "SafeArea", Spot::Fill(kSafeMargin.x, kSafeMargin.y, kSafeMargin.x, kSafeMargin.y));
}

Rect& AddSign(Parent parent, std::string name, Vec3 localPosition, Vec2 size) {
  return MakeWorldCanvas(parent.object.AddChild(std::move(name), localPosition), size).rect();
}

Label& AddHeadline(Parent parent, std::string_view text, const Spot& spot, float size, Vec2 align) {
  return AddLabel(parent, "Text", text, spot,
                  {.size = size, .minSize = size / 2, .align = align, .outline = 0.1f, .outlineColor = kInk});
}

Label& AddText(Parent parent, std::string_view text, const Spot& spot, float size, Vec2 align) {
  Label& label = AddLabel(parent, "Text", text, spot, {.size = size, .minSize = size / 2, .align = align});
  label.SetColor(kInk);
  return label;
}

Label& AddIcon(Parent parent, std::string_view emoji, const Spot& spot) {
  // The size of 400 is only a ceiling: the label shrinks until the emoji fits its spot, down to 8.
  return AddLabel(parent, "Icon", emoji, spot, {.size = 400, .minSize = 8, .wraps = false});
}

Image& AddPicture(Parent parent, std::string name, const Spot& spot, const Sprite& sprite) {
  Image& picture = AddBox(parent, std::move(name), spot, kWhite, {});
  picture.SetSprite(sprite);
  picture.SetKeepsAspect(true);
  picture.takesHits = false;
  return picture;
}

Image& AddCard(Parent parent, std::string name, const Spot& spot, Color color) {
  return AddBox(parent, std::move(name), spot, color, {.corner = 32, .rim = kRim - 1, .rimColor = kInk});
}

Label& AddCounter(Parent parent, std::string name, std::string_view emoji, const Spot& spot) {
  Image& pill = AddPill(parent, std::move(name), spot, kInk.WithAlpha(0.7f));
  // For a pill 80 high, the icon is 100 across and starts 9.6 left of the pill, ending at 90.4;
  // the number starts at 92, keeps 28 free at the right and has a text size of 48.
  const float height = pill.rect().size().y;
  AddIcon(pill, emoji, Spot::At(anchor::kLeft, {-0.12f * height, 0}, Vec2(1.25f * height)));
  return AddHeadline(pill, "0", Spot::Fill(1.15f * height, 0, 0.35f * height, 0), 0.6f * height);
}

Slider& AddBar(Parent parent, std::string name, const Spot& spot, Color color) {
  Slider& bar = AddTrack(AddRect(parent.object, std::move(name), spot).object(), Spot::Fill(), color);
  bar.interactable = false;
  return bar;
}

Slider& AddSlider(Parent parent, std::string name, const Spot& spot, Color color) {
  Object& grip = AddBox(parent, std::move(name), spot, kClear, {}).object();
  Slider& slider = AddTrack(grip, {.anchorMin = anchor::kLeft, .anchorMax = anchor::kRight, .size = {0, 48}}, color);
  slider.handle = AddBox(grip, "Knob", {.size = {84, 92}}, kWhite,
                         {.corner = BoxStyle::kRound, .rim = kRim, .rimColor = kInk, .lip = 8})
                      .rect();
  return slider;
}

Image& AddBlocker(Parent parent, std::string name) {
  // It reaches far past its parent, which may be any part of the screen.
  return AddBox(parent, std::move(name), Spot::Fill(-3 * Canvas::kHeight), kInk.WithAlpha(0.6f), {});
}

std::function<void()> Panel::Opener() const {
  // Holds a reference to the root and not to this Panel, so the action still works once the Panel
  // value has gone out of scope.
  return [panel = Ref(root)] { panel->SetActive(true); };
}

Panel AddPanel(Parent parent, std::string title, Vec2 size, const PanelOptions& options) {
  Object& root = AddRect(parent.object, title, Spot::Fill()).object();
  // Set before the contents are added, so that a closed panel's spring waits for the first
  // opening.
  root.SetActive(options.open);
  // In front of the controls of its screen, even those that are added after it.
  const Ref<Canvas> canvas = parent.object.GetAbove<Canvas>();
  // One above the nearest canvas: a screen of order 2 gives 3, and no canvas or no order gives 1.
  // A panel inside another panel thus lands in front of it.
  root.Add<Canvas>().SetOrder((canvas ? canvas->order().value_or(0) : 0) + 1);
  if (options.dims) AddBlocker(root, "Blocker");

  Image& sheet = AddBox(root, "Sheet", Spot::Centered({0, -16}, size), kPanel,
                        {.corner = 56, .rim = kRim + 2, .rimColor = kInk, .lip = 14});
  sheet.object().Add<PopIn>();
  // A 1000 by 700 sheet leaves a body of 920 by 524: 40 off each side, 48 at the bottom and 128 at
  // the top for the band.
  Rect& body =
      AddRect(sheet.object(), "Body", Spot::Fill(kPanelPadding, kPanelPadding + 8, kPanelPadding, kBandHeight));
  const Spot across{
      .anchorMin = anchor::kTopLeft, .anchorMax = anchor::kTopRight, .offset = {0, -40}, .size = {32, kBandHeight}};
  Image& band =
      AddBox(sheet, "Band", across, options.band, {.corner = 44, .rim = kRim + 2, .rimColor = kInk, .lip = 12});
  Label& heading = AddHeadline(band, title, Spot::Fill(130, 20, 130, 8), 68);
  Button& close = AddCloseButton(band, Spot::At(anchor::kTopRight, {26, 26}, {112, 124}));
  if (options.closesItself) close.Bind(root, &Object::SetActive, false);
  return {root, body, heading, close};
}

Rect& AddScrollList(Parent parent, std::string name, const Spot& spot, GridShape shape) {
  Object& window = AddBox(parent, std::move(name), spot, kClear, {}).object();
  window.Add<Clipper>();
  shape.grows = true;
  shape.align = shape.sideways ? anchor::kLeft : anchor::kTop;
  const Vec2 farAnchor = shape.sideways ? anchor::kBottomLeft : anchor::kTopRight;
  // Sideways, the two anchors span the left edge, otherwise the top edge; taking the minimum and
  // maximum per component puts either pair in order. Pivoted on that edge, the content grows away
  // from it, to the right or downwards.
  Rect& content =
      AddRect(window, "Content",
              {glm::min(anchor::kTopLeft, farAnchor), glm::max(anchor::kTopLeft, farAnchor), shape.align, {}, {}});
  content.object().Add<CellGrid>(shape);
  ScrollList& list = window.Add<ScrollList>();
  list.content = content;
  list.sideways = shape.sideways;
  return content;
}

ScreenStick& AddStick(Parent parent) {
  // A thumb that lands beside the ring still takes the stick.
  Object& zone = AddBox(parent, "Stick", Spot::At(anchor::kBottomLeft, {-20, -20}, {460, 460}), kClear, {}).object();
  AddBox(zone, "Ring", {.size = {320, 320}}, kInk.WithAlpha(0.3f), {.corner = BoxStyle::kRound});
  ScreenStick& stick = zone.Add<ScreenStick>();
  stick.knob = AddBox(zone, "Knob", {.size = {148, 160}}, kPanel,
                      {.corner = BoxStyle::kRound, .rim = kRim, .rimColor = kInk, .lip = 12})
                   .rect();
  return stick;
}

LookPad& AddLookPad(Parent parent) {
  // The negative inset reaches 48 units past the parent, which covers the margins that AddScreen
  // leaves round its safe area.
  Object& pad = AddBox(parent, "LookPad", Spot::Fill(-kSafeMargin.x), kClear, {}).object();
  // As the first sibling it lies behind the other controls, so they get their presses before it
  // does.
  pad.SetSiblingIndex(0);
  return pad.Add<LookPad>();
}

void AddGoal(Parent screen, const Goal& goal) {
  // The keys' line ends about 30 units above the top of the column of buttons at the right, which on a 4:3 screen
  // reaches in under it, and is narrow enough to miss a counter in the top right corner there.
  Rect& lines = AddRect(screen.object, "Goal", Spot::At(anchor::kTop, {0, -goal.top}, {1000, 118}));
  AddHeadline(lines, goal.text, Spot::At(anchor::kTop, {}, {goal.width, 70}), goal.size);
  if (!Screen::IsMobile()) {
    AddHeadline(lines, goal.keys, Spot::At(anchor::kTop, {0, -70}, {1000, 48}), goal.keysSize);
  }
  Object& object = lines.object();
  Group& group = object.Add<Group>();
  // Waits, then fades both lines together through their group for 0.6 seconds. Progress t ends at
  // 1, which switches the object off; until then it stays on.
  Tween::Pause(object, goal.seconds).Then(Tween::Run(object, 0.6f, [&object, &group](float t) {
    group.SetAlpha(1 - t);
    object.SetActive(t < 1);
  }));
}

}  // namespace tumble::art::ui
