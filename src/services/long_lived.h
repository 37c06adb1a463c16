#pragma once

#include "platform/scene/object.h"

namespace tumble::services {

/// What a later copy of a long-lived service takes with it when it gives way to the first.
enum class Duplicate {
  DestroysItsObject,
  RemovesOnlyItself,  ///< Its object stays in the scene, with whatever else it carries.
};

/// The first of its kind takes `instance` and outlasts scene changes. A later one goes as `duplicate` says and gets
/// false.
template <class Service>
bool BecomeOnlyInstance(Service& service, Ref<Service>& instance, Duplicate duplicate = Duplicate::DestroysItsObject) {
  if (instance) {
    if (duplicate == Duplicate::RemovesOnlyItself) {
      service.DestroyNow();
    } else {
      service.object().DestroyNow();
    }
    return false;
  }
  instance = service;
  service.object().KeepAcrossScenes();
  return true;
}

}  // namespace tumble::services
