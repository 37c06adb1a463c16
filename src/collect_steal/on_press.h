#pragma once

#include <functional>

#include "platform/scene/object.h"
#include "platform/ui/controls/button.h"

namespace tumble::collect_steal {

/// Makes `action` the one thing that a press of `button` does, for as long as `owner` lives; `owner` unset, for as long
/// as the button does. Nothing without a button.
inline void ReplaceOnPress(const Ref<Button>& button, Component* owner, std::function<void()> action) {
  if (!button) return;
  button->onClick.Clear();
  button->onClick.Subscribe(owner ? *owner : *button, std::move(action));
}

}  // namespace tumble::collect_steal
