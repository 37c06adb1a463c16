/*
 * Reads the screen as a player would and finds buttons by what they show. A button is listed only
 * with a point at which a press really arrives at it, and tapping by label picks from that list,
 * then hands the point to the tap by position. Reading texts or buttons boots the game first if
 * need be.
 */
#include "platform/core/screen.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/pointer_router.h"
#include "platform/ui/interface.h"
#include "platform/ui/label.h"
#include "support/driver.h"

namespace tumble::support {
namespace {

/// Its middle if that is free, else another point that shows.
std::optional<Vec2> ReachablePoint(const Button& button) {
  const Area screen{{}, Vec2(Screen::Size())}, area = button.rect().area();
  // Nine points are tried, row by row from the middle one. A button 100 wide and 40 high is tried
  // at (50, 20), then (20, 20) and (80, 20) from its corner, before the rows at 8 and 32.
  for (const float y : {0.5f, 0.2f, 0.8f}) {
    for (const float x : {0.5f, 0.2f, 0.8f}) {
      const std::optional<Vec2> point = button.rect().ToScreen(area.min + area.Size() * Vec2(x, y));
      if (point && screen.Contains(*point) && PointerRouter::ReceiverAt(*point).Get() == &button.object()) return point;
    }
  }
  return {};
}

std::vector<std::string> TextsOn(const Object& object) {
  std::vector<std::string> texts;
  for (const Ref<Label>& label : object.GetAllBelow<Label>()) {
    if (label->IsLive() && !label->text().empty()) texts.push_back(label->text());
  }
  return texts;
}

}  // namespace

std::vector<std::string> Driver::Texts() {
  Boot();
  std::vector<std::string> texts;
  for (const Ref<Label>& label : Interface::ShownLabels()) texts.push_back(label->text());
  return texts;
}

std::vector<PressableButton> Driver::Buttons() {
  Boot();
  std::vector<PressableButton> buttons;
  for (const Ref<Button>& button : Scene::Active().FindAll<Button>()) {
    const std::optional<Vec2> point = button->IsUsable() ? ReachablePoint(*button) : std::nullopt;
    if (!point) continue;
    Object& object = button->object();
    buttons.push_back({object.name, fmt::format("{}", fmt::join(TextsOn(object), " ")), *point, object});
  }
  return buttons;
}

void Driver::Tap(std::string_view label) {
  for (const PressableButton& button : Buttons()) {
    // A button with the labels "Buy" and "100" answers to "Buy 100", to either label alone and to
    // its object name. The first match in the list wins.
    if (button.name == label || button.text == label || std::ranges::count(TextsOn(*button.object), label) > 0) {
      return Tap(button.point);
    }
  }
  throw std::runtime_error(
      fmt::format("no button \"{}\" can be pressed: it is missing, hidden, locked or covered", label));
}

}  // namespace tumble::support
