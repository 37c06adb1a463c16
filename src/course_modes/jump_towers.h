#pragma once

#include <vector>

#include "platform/scene/object.h"
#include "platform/scene/routine.h"

namespace tumble {
class Canvas;
class CharacterMotor;
class Collider;
class Label;
class Rect;
}  // namespace tumble
namespace tumble::course {
class BotConntrollerMovingToPoints;
class MyCharacterController;
}  // namespace tumble::course

namespace tumble::course_modes {

/// The jump towers: every jump from firm ground earns a point, and each point makes the next jump higher for good.
/// Three towers stand in turn; a reward for reaching a top takes the points away and opens the next. The points and
/// the open towers are kept in the store.
class PlusToJumpManager : public Component {
 public:
  static constexpr int kTowers = 3;
  /// A day of jumping gives fewer; a stored count beyond it reads as this many.
  static constexpr int kMostJumpPoints = 100'000;

  Ref<course::MyCharacterController> characterController;  ///< Its `JumpSpeed` belongs to this manager.
  Ref<CharacterMotor> motor;
  Ref<Object> startPosition;                           ///< Where a reward sends the player back.
  std::vector<Ref<Collider>> tower2BlockingColliders;  ///< Their objects go off when the tower opens.
  std::vector<Ref<Collider>> tower3BlockingColliders;
  int currentActiveTower = 1;  ///< 1 to 3.
  int jumpPoints = 0;
  float jumpSpeedIncrement = 0.1f;  ///< Metres a second a point, on top of 1.

  // The "+1" that flies from somewhere on the screen into the counter.
  Ref<Canvas> canvas;
  Template markerTemplate;  ///< Its root needs a `Rect`.
  Ref<Rect> moneyPurpuse;   ///< Where markers fly to.
  Ref<Label> jumpPointsCounter;
  float safeZonePercent = 0.2f;  ///< Of the width and of the height, on each side, where no marker appears; 0 to 0.5.
  float animationDuration = 1;   ///< Seconds of a marker's flight.

  /// The controller calls it at every take-off; only a jump from stable ground counts.
  void TryAddJumpPoint();
  void AddJumpPoint();
  /// The reward for a top: no points, back to the start, and the next tower open.
  void ResetToStart();
  void OpenTower2() { OpenTower(2); }
  void OpenTower3() { OpenTower(3); }
  void LoadProgress();
  void SaveProgress() const;
  void UpdateJumpPointsCounter();
  /// Clamped to 1..3.
  void SetCurrentTower(int tower);
  int GetCurrentActiveTower() const { return currentActiveTower; }

  /// A booster's factor on the jump speed, 1 when it is off. Factors of several boosters multiply, and none of them
  /// changes what the points are worth.
  void SetJumpMultiplier(const Component& booster, float multiplier);
  /// Of the points alone, before any booster.
  float PlainJumpSpeed() const { return 1 + jumpSpeedIncrement * static_cast<float>(jumpPoints); }

 private:
  struct Multiplier {
    const Component* booster;  ///< Only compared, never followed.
    float factor;
  };

  void OnStart() override;

  void OpenTower(int tower);
  void ApplyJumpSpeed();
  void LaunchMarker();
  Routine FlyMarker(Ref<Object> marker);

  std::vector<Multiplier> multipliers_;
};

/// On a bot: keeps its first roaming points on the top of the tower that is open now.
class PlusToJumpBotExtension : public Component {
 public:
  Ref<course::BotConntrollerMovingToPoints> botController;  ///< The one on its object when empty.
  Ref<PlusToJumpManager> manager;                           ///< The scene's when empty.
  Ref<Object> tower1Target, tower2Target, tower3Target;     ///< The tops.
  Ref<Object> startPosition;                                ///< Only its presence counts.
  int pointsToUpdate = 1;                                   ///< 0 to 10; how many of its points go on the top.
  Ref<Object> currentTowerTarget;
  int lastActiveTower = 1;

  void UpdateTowerTarget();
  /// Aims it at the open top again; it stays where it is.
  void ResetBotToStart();

 private:
  void OnStart() override;
  void OnFrame() override;
};

/// A volume on a top that sends the bots arriving there off again.
class PlusToJumpBotTrigger : public Component {
 public:
  std::string botTag = "Bot";

 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace tumble::course_modes
