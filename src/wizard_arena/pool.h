#pragma once

#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "platform/scene/scene.h"
#include "wizard_arena/services.h"

namespace tumble::wizard_arena {

/// Copies of one template, made up front and then only switched on and off. A copy is free while its object is not
/// active in the scene; taking one activates it, and its owner frees it by deactivating it.
template <class T>
class PoolMono {
 public:
  PoolMono(Template prefab, int count, Ref<Object> container) : prefab_(std::move(prefab)), container_(container) {
    CreatePool(count);
  }

  const Template& prefab() const { return prefab_; }
  const Ref<Object>& container() const { return container_; }
  const std::vector<Ref<T>>& pool() const { return pool_; }
  bool autoExpand = false;  ///< Grows by one copy whenever none is free.

  /// Starts a new list of `count` inactive copies; those of the old list stay where they are.
  void CreatePool(int count) {
    pool_.clear();
    for (int i = 0; i < count; ++i) CreateObject();
  }
  /// One more copy, at the end of the list.
  T& CreateObject(bool isActiveByDefault = false) {
    Object& copy = Spawn(prefab_, {.parent = container_});
    const Ref<T> element = copy.Get<T>();
    if (!element) throw std::logic_error(fmt::format("{} carries no {}", prefab_.name, ServiceLocator::ShortName<T>()));
    copy.SetActive(isActiveByDefault);
    pool_.push_back(element);
    return *element;
  }
  /// The earliest free copy, activated; none when all are in use.
  Ref<T> HasFreeElement() {
    for (const Ref<T>& element : pool_) {
      if (element && !element->object().IsActive()) {
        element->object().SetActive(true);
        return element;
      }
    }
    return nullptr;
  }
  /// A free copy, or a new one when the pool may grow. Throws when it may not.
  T& GetFreeElement() {
    if (const Ref<T> element = HasFreeElement()) return *element;
    if (autoExpand) return CreateObject(true);
    throw std::runtime_error(fmt::format("Нету свободных элементов в пуле, тип {}", ServiceLocator::ShortName<T>()));
  }

 private:
  Template prefab_;
  Ref<Object> container_;
  std::vector<Ref<T>> pool_;
};

}  // namespace tumble::wizard_arena
