/*
 * Moves waves in a straight line between two zone objects and decides when they set out. The
 * manager runs a timer routine for each kind; a launch copies a template, gives the copy its
 * course through `Initialize` and lists it in `activeWaves`. From there the wave moves itself
 * frame by frame, and on arrival it reports to the manager before destroying its object. With
 * `waitForFirstSuperSlowWave` on, the report of the first SuperSlow wave is what starts the Hard
 * and Epic timers.
 */
#include "collect_steal/waves/waves.h"

#include "collect_steal/scene_singleton.h"
#include "course/kill_zones.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"

namespace tumble::collect_steal {
namespace {

// Indexed by the value of `WaveType`, so the order must match the enum.
constexpr std::array<const char*, kWaveTypeCount> kWaveNames{"SuperSlow", "Medium", "Hard", "Epic"};

const char* NameOf(WaveType type) { return kWaveNames[static_cast<int>(type)]; }
bool IsFast(WaveType type) { return type == WaveType::Hard || type == WaveType::Epic; }

}  // namespace

void Wave::OnCreate() {
  if (const auto collider = object().Get<Collider>()) collider->SetTrigger(true);
  if (!audioSource) audioSource = object().Get<AudioSource>();
  if (audioSource) {
    audioSource->positional = true;
    audioSource->nearDistance = minDistance;
    audioSource->farDistance = maxDistance;
    audioSource->loops = true;
    audioSource->playsWhenEnabled = false;
    audioSource->volume = maxVolume;
  }
  // A template need not carry a `kill` of its own: one already there or assigned is kept,
  // otherwise one is added.
  if (!killComponent) killComponent = object().Get<course::kill>();
  if (!killComponent) killComponent = object().Add<course::kill>();
}

// The ends are read once here, so zones that move later do not bend the course of a wave under
// way. Without both zones `isMoving` is left alone, and a fresh wave stays where it is.
void Wave::Initialize(Ref<Object> start, Ref<Object> end, float waveSpeed) {
  zoneStart = start;
  zoneEnd = end;
  speed = waveSpeed;
  if (!zoneStart || !zoneEnd) {
    Log::Error("[Wave] Zone Start or Zone End is null for {} wave!", NameOf(waveType));
    return;
  }
  startPosition = zoneStart->transform().position();
  endPosition = zoneEnd->transform().position();
  transform().SetPosition(startPosition);
  journeyLength = Distance(startPosition, endPosition);
  startTime = Time::Now();
  isMoving = true;
  if (audioSource && waveSound) {
    audioSource->clip = waveSound;
    audioSource->Play();
  }
}

// The place follows from the time since launch, not from steps added up, so the frame rate does
// not change the speed. Over 100 metres at 5 metres a second, t is 0.4 after 8 seconds and 1 after
// 20.
void Wave::OnFrame() {
  if (!isMoving || !zoneStart || !zoneEnd) return;
  // Lines that coincide make a journey of nothing: the wave has arrived as soon as it sets out.
  const float t = journeyLength > 0 ? (Time::Now() - startTime) * speed / journeyLength : 1;
  // Clamped because the last frame usually overshoots; the wave ends exactly on the end line
  // before `ReachEnd` runs.
  transform().SetPosition(Lerp(startPosition, endPosition, Clamp01(t)));
  if (t >= 1) ReachEnd();
}

void Wave::ReachEnd() {
  isMoving = false;
  if (audioSource && audioSource->IsPlaying()) audioSource->Stop();
  // The manager compares addresses and reads the wave's type, so it is told before the object is
  // destroyed.
  if (const auto manager = WaveSpawnManager::Instance) manager->OnWaveReachedEnd(*this);
  object().Destroy();
}

// Covers a wave destroyed on its way, as by `DestroyAllWaves`, which does not pass through
// `ReachEnd`.
void Wave::OnDestroy() {
  if (audioSource && audioSource->IsPlaying()) audioSource->Stop();
}

void WaveSpawnManager::OnCreate() { ClaimInstance(*this, Instance); }

void WaveSpawnManager::OnStart() {
  // First, because `Validate` dereferences the pointers set here.
  BuildTables();
  Validate();
  if (enableSpawning) StartAllSpawning();
}

void WaveSpawnManager::OnDestroy() { StopAllSpawning(); }

// All three tables are in the order of `WaveType`. The templates are held by address, so a later
// assignment is seen, but intervals and speeds are copies and change only when the tables are
// built again.
void WaveSpawnManager::BuildTables() {
  wavePrefabs = {&waveSuperSlowPrefab, &waveMediumPrefab, &waveHardPrefab, &waveEpicPrefab};
  spawnIntervalRanges = {spawnIntervalSuperSlow, spawnIntervalMedium, spawnIntervalHard, spawnIntervalEpic};
  waveSpeeds = {speedSuperSlow, speedMedium, speedHard, speedEpic};
}

// Only reports. Nothing is corrected or switched off, and a range with a negative end is not
// checked for its order as well.
void WaveSpawnManager::Validate() const {
  for (int type = 0; type < kWaveTypeCount; ++type) {
    if (!*wavePrefabs[type]) Log::Warning("[WaveSpawnManager] Prefab for {} wave is not assigned!", kWaveNames[type]);
  }
  if (!zoneStart) Log::Error("[WaveSpawnManager] Zone Start is not assigned!");
  if (!zoneEnd) Log::Error("[WaveSpawnManager] Zone End is not assigned!");
  for (int type = 0; type < kWaveTypeCount; ++type) {
    const Vec2 range = spawnIntervalRanges[type];
    if (range.x < 0 || range.y < 0) {
      Log::Warning("[WaveSpawnManager] Invalid spawn interval range for {}: values cannot be negative!",
                   kWaveNames[type]);
    } else if (range.y < range.x) {
      Log::Warning("[WaveSpawnManager] Invalid spawn interval range for {}: min ({}) is greater than max ({})!",
                   kWaveNames[type], range.x, range.y);
    }
  }
}

void WaveSpawnManager::StartAllSpawning() {
  if (!enableSpawning) return;
  // A null first entry means the tables are not built yet, as when this is called before
  // `OnStart`.
  if (!wavePrefabs[0]) BuildTables();
  StartSpawning(WaveType::SuperSlow);
  StartSpawning(WaveType::Medium);
  // The loops wait a full interval before their first launch, so these two give the field
  // something at once.
  SpawnWave(WaveType::SuperSlow);
  SpawnWave(WaveType::Medium);
  if (!waitForFirstSuperSlowWave) {
    StartSpawning(WaveType::Hard);
    StartSpawning(WaveType::Epic);
  }
  if (enableLogging) {
    Log::Info("[WaveSpawnManager] All wave spawning started");
    Log::Info("[WaveSpawnManager] First SuperSlow and Medium waves spawned immediately");
    if (waitForFirstSuperSlowWave) {
      Log::Info(
          "[WaveSpawnManager] Tutorial mode: Hard and Epic waves will spawn after first SuperSlow wave reaches end");
    }
  }
}

// Stops the timers only; waves already on the field travel on.
void WaveSpawnManager::StopAllSpawning() {
  for (RoutineHandle& loop : loops_) loop.Stop(), loop = {};
  if (enableLogging) Log::Info("[WaveSpawnManager] All wave spawning stopped");
}

void WaveSpawnManager::StartSpawning(WaveType type) {
  RoutineHandle& loop = loops_[static_cast<int>(type)];
  // Ends an earlier loop of this kind, so that it never runs on two timers.
  loop.Stop();
  loop = StartRoutine(LaunchLoop(type));
}

void WaveSpawnManager::StopSpawning(WaveType type) {
  RoutineHandle& loop = loops_[static_cast<int>(type)];
  loop.Stop();
  loop = {};
}

bool WaveSpawnManager::HeldBack(WaveType type) const {
  return waitForFirstSuperSlowWave && IsFast(type) && !hasFirstSuperSlowWaveReachedEnd;
}

Routine WaveSpawnManager::LaunchLoop(WaveType type) {
  if (HeldBack(type)) {
    while (!hasFirstSuperSlowWaveReachedEnd) co_await Seconds(0.5f);
    if (enableLogging)
      Log::Info("[WaveSpawnManager] First SuperSlow wave reached end, starting {} wave spawning", NameOf(type));
  }
  // Each round draws a new wait, for Medium between 15 and 25 seconds by default. Switching
  // `enableSpawning` off ends the loop for good, and it takes `StartSpawning` to run it again.
  while (enableSpawning) {
    const Vec2 range = spawnIntervalRanges[static_cast<int>(type)];
    co_await Seconds(Random::Range(range.x, range.y));
    // Asked again because flag and zones may have changed during the wait.
    if (enableSpawning && zoneStart && zoneEnd && !HeldBack(type)) SpawnWave(type);
  }
}

// A direct call launches at once, whatever `enableSpawning` and `HeldBack` say.
void WaveSpawnManager::SpawnWave(WaveType type) {
  if (!wavePrefabs[0]) BuildTables();
  const Template& prefab = *wavePrefabs[static_cast<int>(type)];
  if (!prefab) {
    Log::Warning("[WaveSpawnManager] Cannot spawn {} wave - prefab is null", NameOf(type));
    return;
  }
  if (!zoneStart || !zoneEnd) {
    Log::Error("[WaveSpawnManager] Cannot spawn wave - Zone Start or Zone End is null");
    return;
  }
  Object& copy =
      Spawn(prefab, {.position = zoneStart->transform().position(), .rotation = zoneStart->transform().rotation()});
  Wave& wave = copy.GetOrAdd<Wave>();
  wave.Initialize(zoneStart, zoneEnd, waveSpeeds[static_cast<int>(type)]);
  activeWaves.emplace_back(wave);
  if (enableLogging) Log::Info("[WaveSpawnManager] Spawned {} wave at {}", NameOf(type), Time::Now());
}

void WaveSpawnManager::OnWaveReachedEnd(Wave& wave) {
  const auto listed = std::ranges::find_if(activeWaves, [&](const Ref<Wave>& each) { return each.Get() == &wave; });
  // A wave no longer listed, for instance after `DestroyAllWaves`, is ignored and cannot release
  // the fast kinds.
  if (listed == activeWaves.end()) return;
  activeWaves.erase(listed);
  if (waitForFirstSuperSlowWave && wave.Type() == WaveType::SuperSlow && !hasFirstSuperSlowWaveReachedEnd) {
    hasFirstSuperSlowWaveReachedEnd = true;
    StartSpawning(WaveType::Hard);
    StartSpawning(WaveType::Epic);
    if (enableLogging) {
      Log::Info("[WaveSpawnManager] First SuperSlow wave reached end! Hard and Epic waves are now enabled.");
    }
  }
  if (enableLogging) Log::Info("[WaveSpawnManager] {} wave reached end and was destroyed", NameOf(wave.Type()));
}

std::vector<Ref<Wave>> WaveSpawnManager::GetActiveWaves() {
  // Waves destroyed by other means than arrival are still listed until this drops them. The caller
  // gets a copy of the list.
  std::erase_if(activeWaves, [](const Ref<Wave>& wave) { return !wave || wave->object().IsDoomed(); });
  return activeWaves;
}

// No arrival is reported for these waves, so clearing away the first SuperSlow one keeps Hard and
// Epic waiting.
void WaveSpawnManager::DestroyAllWaves() {
  for (const Ref<Wave>& wave : activeWaves) {
    if (wave) wave->object().Destroy();
  }
  activeWaves.clear();
  if (enableLogging) Log::Info("[WaveSpawnManager] All waves destroyed");
}

}  // namespace tumble::collect_steal
