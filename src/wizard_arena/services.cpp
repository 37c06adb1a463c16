/*
 * Holds the game's one current registry, and stores and finds services by name for the header's
 * templates. `Initialize` must run before `Current`, and it drops every earlier registration, so
 * services have to register again after it.
 */
#include "wizard_arena/services.h"

#include <memory>
#include <stdexcept>

#include "platform/core/log.h"

namespace tumble::wizard_arena {
namespace {

PerGame<std::unique_ptr<ServiceLocator>> current;

}  // namespace

ServiceLocator& ServiceLocator::Current() {
  if (!*current) throw std::logic_error("No service registry yet");
  return **current;
}

void ServiceLocator::Initialize() { *current = std::make_unique<ServiceLocator>(); }

void ServiceLocator::Store(std::string key, Ref<Component> service) {
  // Tests for the name and not the value, so a service registered empty also blocks a later one.
  if (services_.Contains(key)) {
    Log::Error("Attempted to register service of type {} which is already registered with the {}.", key, kName);
    return;
  }
  services_[key] = std::move(service);
}

const Ref<Component>& ServiceLocator::Find(const std::string& key) const {
  const Ref<Component>* found = services_.Find(key);
  if (!found) {
    Log::Error("{} not registered with {}", key, kName);
    throw std::logic_error("");
  }
  return *found;
}

}  // namespace tumble::wizard_arena
