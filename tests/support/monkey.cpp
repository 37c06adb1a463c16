#include "support/monkey.h"

#include <array>
#include <span>

#include "platform/core/random.h"
#include "platform/core/screen.h"
#include "platform/game/application.h"

namespace tumble::support {
namespace {

constexpr int kFingers = 3;
constexpr int kMenu = 0;
/// Buttons that lead back, ahead of any other: the park's menu button, and the arena's surrender with the start it
/// then offers.
constexpr std::array<std::string_view, 3> kWaysBack{"Menu", "Give up", "Play"};
/// Buttons that put away a panel, a prompt, an ad or the testers' console, in the order a player would try them.
constexpr std::array<std::string_view, 6> kClosers{"Close", "QA", "Done", "No", "Skip", "Claim"};
/// Buttons that open a panel with a way back, when nothing above is there: the arena's settings hold its surrender.
constexpr std::array<std::string_view, 1> kOpeners{"Gear"};
constexpr std::array kPlayKeys{Key::W, Key::W, Key::A, Key::S, Key::D, Key::Space, Key::Space, Key::E, Key::C};

class Mischief {
 public:
  Mischief(Driver& game, uint64_t seed) : game_(game), random_(seed) {}

  void DoSomething() {
    const float pick = random_.Value();
    if (pick < 0.3f) {
      TapAButton();
    } else if (pick < 0.4f) {
      game_.Tap(AnyPoint());
    } else if (pick < 0.7f) {
      UseAFinger();
    } else if (pick < 0.99f) {
      ToggleAKey();
    } else {
      game_.Background(random_.Range(0, 600));
    }
    game_.Frames(random_.Int(1, 12));
  }

 private:
  Vec2 AnyPoint() { return Vec2{random_.Value(), random_.Value()} * Vec2(Screen::Size()); }

  void TapAButton() {
    const auto buttons = game_.Buttons();
    if (!buttons.empty()) game_.Tap(buttons[random_.Int(0, static_cast<int>(buttons.size()))].point);
  }

  void UseAFinger() {
    const int id = random_.Int(0, kFingers);
    const bool down = std::ranges::count(Input::AllTouches(), id, &Touch::id) > 0;
    const TouchPhase phase = !down ? TouchPhase::Began : random_.Chance(0.5f) ? TouchPhase::Moved : TouchPhase::Ended;
    Input::Post(TouchEvent{id, phase, AnyPoint()});
  }

  void ToggleAKey() {
    const Key key = random_.Chance(0.7f) ? kPlayKeys[random_.Int(0, kPlayKeys.size())]
                                         : static_cast<Key>(random_.Int(0, static_cast<int>(Key::Count)));
    Input::Post(KeyEvent{key, !Input::Held(key)});
  }

  Driver& game_;
  RandomStream random_;
};

}  // namespace

void Monkey(Driver& game, float seconds, uint64_t seed) {
  game.Boot();
  const int home = Scene::Active().buildIndex();
  Mischief mischief(game, seed);
  for (const int64_t end = game.framesRun() + game.FramesIn(seconds); game.framesRun() < end;) {
    mischief.DoSomething();
    if (Scene::Active().buildIndex() != home && !Application::IsCovered()) game.LoadScene(home);
  }
  Input::Get().ReleaseAll();
  game.Frames();
}

bool FindTheWayToTheMenu(Driver& game, uint64_t seed) {
  constexpr int kMostTaps = 40;
  RandomStream random(seed);
  const auto home = [] { return Scene::Active().buildIndex() == kMenu && !Application::IsCovered(); };
  for (int tap = 0; tap < kMostTaps && !home(); ++tap) {
    // A pointer held for looking round ignores the interface until Escape gives it back.
    if (Input::IsPointerLocked()) game.Press(Key::Escape);
    std::vector<PressableButton> buttons = game.Buttons();
    const auto named = [&](std::string_view name) { return std::ranges::find(buttons, name, &PressableButton::name); };
    // The testers' toggle is always there: it is pressed only to put their console away.
    if (named("Check update") == buttons.end())
      std::erase_if(buttons, [](const auto& each) { return each.name == "QA"; });
    auto chosen = buttons.end();
    using Names = std::span<const std::string_view>;
    for (const Names names : {Names(kWaysBack), Names(kClosers), Names(kOpeners)}) {
      for (const std::string_view name : names) {
        if (chosen == buttons.end()) chosen = named(name);
      }
    }
    if (chosen == buttons.end() && !buttons.empty()) {
      chosen = buttons.begin() + random.Int(0, static_cast<int>(buttons.size()));
    }
    if (chosen != buttons.end()) game.Tap(chosen->point);
    game.Wait(1);
  }
  return home();
}

}  // namespace tumble::support
