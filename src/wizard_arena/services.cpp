#include "wizard_arena/services.h"

#include <cxxabi.h>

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

std::string ServiceLocator::ShortNameOf(const std::type_info& type) {
  int status = 0;
  const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                         std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  if (const size_t last = name.rfind("::"); last != std::string::npos) name.erase(0, last + 2);
  return name;
}

void ServiceLocator::Store(std::string key, Ref<Component> service) {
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
