#pragma once

namespace tumble {
class Rect;
class Scene;
}  // namespace tumble

namespace tumble::course_modes {
class GameManager;
class WatchingDoll;
class playerCheck;
}  // namespace tumble::course_modes

namespace tumble::shell {
class MoneyManager;
}

// Toy Trials' screens: the opening line, the clock, the doll's display and the panels.
namespace tumble::scenes::toy_trials {

struct Hud {
  Rect& screen;
  shell::MoneyManager& wallet;
};

void AddGoal(Rect& screen);
void AddTimer(course_modes::GameManager& manager, Rect& screen);
/// The doll's display: what a player should do now, in one line with a picture.
void AddDollDisplay(course_modes::WatchingDoll& doll, course_modes::playerCheck& check, Rect& screen);
void AddRevivePanel(course_modes::playerCheck& check, Rect& screen);
void AddTimeUpPanel(course_modes::GameManager& manager, Rect& screen);
void AddLoadingScreen(course_modes::GameManager& manager, Scene& scene);
/// Shown with the podium: the win and its `pay`, and more coins for an ad.
void AddBonusBanner(course_modes::GameManager& manager, const Hud& hud, int pay);

}  // namespace tumble::scenes::toy_trials
