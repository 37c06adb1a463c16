#pragma once

#include <string>

#include "content/art/palette.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/cell_grid.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/on_screen_controls.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

// The look of the interface, a line an element. Units are those of a screen 1080 high and 1440 to 2520 wide.
//
//   Rect& hud = ui::AddScreen(scene, "Hud");
//   ui::Panel shop = ui::AddPanel(hud, "Shop", {1000, 700});
//   ui::AddButton(shop.body, "250", Spot::At(anchor::kBottom, {}, ui::kButtonSize), ui::Role::Coins).Bind(...);
//   ui::AddRoundButton(hud, "OpenShop", "🛒", Spot::At(anchor::kLeft, {}, ui::kRoundSize)).Bind(shop.Opener());
namespace tumble::art::ui {

/// Anything that is pressed is at least 110 units each way.
inline constexpr Vec2 kButtonSize{380, 124};
inline constexpr Vec2 kRoundSize{126, 138};  ///< The lip takes the extra height.
inline constexpr float kRim = 6;

/// An object, or any component of it.
struct Parent {
  Parent(Object& parent) : object(parent) {}
  Parent(const Component& component) : object(component.object()) {}

  Object& object;
};

/// A screen canvas. The rectangle returned is its child, clear of a phone's corners.
Rect& AddScreen(Scene& scene, std::string name, int order = 0);
/// A canvas in the world, at 100 units a metre, to be read from its -z side.
Rect& AddSign(Parent parent, std::string name, Vec3 localPosition, Vec2 size);

// Text shrinks, as far as half its size, to fit its spot.

/// White with an ink outline: for over the world and on colour.
Label& AddHeadline(Parent parent, std::string_view text, const Spot& spot, float size = 64,
                   Vec2 align = anchor::kCenter);
/// Ink: for on a panel or a card.
Label& AddText(Parent parent, std::string_view text, const Spot& spot, float size = 46, Vec2 align = anchor::kCenter);
/// An emoji as large as its spot.
Label& AddIcon(Parent parent, std::string_view emoji, const Spot& spot);
/// A sprite in its own proportions. Presses go through it.
Image& AddPicture(Parent parent, std::string name, const Spot& spot, const Sprite& sprite = {});
/// A rounded tile to put things on.
Image& AddCard(Parent parent, std::string name, const Spot& spot, Color color = palette::kSand);
/// A dark pill with an icon, such as the purse. Returns its number; the pill is that label's parent.
Label& AddCounter(Parent parent, std::string name, std::string_view emoji, const Spot& spot);
/// Shows 0..1. Presses go through it.
Slider& AddBar(Parent parent, std::string name, const Spot& spot, Color color = palette::kGo);
/// A bar with a knob to drag. Give it a spot as high as a finger; the bar itself is slimmer.
Slider& AddSlider(Parent parent, std::string name, const Spot& spot, Color color = palette::kGo);

/// What a button does decides its colour and icon.
enum class Role { Confirm, Coins, Ad, Store, Plain };

/// Its object is named like its text.
Button& AddButton(Parent parent, std::string text, const Spot& spot, Role role = Role::Confirm);
Button& AddRoundButton(Parent parent, std::string name, std::string_view emoji, const Spot& spot,
                       Color color = palette::kPanel);
/// A blank button of any size, such as a menu tile. Add its contents to `*button.face`.
Button& AddTile(Parent parent, std::string name, const Spot& spot, Color color);
Button& AddCloseButton(Parent parent, const Spot& spot);
/// The text of an `AddButton`, without its icon.
Label& LabelOf(const Button& button);

/// A white hand with an ink outline, its fingertip at the top left corner.
Sprite PointingHand();

/// Dims the whole screen and stops every press.
Image& AddBlocker(Parent parent, std::string name);

struct PanelOptions {
  Color band = palette::kPink;
  bool open = false;
  bool dims = true;          ///< Off, the rest of the screen stays bright and usable.
  bool closesItself = true;  ///< Off when the cross is bound to an operation that hides it.
};

struct Panel {
  Object& root;  ///< Named like the title. Switch it on to open the panel.
  Rect& body;    ///< The room below the title band.
  Label& title;
  Button& close;

  /// An action that opens it, for `Button::Bind`.
  std::function<void()> Opener() const;
};

/// A centred panel with a title band and a close cross. Up to 1300 by 920 fits every screen.
Panel AddPanel(Parent parent, std::string title, Vec2 size, const PanelOptions& options = {});

/// A clipped list that scrolls. Add the items to the rectangle returned, at any spot: they are laid out in order.
Rect& AddScrollList(Parent parent, std::string name, const Spot& spot, GridShape shape);

/// At the bottom left.
ScreenStick& AddStick(Parent parent);
/// At the bottom right; it holds the on-screen button "Jump".
Button& AddJumpButton(Parent parent);
/// Invisible, over the whole parent and behind its other children.
LookPad& AddLookPad(Parent parent);

/// What a mode asks of the player, at the top of the screen as it starts; on a desktop a smaller line below names the
/// keys. Both fade out after a while.
struct Goal {
  std::string_view text;
  std::string_view keys;
  float seconds = 6;    ///< Shown this long before it fades.
  float top = 116;      ///< Canvas units from the top edge, below the mode's top row of buttons.
  float width = 900;    ///< Of the goal's line; narrower leaves the top corners to the mode's counters.
  float size = 54;      ///< Of the goal's text,
  float keysSize = 38;  ///< and of the keys'.
};
void AddGoal(Parent screen, const Goal& goal);

}  // namespace tumble::art::ui
