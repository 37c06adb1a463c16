/*
 * Opens an SDL window with an OpenGL ES 3.0 context and translates SDL's events. `Pump` drains the
 * event queue through `Handle`, which posts keys, mouse and touches to `Input` and tells the game
 * of focus and pausing, then brings the screen size, pointer lock and screen saver up to date.
 * Positions leave here in drawable pixels with y up, while SDL counts y downwards.
 */
#include "platform/desktop/window.h"

#include <SDL.h>

#include "platform/core/screen.h"
#include "platform/game/application.h"
#include "platform/game/game.h"
#include "platform/input/input.h"

namespace tumble {
namespace {

// Marks a touch id in `fingers_` as free for the next finger.
constexpr int64_t kNoFinger = std::numeric_limits<int64_t>::min();
constexpr int kHiddenWaitMilliseconds = 250;

// The message is built before `SDL_Quit`, while SDL's error text is still there. SDL is shut down
// here because a constructor that throws never gets its destructor run.
[[noreturn]] void Fail(std::string_view advice) {
  const std::string message = fmt::format("{} ({})", advice, SDL_GetError());
  SDL_Quit();
  throw StartupError(message);
}

void OpenDisplay() {
  // Fingers and the mouse stand in for each other in `Input`, not here as well.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  // Left to itself SDL falls back on a driver that shows nothing.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland,KMSDRM,Android", SDL_HINT_DEFAULT);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("There is no display to play on: set DISPLAY or WAYLAND_DISPLAY");
}

std::optional<Key> KeyOf(const SDL_Keysym& key) {
  // By position, so that the walking keys lie under the same fingers in every layout.
  return KeyNamed(SDL_GetScancodeName(key.scancode));
}

std::optional<MouseButton> ButtonOf(int button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return MouseButton::Left;
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    default: return std::nullopt;
  }
}

}  // namespace

Window::Window(const std::string& title, IVec2 size) {
  OpenDisplay();
  // SDL reads these attributes when it creates the window and context, so they have to be set
  // before.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_ || !SDL_GL_CreateContext(window_)) {
    Fail("OpenGL ES 3.0 is not available: install libgles2, libegl-mesa0 and libgl1-mesa-dri");
  }
  SDL_GL_SetSwapInterval(1);
  SDL_StopTextInput();
}

Window::~Window() {
  SDL_GL_DeleteContext(SDL_GL_GetCurrentContext());
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

IVec2 Window::Size() const {
  IVec2 size;
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return size;
}

void Window::Pump(Game& game) {
  // A null event leaves what arrives in the queue for the loop below. The wait keeps a hidden game
  // from spinning, as its caller draws no frames meanwhile.
  if (hidden_) SDL_WaitEventTimeout(nullptr, kHiddenWaitMilliseconds);
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, game);
  Screen::Get().Resize(Size());

  // The pointer is released when focus goes, even while the game still asks for the lock.
  const auto locked = static_cast<SDL_bool>(Input::IsPointerLocked() && Application::HasFocus());
  if (SDL_GetRelativeMouseMode() != locked) SDL_SetRelativeMouseMode(locked);
  if (Application::KeepsScreenAwake()) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

void Window::Present() { SDL_GL_SwapWindow(window_); }

void Window::Handle(const SDL_Event& event, Game& game) {
  switch (event.type) {
    case SDL_QUIT: closed_ = true; break;
    // The assignment sets `hidden_` and passes the same value on, so the two cannot drift apart.
    case SDL_APP_WILLENTERBACKGROUND: game.SetPaused(hidden_ = true); break;
    case SDL_APP_DIDENTERFOREGROUND: game.SetPaused(hidden_ = false); break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: game.SetFocused(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: game.SetFocused(false); break;
        case SDL_WINDOWEVENT_MINIMIZED: game.SetPaused(hidden_ = true); break;
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: game.SetPaused(hidden_ = false); break;
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (const auto key = KeyOf(event.key.keysym)) Input::Post(KeyEvent{*key, event.type == SDL_KEYDOWN});
      break;
    case SDL_MOUSEMOTION:
      Input::Post(
          MouseMoveEvent{ToScreenPoint(event.motion.x, event.motion.y), Vec2(event.motion.xrel, -event.motion.yrel)});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (const auto button = ButtonOf(event.button.button)) {
        Input::Post(MouseButtonEvent{*button, event.type == SDL_MOUSEBUTTONDOWN});
      }
      break;
    case SDL_MOUSEWHEEL: Input::Post(WheelEvent{event.wheel.preciseY}); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleFinger(event.tfinger); break;
  }
}

void Window::HandleFinger(const SDL_TouchFingerEvent& finger) {
  const bool began = finger.type == SDL_FINGERDOWN;
  const bool ended = finger.type == SDL_FINGERUP;
  // A new finger takes the first free id, others look up their own. With fingers 7 and 9 at ids 0
  // and 1, lifting 7 frees 0 for the next finger, and 9 keeps 1.
  const auto id = std::ranges::find(fingers_, began ? kNoFinger : finger.fingerId) - fingers_.begin();
  if (id == std::ssize(fingers_)) {
    if (!began) return;
    fingers_.emplace_back();
  }
  fingers_[id] = ended ? kNoFinger : finger.fingerId;
  const TouchPhase phase = began ? TouchPhase::Began : ended ? TouchPhase::Ended : TouchPhase::Moved;
  // SDL gives a finger's place as fractions of the window from the top left.
  Input::Post(TouchEvent{static_cast<int>(id), phase, Vec2(finger.x, 1 - finger.y) * Vec2(Size())});
}

Vec2 Window::ToScreenPoint(int x, int y) const {
  IVec2 points;
  SDL_GetWindowSize(window_, &points.x, &points.y);
  // In a window of 1280x720 points with 2560x1440 pixels, (320, 180) becomes (320, 540) and then
  // (640, 1080). The lower bound of 1 avoids dividing by a size of zero.
  return Vec2(x, points.y - y) * Vec2(Size()) / Vec2(glm::max(points, 1));
}

}  // namespace tumble
