#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"

struct SDL_Window;
struct SDL_TouchFingerEvent;
union SDL_Event;

namespace tumble {

class Game;

/// The game's window, with its OpenGL ES context current. It turns what happens to it into input and lifecycle calls.
class Window {
 public:
  /// Throws `StartupError` without a display or without OpenGL ES 3.0.
  Window(const std::string& title, IVec2 size);
  Window(const Window&) = delete;
  ~Window();

  /// In pixels.
  IVec2 Size() const;
  /// Closed, or asked to end by SIGTERM or SIGINT.
  bool IsClosed() const { return closed_; }
  /// Minimised, or in the background.
  bool IsHidden() const { return hidden_; }

  /// Passes on what has happened. While it is hidden, it waits a moment for something to.
  void Pump(Game& game);
  void Present();

 private:
  void Handle(const SDL_Event& event, Game& game);
  void HandleFinger(const SDL_TouchFingerEvent& finger);
  Vec2 ToScreenPoint(int x, int y) const;

  SDL_Window* window_ = nullptr;
  std::vector<int64_t> fingers_;  ///< The system's finger at each touch id.
  bool closed_ = false;
  bool hidden_ = false;
};

}  // namespace tumble
