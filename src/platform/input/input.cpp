/*
 * Turns queued device events into per-frame state, and lets on-screen controls feed in their own.
 * BeginFrame clears the last frame's edges and deltas, then applies posted events in order until
 * an Apply returns false; that event and those after it wait for the next frame. The left mouse
 * button and one touch are tied together: a click becomes touch 0, and a first finger drives the
 * mouse. OnScreenInput merges its axes and buttons with keys and mouse when they are read.
 */
#include "platform/input/input.h"

#include <strings.h>

#include <utility>

#include "platform/core/screen.h"
#include "platform/core/text.h"

namespace tumble {
namespace {

constexpr float kAxisPerPixel = 0.1f;
constexpr float kAxisPerNotch = 0.1f;

float KeyAxis(Key less, Key lessToo, Key more, Key moreToo) {
  return static_cast<float>((Input::Held(more) || Input::Held(moreToo)) - (Input::Held(less) || Input::Held(lessToo)));
}

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
  // The position in this list becomes the Key, so the order must match the enum.
  static const std::vector<std::string> kNames = Split(
      "A,B,C,D,E,F,G,H,I,J,K,L,M,N,O,P,Q,R,S,T,U,V,W,X,Y,Z,0,1,2,3,4,5,6,7,8,9,F1,F2,F3,F4,F5,F6,F7,F8,F9,F10,F11,F12,"
      "Up,Down,Left,Right,Space,Return,Escape,Tab,Backspace,Delete,"
      "Left Shift,Right Shift,Left Ctrl,Right Ctrl,Left Alt,Right Alt",
      ',');
  const std::string wanted(name);
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (strcasecmp(kNames[i].c_str(), wanted.c_str()) == 0) return static_cast<Key>(i);
  }
  return std::nullopt;
}

void Input::ButtonState::Set(bool down) {
  // A repeated down makes no second press. Down and up within one frame leave both edges set and
  // held false.
  if (std::exchange(held, down) != down) (down ? pressed : released) = true;
}

float Input::Axis(std::string_view name) {
  if (name == "Horizontal") return KeyAxis(Key::A, Key::Left, Key::D, Key::Right);
  if (name == "Vertical") return KeyAxis(Key::S, Key::Down, Key::W, Key::Up);
  const Vec2 mouseDelta = Get().mouseTaken_ ? Vec2() : Get().mouseDelta_;
  if (name == "Mouse X") return mouseDelta.x * kAxisPerPixel;
  if (name == "Mouse Y") return mouseDelta.y * kAxisPerPixel;
  if (name == "Mouse ScrollWheel") return Get().wheel_ * kAxisPerNotch;
  return 0;
}

void Input::BeginFrame() {
  const auto clearEdges = [](ButtonState& state) { state.pressed = state.released = false; };
  std::ranges::for_each(keys_, clearEdges);
  std::ranges::for_each(mouseButtons_, clearEdges);
  for (auto& [name, state] : screenButtons_) clearEdges(state);
  mouseDelta_ = {};
  wheel_ = 0;
  std::erase_if(touches_, [](const Touch& touch) { return touch.IsOver(); });
  for (Touch& touch : touches_) touch = {touch.id, TouchPhase::Still, touch.position, {}, touch.taken};
  // Keeps the taken mark through the frame in which the touch ends, so its last movement stays
  // hidden too.
  if (!mouseTouch_) mouseTaken_ = false;

  // Events keep their order: once one has to wait, so do all after it.
  const auto waiting = std::ranges::find_if_not(posted_, [this](const InputEvent& event) {
    // An Apply that returns false must have changed nothing, because the same event is applied
    // again next frame.
    return std::visit([this](const auto& each) { return Apply(each); }, event);
  });
  posted_.erase(posted_.begin(), waiting);
  // Escape always gives the pointer back.
  if (StateOf(Key::Escape).pressed) pointerLocked_ = false;
  ListWorldTouches();
}

void Input::Take(int touchId) {
  Input& input = Get();
  const auto touch = std::ranges::find(input.touches_, touchId, &Touch::id);
  if (touch == input.touches_.end()) return;
  touch->taken = true;
  if (input.mouseTouch_ == touchId) input.mouseTaken_ = true;
  input.ListWorldTouches();
}

void Input::ListWorldTouches() {
  worldTouches_.clear();
  std::ranges::copy_if(touches_, std::back_inserter(worldTouches_), [](const Touch& touch) { return !touch.taken; });
}

void Input::ReleaseAll() {
  // A press still waiting must not be applied once everything has been let go.
  posted_.clear();
  for (size_t key = 0; key < keys_.size(); ++key) {
    if (keys_[key].held) Post(KeyEvent{static_cast<Key>(key), false});
  }
  // Cancelling the touch that drives the left button also lets go of that button, so it gets no
  // event of its own below.
  for (const Touch& touch : touches_) Post(TouchEvent{touch.id, TouchPhase::Cancelled, touch.position});
  Post(MouseButtonEvent{MouseButton::Right, false});
  Post(MouseButtonEvent{MouseButton::Middle, false});
}

