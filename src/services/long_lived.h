#pragma once

#include "platform/scene/object.h"

namespace tumble::services {

/// The first of its kind takes `instance` and outlasts scene changes. A later one destroys its object and gets false.
template <class Service>
bool BecomeOnlyInstance(Service& service, Ref<Service>& instance) {
  if (instance) {
    service.object().DestroyNow();
    return false;
  }
  instance = service;
  service.object().KeepAcrossScenes();
  return true;
}

}  // namespace tumble::services
