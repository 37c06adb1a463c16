#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace tumble::course_modes {

/// Puts a few random props on a few random points.
class ObjectSpawner : public Component {
 public:
  bool spawnOnEnable = true;
  bool clearOnEnable = true;
  bool clearOnDisable = true;

  std::vector<Template> templates;
  std::vector<Ref<Object>> spawnPoints;  ///< When empty, the children of `spawnPointsParent`.
  Ref<Object> spawnPointsParent;         ///< When empty, its own object.
  Ref<Object> objectsParent;             ///< When empty, `spawnPointsParent`.

  int maxObjectsToSpawn = 5;
  float noSpawnChance = 50;  ///< Percent.
  bool useRandomRotation = false;
  bool useRandomScale = false;
  Vec2 scaleRange{0.8f, 1.2f};

  void SpawnRandomObjects();
  void ClearSpawnedObjects();
  void RefreshSpawnPoints();
  /// Ignores a point that is missing or listed already.
  void AddSpawnPoint(Ref<Object> point);
  void RemoveSpawnPoint(Ref<Object> point) { std::erase(spawnPoints, point); }
  /// Likewise. Templates are told apart by name.
  void AddTemplate(Template prop);
  void RemoveTemplate(std::string_view name);

  int SpawnedObjectsCount() const { return static_cast<int>(spawnedObjects_.size()); }
  int AvailableSpawnPoints() const { return static_cast<int>(spawnPoints.size()); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void SpawnAt(const Transform& point);

  std::vector<Ref<Object>> spawnedObjects_;
};

}  // namespace tumble::course_modes
