#pragma once

#include "platform/core/event.h"
#include "platform/ui/controls/pointer.h"
#include "platform/ui/rect.h"

namespace tumble {

/// Takes presses on the graphics at and below its object. While it is held, the lip of its own image is pressed flat.
class Button final : public CanvasElement, public PointerHandler {
 public:
  Ref<Rect> face;              ///< Optional. What is written on it, which sinks with the lip.
  bool clicksOnPress = false;  ///< Instead of on the release.

  Event<> onClick;  ///< For listeners added by code. `onClick.Clear()` spares the scene's bindings.
  Event<> onPress;
  Event<> onRelease;   ///< Follows every `onPress`, also when the button is hidden while held.
  Event<> onSlideOff;  ///< The finger left it while holding it.

  /// A scene's own action for a click. Bindings run in order, before the listeners.
  Button& Bind(std::function<void()> action) {
    bindings_.Subscribe(*this, std::move(action));
    return *this;
  }
  /// `Bind(shop, &Shop::Buy, 3)`. It lasts as long as `target`.
  template <class T, class Operation, class... Args>
  Button& Bind(T& target, Operation operation, Args... args) {
    bindings_.Subscribe(target, [&target, operation, args...] { std::invoke(operation, target, args...); });
    return *this;
  }

  /// Runs bindings and listeners, even when it is hidden or not interactable.
  void Click();

  /// Off, it is greyed, and stops a press without acting on it.
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { Change(interactable_, interactable); }
  /// Live and interactable, and so are its groups.
  bool IsUsable() const;
  bool IsHeld() const { return held_; }

 private:
  void HandDown(Inherited& inherited) const override;
  void OnPointerDown(const Pointer&) override;
  void OnPointerExit(const Pointer&) override;
  void OnPointerUp(const Pointer&) override;
  void OnPointerClick(const Pointer&) override;
  bool KeepsDrags() const override { return false; }
  void SetHeld(bool held);

  Event<> bindings_;
  bool interactable_ = true;
  bool held_ = false;
  bool pressCounts_ = false;  ///< The latest press found it usable.
};

}  // namespace tumble
