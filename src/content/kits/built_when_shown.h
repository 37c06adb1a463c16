#pragma once

#include <functional>

#include "platform/scene/object.h"

namespace tumble::kits {

/// Fills its object in when that is first shown, which spares a scene's start whatever may never be seen.
class BuiltWhenShown : public Component {
 public:
  explicit BuiltWhenShown(std::function<void(Object&)> build) : build_(std::move(build)) {}

 private:
  void OnCreate() override { build_(object()); }

  std::function<void(Object&)> build_;
};

}  // namespace tumble::kits
