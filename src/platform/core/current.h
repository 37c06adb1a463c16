#pragma once

#include <functional>
#include <optional>
#include <typeinfo>

namespace tumble {

[[noreturn]] void ThrowNoGame(const std::type_info& system);

/// The base of a system that a game has exactly one of. `Game` owns them; `T::Get()` reaches the running game's.
template <class T>
class Current {
 public:
  Current(const Current&) = delete;
  Current& operator=(const Current&) = delete;

  static bool Exists() { return instance_ != nullptr; }
  static T& Get() {
    if (!instance_) ThrowNoGame(typeid(T));
    return static_cast<T&>(*instance_);
  }

 protected:
  Current() { instance_ = this; }
  ~Current() { instance_ = nullptr; }

 private:
  static inline Current* instance_ = nullptr;
};

/// Runs `reset` once, when the running game ends.
void AtGameEnd(std::function<void()> reset);
/// Called by `Game`.
void ResetPerGameState();

/// Static state that starts afresh with each game: `static inline PerGame<int> countEnemy;`.
/// A static `Ref` needs no such wrapper, since its target dies with the game.
template <class T>
class PerGame {
 public:
  T& operator*() {
    if (!value_) {
      value_.emplace();
      AtGameEnd([this] { value_.reset(); });
    }
    return *value_;
  }
  T* operator->() { return &**this; }

 private:
  std::optional<T> value_;
};

}  // namespace tumble
