#pragma once

#include "platform/scene/object.h"

namespace tumble {
class AudioClip;
class AudioSource;
class CharacterMotor;
class Label;
class ParticleEmitter;
class Slider;
}  // namespace tumble

namespace tumble::shell {
class MoneyManager;
class Saves;
class SoundManager;
}  // namespace tumble::shell

namespace tumble::course {

class CheckPoints_Manager;

/// Which checkpoints count: the first alone, the even ones, or all.
enum class CheckpointMode { OneCheckpoint = 0, Half = 1, All = 2 };

/// A trigger whose origin is on the floor.
class CheckPoint : public Component {
 public:
  Ref<CheckPoints_Manager> checkPoints_Manager;
  Ref<AudioSource> sound;  ///< Optional.
  int level = 0;           ///< Its index, which the manager fills in.

 private:
  void OnTriggerEnter(Collider& other) override;
};

/// Knows the current checkpoint, saves and pays for each new best, puts the player on checkpoints, and keeps only the
/// sections around the current one active.
class CheckPoints_Manager : public Component {
 public:
  /// Below this vertical speed, in metres a second, the player has fallen far and is offered a way back.
  static constexpr float kFastFall = -30;

  std::vector<Ref<CheckPoint>> CheckPoints;
  std::vector<Ref<Object>> Level_Platforms;  ///< Section i belongs to checkpoint i.
  int MaxLevelIndex = 0;                     ///< The finish; less than the number of checkpoints.
  int min = 2;                               ///< Sections kept behind the current one,
  int max = 3;                               ///< and ahead of it.
  bool oneCheckpoint = false;                ///< Unless exactly one of these three is set, all count.
  bool half = false;
  bool all = true;

  Ref<CharacterMotor> kcm;  ///< The player's.
  Ref<shell::Saves> saves;
  Ref<shell::MoneyManager> moneyManager;

  // Optional.
  Ref<Object> BotsOnAMap;  ///< Hidden near the start and the finish.
  Ref<Object> checkpointsUI;
  Ref<Label> text_Checkpoints;
  Ref<Slider> progressSlider;
  Ref<Object> PanelMenu;  ///< Offered in a fast fall.
  Ref<shell::SoundManager> SoundManager;
  Ref<AudioClip> CheckPointSound;
  Ref<Object> confettiObject;
  std::vector<Ref<ParticleEmitter>> confettiEffects;  ///< Exactly two.
  float delayBetweenPlays = 0.5f;                     ///< Seconds from their end until they are hidden.

  int level = 0;  ///< The current checkpoint, which may lie behind the saved one.

  /// The nearest checkpoint, measured along those axes that are 1. The first of equals wins.
  int NearestTo(Vec3 point, Vec3 axes = Vec3(1)) const;

  /// The player has touched this checkpoint.
  void Check(int level1);
  /// The player is nearest to this one, falling or flying. Nothing is saved or paid.
  void CheckLevels(int level1, bool iskover);

  void MoveToCurPoint();
  /// To the saved checkpoint.
  void MoveToCurPointFall();
  /// Keeps the player's velocity.
  void MoveToStartPoint();

  /// Never beyond the saved checkpoint.
  void ClickButtonPlus();
  void ClickButtonMinus();
  /// One beyond the saved checkpoint, which is saved only when the player touches it.
  void ClickButtonPlusReward();
  /// The same as `ClickButtonPlusReward`. Placing the player on the saved checkpoint, as a vertical course's falls do,
  /// would give a skip that was paid for nothing.
  void ClickButtonPlusRewardVertical() { ClickButtonPlusReward(); }
  /// Forward by one, even beyond the saved checkpoint.
  void ClickButtonPlusRewardCheck();
  void Rewarded(int id);
  void tp(int level52);
  void SwitchCheckpointMode(CheckpointMode mode);

  void SetZero();
  void Resetsaves_CheckPOints();
  /// Changes nothing in the end: the save writes back what the reset deleted.
  void Sbros();

 private:
  void OnStart() override;

  void Resume();
  /// Within the course, whatever the store holds.
  int Saved() const;
  int Stride() const { return half ? 2 : 1; }
  bool Counts(int index) const { return all || (half && index % 2 == 0); }
  /// The nearest checkpoint at or before `index` that counts.
  int Usable(int index) const;
  void StopOn(int index);
  void PlaceOn(int index);
  void StreamAround(int index);
  void ShowNumber(int index);
  void ShowProgress(int index);
  Routine Celebrate(Vec3 position);

  RoutineHandle celebration_;
};

}  // namespace tumble::course
