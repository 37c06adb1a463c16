#pragma once

#include <string>
#include <vector>

#include "course/trigger_props.h"

namespace tumble {
class AudioSource;
}

namespace tumble::course_modes {

/// A chest that opens for the player and throws loot, which is only for show.
class ChestController : public course::PlayerTrigger {
 public:
  static constexpr float kClosedAngle = -90;

  bool isReusable = false;  ///< It closes five seconds after its last throw.
  float openAngle = -222;   ///< Degrees about the lid's x.
  float openDuration = 1;   ///< Seconds.

  std::vector<Template> loot;  ///< In order, one a throw.
  int lootCount = 5;           ///< Throws at most.
  float scatterRadius = 5;     ///< Metres round the target.
  float scatterAngle = 360;    ///< Degrees.
  float throwSpeed = 10;       ///< Metres a second.

  Ref<Object> lidTransform;
  Ref<Object> targetPoint;  ///< Without one it throws nothing, and never closes.
  Ref<AudioSource> openSound;
  Ref<Object> LootGM, LightGM;  ///< What is seen inside.

  bool isClosed() const { return isClosed_; }
  /// Closes a reusable chest.
  void ResetChest();

 private:
  void OnStart() override;
  /// The routine that would close it stops here.
  void OnDisable() override { ResetChest(); }
  void OnPlayerEnter() override;

  Routine OpenLid();
  Routine ThrowLoot();
  void Throw(const Template& piece);
  Quat LidAt(float angle) const { return Euler(angle, lidAngles_.y, lidAngles_.z); }

  bool isClosed_ = true;
  Vec3 lidAngles_;
  RoutineHandle opening_;
};

/// Stores a number when the player enters.
class TriggerSave : public course::PlayerTrigger {
 public:
  std::string key = "myKey";
  int value = 1;

  void SaveValue();

 private:
  void OnPlayerEnter() override { SaveValue(); }
};

}  // namespace tumble::course_modes
