#pragma once

#include <algorithm>
#include <vector>

#include "platform/scene/object.h"

namespace tumble {

/// The live components of one kind, in authored order, for the system that steps them.
/// Each adds itself in `OnEnable` and removes itself in `OnDisable`. Loop over a copy when game code may run.
template <class T>
class LiveList {
 public:
  void Add(T& component) { items_.insert(PlaceOf(component), component); }
  void Remove(const T& component) {
    const auto place = PlaceOf(component);
    if (place != items_.end() && place->Get() == &component) items_.erase(place);
  }

  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  auto PlaceOf(const T& component) {
    return std::ranges::lower_bound(items_, component.serial(), {}, [](const Ref<T>& item) { return item->serial(); });
  }

  std::vector<Ref<T>> items_;
};

}  // namespace tumble
