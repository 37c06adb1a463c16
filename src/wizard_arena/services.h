#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "platform/core/current.h"
#include "platform/core/event.h"
#include "platform/core/ordered_map.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

// How the arena's pieces find one another: a registry of services that each scene's bootstrap fills, and events that
// outlive the scene.
namespace tumble::wizard_arena {

class AbilitiesInfo;

/// Marks the arena's own services. The registry also holds the lobby's walker, which is the course's.
class IService {
 public:
  virtual ~IService() = default;
};

/// The arena's services, each under the short name of the type that it was registered as. Each scene's bootstrap
/// starts a fresh one.
class ServiceLocator {
 public:
  static constexpr std::string_view kName = "ServiceLocator";

  /// The registry in use. Throws before the first `Initialize`.
  static ServiceLocator& Current();
  /// A new, empty registry in place of the last.
  static void Initialize();

  /// Keeps the first of two under one name, and logs the second. An empty one is kept as it is.
  template <std::derived_from<Component> T>
  void Register(T* service) {
    Store(ShortName<T>(), service ? Ref<Component>(*service) : Ref<Component>());
  }
  /// Logs and throws for a name that was never registered; empty for one registered empty or gone since.
  template <std::derived_from<Component> T>
  Ref<T> Get() const {
    const Ref<Component>& stored = Find(ShortName<T>());
    T* service = dynamic_cast<T*>(stored.Get());
    return service ? Ref<T>(*service) : Ref<T>();
  }

  /// The type's name without its namespaces.
  template <class T>
  static std::string ShortName() {
    return ClassName(typeid(T));
  }

 private:
  void Store(std::string key, Ref<Component> service);
  const Ref<Component>& Find(const std::string& key) const;

  OrderedMap<std::string, Ref<Component>> services_;
};

/// The arena's events and the count of living enemies. They last across scene changes, so components subscribe while
/// enabled and unsubscribe when disabled.
class GlobalEventManager {
 public:
  static inline PerGame<Event<>> OnEnemyKilled;
  static inline PerGame<Event<const AbilitiesInfo&>> OnLevelUpdated;
  static inline PerGame<Event<int>> OnPlayerAttacked;
  static inline PerGame<Event<>> OnPlayerPickped;
  static inline PerGame<Event<>> OnUpdatedLevel;
  /// Enemies alive, as the spawners count them.
  static inline PerGame<int> countEnemy;

  static void SendEnemyKilled() { OnEnemyKilled->Raise(); }
  static void SendLevelUpdated(const AbilitiesInfo& ability) { OnLevelUpdated->Raise(ability); }
  static void SendPlayerAttacked(int damage) { OnPlayerAttacked->Raise(damage); }
  static void SendPlayerPickped() { OnPlayerPickped->Raise(); }
  static void SendUpdateLevel() { OnUpdatedLevel->Raise(); }
  static void SendEnemyUpdate(int pluscount) { *countEnemy += pluscount; }
};

}  // namespace tumble::wizard_arena
