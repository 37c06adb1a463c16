#pragma once

#include <array>
#include <vector>

#include "platform/scene/object.h"

namespace tumble {
class AudioClip;
class AudioSource;
}  // namespace tumble
namespace tumble::course {
class kill;
}

namespace tumble::collect_steal {

enum class WaveType { SuperSlow, Medium, Hard, Epic };
inline constexpr int kWaveTypeCount = 4;

/// A wave that sweeps once from the start line to the end line, killing what it overtakes, and then goes.
class Wave : public Component {
 public:
  WaveType waveType = WaveType::SuperSlow;  ///< The template's own; the manager does not set it.
  float speed = 5;                          ///< Metres a second, set at launch.
  Ref<Object> zoneStart, zoneEnd;
  Ref<AudioSource> audioSource;  ///< Unset means the one on its object.
  Ref<AudioClip> waveSound;      ///< Looped while it moves.
  float maxVolume = 1;
  float minDistance = 10;  ///< Metres of full volume,
  float maxDistance = 50;  ///< fading evenly to silence here.
  Ref<course::kill> killComponent;

  Vec3 startPosition, endPosition;
  float journeyLength = 0;  ///< Metres.
  float startTime = 0;      ///< Game seconds at launch.
  bool isMoving = false;

  WaveType Type() const { return waveType; }
  void Initialize(Ref<Object> start, Ref<Object> end, float waveSpeed);

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;

  void ReachEnd();
};

/// Launches waves of four kinds on timers of their own. The two fastest wait until the first of the slowest has
/// crossed the whole field, so that a newcomer meets the field gently.
class WaveSpawnManager : public Component {
 public:
  static inline Ref<WaveSpawnManager> Instance;

  Ref<Object> zoneStart, zoneEnd;
  Template waveSuperSlowPrefab, waveMediumPrefab, waveHardPrefab, waveEpicPrefab;
  bool enableSpawning = true;
  bool waitForFirstSuperSlowWave = true;
  Vec2 spawnIntervalSuperSlow{25, 35};  ///< Seconds, least and most.
  Vec2 spawnIntervalMedium{15, 25};
  Vec2 spawnIntervalHard{10, 20};
  Vec2 spawnIntervalEpic{5, 15};
  float speedSuperSlow = 2, speedMedium = 5, speedHard = 10, speedEpic = 20;  ///< Metres a second.
  bool enableLogging = true;

  void StartAllSpawning();
  void StopAllSpawning();
  void StartSpawning(WaveType type);
  void StopSpawning(WaveType type);
  void SpawnWave(WaveType type);
  void OnWaveReachedEnd(Wave& wave);
  std::vector<Ref<Wave>> GetActiveWaves();
  void DestroyAllWaves();
  Ref<Object> GetZoneStart() const { return zoneStart; }
  Ref<Object> GetZoneEnd() const { return zoneEnd; }
  bool IsSpawningEnabled() const { return enableSpawning; }
  bool HasFirstSuperSlowWaveReachedEnd() const { return hasFirstSuperSlowWaveReachedEnd; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  void BuildTables();
  void Validate() const;
  bool HeldBack(WaveType type) const;
  Routine LaunchLoop(WaveType type);

  std::array<const Template*, kWaveTypeCount> wavePrefabs{};
  std::array<Vec2, kWaveTypeCount> spawnIntervalRanges{};
  std::array<float, kWaveTypeCount> waveSpeeds{};
  std::array<RoutineHandle, kWaveTypeCount> loops_;
  std::vector<Ref<Wave>> activeWaves;
  bool hasFirstSuperSlowWaveReachedEnd = false;
};

}  // namespace tumble::collect_steal