bool Input::Apply(const KeyEvent& event) {
  StateOf(event.key).Set(event.down);
  return true;
}

bool Input::Apply(const TouchEvent& event) {
  const auto touch = std::ranges::find(touches_, event.id, &Touch::id);
  if (event.phase == TouchPhase::Began) {
    // A second beginning for a touch still down is dropped; one for a touch that ended this frame
    // waits until BeginFrame has removed the old one.
    if (touch != touches_.end()) return !touch->IsOver();
    if (!multiTouch_ && !touches_.empty()) return !touches_.front().IsOver();
    if (!mouseTouch_) {
      // Waits a frame, so that the release and the new press are not merged into one.
      if (StateOf(MouseButton::Left).released) return false;
      mouseTouch_ = event.id;
      mousePosition_ = event.position;
      StateOf(MouseButton::Left).Set(true);
    }
    touches_.push_back({event.id, TouchPhase::Began, event.position, {}});
    return true;
  }

  if (touch == touches_.end() || touch->IsOver()) return true;
  // The beginning stays visible for a whole frame: a tap that begins and ends in one batch shows
  // Began now and its end on the next frame.
  if (touch->phase == TouchPhase::Began) return false;
  const Vec2 moved = event.position - touch->position;
  touch->phase = event.phase;
  touch->position = event.position;
  touch->delta += moved;
  if (mouseTouch_ != event.id) return true;

  mousePosition_ = event.position;
  mouseDelta_ += moved;
  if (touch->IsOver()) {
    mouseTouch_.reset();
    StateOf(MouseButton::Left).Set(false);
  }
  return true;
}

bool Input::Apply(const MouseMoveEvent& event) {
  // Worked out first, because the touch path adds its own position change to mouseDelta_; with
  // both, a move of 5 would count as 10.
  const Vec2 delta = mouseDelta_ + event.delta;
  if (mouseTouch_ == 0 && !Apply(TouchEvent{0, TouchPhase::Moved, event.position})) return false;
  mousePosition_ = event.position;
  mouseDelta_ = delta;
  return true;
}

bool Input::Apply(const MouseButtonEvent& event) {
  if (event.button == MouseButton::Left) {
    return Apply(TouchEvent{0, event.down ? TouchPhase::Began : TouchPhase::Ended, mousePosition_});
  }
  StateOf(event.button).Set(event.down);
  return true;
}

bool Input::Apply(const WheelEvent& event) {
  wheel_ += event.notches;
  return true;
}

float OnScreenInput::Axis(std::string_view name) {
  const auto& axes = Input::Get().screenAxes_;
  const auto found = axes.find(name);
  const float own = found == axes.end() ? 0 : found->second;
  // Stick and keys together stay in range: 0.6 plus 1 gives 1.
  if (name == "Horizontal" || name == "Vertical") return Clamp(own + Input::Axis(name), -1, 1);
  // On a phone the mouse is only the first finger, which may be on the stick.
  if (Screen::IsMobile()) return own;
  return own + (name == "LookX" ? Input::Axis("Mouse X") : name == "LookY" ? Input::Axis("Mouse Y") : 0);
}

bool OnScreenInput::Held(std::string_view button) { return StateOf(button).held; }
bool OnScreenInput::Pressed(std::string_view button) { return StateOf(button).pressed; }
bool OnScreenInput::Released(std::string_view button) { return StateOf(button).released; }

// The value stays until it is set again; BeginFrame does not reset it.
void OnScreenInput::SetAxis(std::string_view name, float value) { Input::Get().screenAxes_[std::string(name)] = value; }

void OnScreenInput::SetButton(std::string_view button, bool down) {
  Input::Get().screenButtons_[std::string(button)].Set(down);
}

// Skips the queue, so the key changes at once.
void OnScreenInput::EmitKey(Key key, bool down) { Input::Get().StateOf(key).Set(down); }

Input::ButtonState OnScreenInput::StateOf(std::string_view button) {
  Input& input = Input::Get();
  const auto found = input.screenButtons_.find(button);
  const Input::ButtonState own = found == input.screenButtons_.end() ? Input::ButtonState() : found->second;
  Input::ButtonState fed;
  if (button == "Jump") fed = input.StateOf(Key::Space);
  if (button == "Slap") fed = input.StateOf(Key::F);
  // On a phone the left button is a finger, so touching the picture elsewhere would fire.
  if (button == "Fire" && !Screen::IsMobile()) fed = input.StateOf(MouseButton::Left);
  // Edges are merged separately from held, so a key pressed while the on-screen button is down
  // still counts as a new press.
  return {own.held || fed.held, own.pressed || fed.pressed, own.released || fed.released};
}

}  // namespace tumble
