#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>

namespace tumble {

/// Knows whether one `Referent` still exists, without touching its memory.
class Lifeline {
 public:
  bool IsAlive() const { return cell_ && *cell_ == generation_; }
  bool operator==(const Lifeline&) const = default;

 private:
  friend class Referent;

  uint32_t* cell_ = nullptr;
  uint32_t generation_ = 0;
};

/// The base of all that a `Ref` can hold: objects, components, assets.
class Referent {
 public:
  Referent();
  Referent(const Referent&) = delete;
  Referent& operator=(const Referent&) = delete;
  virtual ~Referent();

  const Lifeline& lifeline() const { return lifeline_; }
  /// How a fault names it.
  virtual std::string Describe() const;

 protected:
  /// Empties every `Ref` now, though the memory may be freed later.
  void Expire();

 private:
  Lifeline lifeline_;
};

/// A class's name without its namespaces or template arguments, read through the demangler that the C++ runtimes of
/// GCC and Clang provide.
std::string ClassName(const std::type_info& type);
[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A checked reference. It reads as empty once its target is destroyed; using an empty one throws.
/// Store these; a plain `T&` is good only until the end of the frame.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
  requires std::derived_from<U, Referent> && std::convertible_to<U*, T*> Ref(U& target)
      : target_(&target), lifeline_(target.lifeline()) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : target_(other.Get()), lifeline_(other.lifeline()) {}
  /// Refers to a piece or an interface of `owner`.
  Ref(T& target, const Referent& owner) : target_(&target), lifeline_(owner.lifeline()) {}

  explicit operator bool() const { return lifeline_.IsAlive(); }
  /// Null when empty.
  T* Get() const { return lifeline_.IsAlive() ? target_ : nullptr; }
  T& operator*() const {
    if (!lifeline_.IsAlive()) ThrowEmptyRef(typeid(T*));
    return *target_;
  }
  T* operator->() const { return &**this; }

  const Lifeline& lifeline() const { return lifeline_; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }

 private:
  T* target_ = nullptr;
  Lifeline lifeline_;
};

template <class T>
Ref(T&) -> Ref<T>;

/// A callback that does nothing once `owner` is destroyed, for handing to something that may outlive it.
template <class Action>
auto WhileAlive(const Referent& owner, Action action) {
  return [lifeline = owner.lifeline(), action](auto&&... arguments) {
    if (lifeline.IsAlive()) action(arguments...);
  };
}

}  // namespace tumble
