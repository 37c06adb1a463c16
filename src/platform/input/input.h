#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/current.h"
#include "platform/core/math.h"

namespace tumble {

// clang-format off
enum class Key {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Up, Down, Left, Right, Space, Return, Escape, Tab, Backspace, Delete,
  LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
  Count
};
// clang-format on

/// By SDL's names, in any case: "W", "Space", "Left Shift".
std::optional<Key> KeyNamed(std::string_view name);

enum class MouseButton { Left, Right, Middle, Count };
enum class TouchPhase { Began, Moved, Still, Ended, Cancelled };

struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;       ///< Screen point.
  Vec2 delta;          ///< Pixels since the last frame.
  bool taken = false;  ///< An element of the interface took its press, so the world leaves it alone.

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

// What a window or a test posts. Positions are screen points.
struct KeyEvent {
  Key key;
  bool down;
};
struct TouchEvent {
  int id;
  TouchPhase phase;
  Vec2 position;
};
struct MouseMoveEvent {
  Vec2 position;
  Vec2 delta;  ///< Also counts while the pointer is locked.
};
struct MouseButtonEvent {
  MouseButton button;
  bool down;
};
struct WheelEvent {
  float notches;
};
using InputEvent = std::variant<KeyEvent, TouchEvent, MouseMoveEvent, MouseButtonEvent, WheelEvent>;

/// Keys, mouse and fingers as they stand in this frame. `Pressed` and `Released` hold for one frame.
/// The left mouse button is also touch 0, and the first touch is also the mouse.
class Input : public Current<Input> {
 public:
  static bool Held(Key key) { return Get().StateOf(key).held; }
  static bool Pressed(Key key) { return Get().StateOf(key).pressed; }
  static bool Released(Key key) { return Get().StateOf(key).released; }

  /// The left button reads as up while its press is the interface's.
  static bool Held(MouseButton button) { return Get().WorldStateOf(button).held; }
  static bool Pressed(MouseButton button) { return Get().WorldStateOf(button).pressed; }
  static bool Released(MouseButton button) { return Get().WorldStateOf(button).released; }
  static Vec2 MousePosition() { return Get().mousePosition_; }

  /// The touches that are the world's to answer: those whose press no element of the interface took. In the order in
  /// which they began. A touch is still listed in the frame it ends.
  static std::span<const Touch> Touches() { return Get().worldTouches_; }
  /// Every touch, the interface's too.
  static std::span<const Touch> AllTouches() { return Get().touches_; }
  /// For the interface, in the frame a press begins on one of its elements. From then until the frame the touch ends,
  /// the world sees neither it nor, if it is the mouse's, the left button and the mouse's movement: a control that
  /// hides itself or scrolls away under the finger does not pass its press on to whatever lies beneath.
  static void Take(int touchId);
  /// Off, only the first finger counts.
  static void SetMultiTouch(bool on) { Get().multiTouch_ = on; }

  /// From keys and mouse: "Horizontal" and "Vertical" (-1, 0 or 1), "Mouse X" and "Mouse Y" (0.1 a pixel, y up; none
  /// while the interface holds the mouse's press), "Mouse ScrollWheel" (0.1 a notch).
  static float Axis(std::string_view name);

  /// Hides the pointer and keeps it in the window. It outlasts a scene change.
  static void SetPointerLocked(bool locked) { Get().pointerLocked_ = locked; }
  static bool IsPointerLocked() { return Get().pointerLocked_; }

  /// Takes effect in the next frame.
  static void Post(const InputEvent& event) { Get().posted_.push_back(event); }

  // For the frame loop.
  void BeginFrame();
  /// Lets go of every key and finger, whose releases will not be heard once the focus is lost.
  void ReleaseAll();

 private:
  friend class OnScreenInput;

  struct ButtonState {
    bool held = false;
    bool pressed = false;
    bool released = false;

    void Set(bool down);
  };

  ButtonState& StateOf(Key key) { return keys_[static_cast<size_t>(key)]; }
  ButtonState& StateOf(MouseButton button) { return mouseButtons_[static_cast<size_t>(button)]; }
  ButtonState WorldStateOf(MouseButton button) {
    return button == MouseButton::Left && mouseTaken_ ? ButtonState() : StateOf(button);
  }
  void ListWorldTouches();
  /// Each returns false when the event has to wait for the next frame.
  bool Apply(const KeyEvent& event);
  bool Apply(const TouchEvent& event);
  bool Apply(const MouseMoveEvent& event);
  bool Apply(const MouseButtonEvent& event);
  bool Apply(const WheelEvent& event);

  std::vector<InputEvent> posted_;
  std::array<ButtonState, static_cast<size_t>(Key::Count)> keys_;
  std::array<ButtonState, static_cast<size_t>(MouseButton::Count)> mouseButtons_;
  std::vector<Touch> touches_;
  std::vector<Touch> worldTouches_;  ///< Those not taken.
  std::optional<int> mouseTouch_;    ///< The touch that stands in for the mouse.
  bool mouseTaken_ = false;          ///< The mouse's press is the interface's, until the frame after it ends.
  Vec2 mousePosition_;
  Vec2 mouseDelta_;
  float wheel_ = 0;
  bool multiTouch_ = true;
  bool pointerLocked_ = false;
  std::map<std::string, float, std::less<>> screenAxes_;
  std::map<std::string, ButtonState, std::less<>> screenButtons_;
};

/// The named axes and buttons of the on-screen controls. Keys and mouse feed them too: the direction keys "Horizontal"
/// and "Vertical", the mouse "LookX" and "LookY", Space "Jump", F "Slap", and the left button "Fire" on a desktop.
class OnScreenInput {
 public:
  static float Axis(std::string_view name);
  static bool Held(std::string_view button);
  static bool Pressed(std::string_view button);
  static bool Released(std::string_view button);

  // For the controls. These count in the same frame, since the interface takes its input before the game does.
  static void SetAxis(std::string_view name, float value);
  static void SetButton(std::string_view button, bool down);
  static void EmitKey(Key key, bool down);

 private:
  static Input::ButtonState StateOf(std::string_view button);
};

}  // namespace tumble
