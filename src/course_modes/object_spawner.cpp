/*
 * Fills random free points with random props when enabled and removes them again on the enable or
 * disable that asks for it. OnCreate settles the parents, the scale range and the points first.
 * spawnedObjects_ holds what was made here, both for clearing and to tell props from points.
 */
#include "course_modes/object_spawner.h"

#include "platform/core/random.h"
#include "platform/scene/scene.h"

namespace tumble::course_modes {

void ObjectSpawner::OnCreate() {
  constexpr float kSmallestScale = 0.01f;
  // Order matters: x is raised to 0.01 first, then y to at least x, so {0, -1} becomes {0.01,
  // 0.01}.
  scaleRange.x = std::max(scaleRange.x, kSmallestScale);
  scaleRange.y = std::max(scaleRange.y, scaleRange.x);
  if (!spawnPointsParent) spawnPointsParent = object();
  // Falls back on the parent settled one line above.
  if (!objectsParent) objectsParent = spawnPointsParent;
  if (spawnPoints.empty()) RefreshSpawnPoints();
}

void ObjectSpawner::OnEnable() {
  if (!spawnOnEnable) return;
  if (clearOnEnable) ClearSpawnedObjects();
  SpawnRandomObjects();
}

void ObjectSpawner::OnDisable() {
  if (clearOnDisable) ClearSpawnedObjects();
}

void ObjectSpawner::SpawnRandomObjects() {
  std::vector<Ref<Object>> free = spawnPoints;
  std::erase_if(free, [](const Ref<Object>& point) { return !point; });
  const int limit = std::min(maxObjectsToSpawn, static_cast<int>(free.size()));
  // The roll is 0 to 99, so a noSpawnChance of 50 skips on 0 to 49, and 100 always skips.
  if (limit <= 0 || templates.empty() || static_cast<float>(Random::Int(0, 100)) < noSpawnChance) return;

  // The upper bound is exclusive: with a limit of 5 this gives 1 to 5 props.
  for (int left = Random::Int(1, limit + 1); left > 0; --left) {
    const auto point = free.begin() + Random::Int(0, static_cast<int>(free.size()));
    SpawnAt((*point)->transform());
    // A used point leaves the local copy, so two props of one round never share it.
    free.erase(point);
  }
}

void ObjectSpawner::SpawnAt(const Transform& point) {
  const Template& prop = Random::Pick(templates);
  if (!prop) return;
  const Quat rotation = useRandomRotation ? Euler({Random::Range(0, 360), Random::Range(0, 360), Random::Range(0, 360)})
                                          : point.rotation();
  Object& spawned = Spawn(prop, {.parent = objectsParent, .position = point.position(), .rotation = rotation});
  if (useRandomScale) spawned.transform().SetLocalScale(Vec3(Random::Range(scaleRange.x, scaleRange.y)));
  spawnedObjects_.push_back(spawned);
}

void ObjectSpawner::ClearSpawnedObjects() {
  // The list is emptied before anything is destroyed, so it never holds props that are half
  // cleared.
  for (const auto& spawned : std::exchange(spawnedObjects_, {})) {
    if (spawned) spawned->DestroyNow();
  }
}

void ObjectSpawner::RefreshSpawnPoints() {
  spawnPoints.clear();
  for (Object* child : spawnPointsParent->children()) {
    // By default props are children of the same parent as the points, and would be taken for
    // points without this check.
    if (std::ranges::count(spawnedObjects_, Ref(*child)) == 0) spawnPoints.push_back(*child);
  }
}

void ObjectSpawner::AddSpawnPoint(Ref<Object> point) {
  if (point && std::ranges::count(spawnPoints, point) == 0) spawnPoints.push_back(point);
}

void ObjectSpawner::AddTemplate(Template prop) {
  if (prop && std::ranges::count(templates, prop.name, &Template::name) == 0) templates.push_back(std::move(prop));
}

void ObjectSpawner::RemoveTemplate(std::string_view name) {
  std::erase_if(templates, [name](const Template& prop) { return prop.name == name; });
}

}  // namespace tumble::course_modes
