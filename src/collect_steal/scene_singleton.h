#pragma once

#include "platform/scene/object.h"

namespace tumble::collect_steal {

/// The first of its kind in a scene takes `instance`; a later one destroys its own object and gets false. The slot
/// empties itself with the scene, since a `Ref` dies with its target.
template <class Manager>
bool ClaimInstance(Manager& manager, Ref<Manager>& instance) {
  if (instance && instance.Get() != &manager) {
    manager.object().Destroy();
    return false;
  }
  instance = manager;
  return true;
}

}  // namespace tumble::collect_steal
