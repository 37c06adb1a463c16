/*
 * Turns wished-for movement, jumps and camera turns into input: touch events for looking and for
 * the mobile controls, the driver's stick and the Space key otherwise. Run converts a world
 * direction to a camera-relative tilt and passes it to Tilt. Stick and look touches last over many
 * calls: an empty optional makes the next touch a new one, a filled one makes it a move, and Lift
 * empties it.
 */
#include "support/autoplay/hands.h"

#include "platform/core/screen.h"
#include "platform/graphics/camera.h"
#include "platform/ui/controls/on_screen_controls.h"
#include "platform/ui/controls/pointer_router.h"
#include "platform/ui/rect.h"

namespace tumble::support {
namespace {

constexpr int kLookFinger = 0;  ///< Also the mouse.
constexpr int kStickFinger = 1;
constexpr int kJumpFinger = 2;

Vec3 CameraHeading() { return Normalized(Flat(Camera::Main()->transform().forward())); }

void Touch(int finger, std::optional<Vec2>& held, Vec2 point) {
  Input::Post(TouchEvent{finger, held ? TouchPhase::Moved : TouchPhase::Began, point});
  held = point;
}

void Lift(int finger, std::optional<Vec2>& held) {
  if (held) Input::Post(TouchEvent{finger, TouchPhase::Ended, *std::exchange(held, std::nullopt)});
}

/// Found once a scene, since a search walks every object.
template <class Control>
Control& The(const std::function<bool(const Control&)>& matches) {
  // One cache per Control type, whatever the predicate: a search for a different ScreenButton
  // would get the first one back.
  static Ref<Control> found;
  for (const auto& control : found ? std::vector<Ref<Control>>() : Scene::Active().FindAll<Control>()) {
    if (matches(*control)) found = control;
  }
  return *found;
}

}  // namespace

void Hands::Run(Driver& game, Vec3 direction) {
  // With the camera facing +x, a direction of +x becomes (0, 0, 1), so the tilt is (0, 1),
  // straight ahead.
  const Vec3 seen = Inverse(LookRotation(CameraHeading())) * ClampLength(direction, 1);
  Tilt(game, {seen.x, seen.z});
}

void Hands::Tilt(Driver& game, Vec2 tilt) {
  if (!Screen::IsMobile()) return game.Stick(tilt);
  const auto& stick = The<ScreenStick>([](const auto&) { return true; });
  Touch(kStickFinger, stickFinger_, stick.rect().ToScreen(stick.rect().area().Center() + tilt * stick.reach).value());
}

void Hands::Jump(Driver& game) {
  if (!Screen::IsMobile()) {
    Input::Post(KeyEvent{Key::Space, true});
    game.Frames();
    return Input::Post(KeyEvent{Key::Space, false});
  }
  const auto& button = The<ScreenButton>([](const auto& each) { return each.button == "Jump"; });
  std::optional<Vec2> finger;
  Touch(kJumpFinger, finger, button.rect().ToScreen(button.rect().area().Center()).value());
  game.Frames();
  Lift(kJumpFinger, finger);
}

void Hands::Look(Vec3 heading) {
  const Vec2 screen = Screen::Size();
  // A drag that begins on a control or a board in the world is theirs, so the thumb goes down on open ground.
  Vec2 home = screen * Vec2(0.68f, 0.6f);
  for (const Vec2 share :
       {Vec2(0.68f, 0.6f), Vec2(0.68f, 0.75f), Vec2(0.6f, 0.4f), Vec2(0.8f, 0.45f), Vec2(0.55f, 0.7f)}) {
    // While the thumb is down no new spot is sought, and home stays the first one, from which the
    // drag is measured below.
    if (!lookFinger_ && !PointerRouter::ReceiverAt(screen * share)) {
      home = screen * share;
      break;
    }
  }
  const float turn = SignedAngle(CameraHeading(), Flat(heading), kUp);
  // On a screen 1000 wide the thumb lifts beyond 150 from home, and a later call sets it down
  // afresh.
  if (std::abs(turn) < 4 || (lookFinger_ && Distance(*lookFinger_, home) > screen.x * 0.15f)) {
    return Lift(kLookFinger, lookFinger_);
  }
  // The first call only sets the thumb down; after that a turn of 50 drags it by 18, one of 10 by
  // 10.
  Touch(kLookFinger, lookFinger_, lookFinger_ ? *lookFinger_ + Vec2(Clamp(turn, -18, 18), 0) : home);
}

void Hands::LetGo(Driver& game) {
  Lift(kLookFinger, lookFinger_);
  Lift(kStickFinger, stickFinger_);
  game.Stick({});
  game.Frames();
}

}  // namespace tumble::support
