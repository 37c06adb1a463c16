#pragma once

#include "course/glass_bridge.h"
#include "platform/scene/object.h"

namespace tumble {
class AudioClip;
class CharacterMotor;
class Image;
class Slider;
}  // namespace tumble

namespace tumble::shell {
class MoneyManager;
class SoundManager;
}  // namespace tumble::shell
namespace tumble::course_modes {
class SlapHandManager;
}
namespace tumble::collect_steal {
class HoldManager;
}

namespace tumble::course {

class CheckPoints_Manager;
class KoverController;
class MyCharacterController;
class PlayerCubeController;
class PlayerProgressionTracker;

/// The course player's health, death, ways back into play, and pay at the finish. It sits on the player's root.
class PlayerCheck : public Component {
 public:
  float maxHealth = 100;
  float healthRegenRate = 5;  ///< A second.
  float regenDelay = 3;       ///< Seconds after the last damage.
  float thresholdY = -5;      ///< Below it the player has fallen out of the world, which does not kill.

  float fallDuration = 2;    ///< Seconds that the body flies after a death,
  float fallRadius = 5;      ///< this many metres away
  float peakHeight = 5;      ///< and this high.
  float returnDuration = 2;  ///< Seconds that a respawn turns the player from `startRotation` to `initialRotation`.
  Quat startRotation;
  Quat initialRotation;

  int MoneyFinish = 1000;
  int MoneyFinishx2 = 2000;
  int Rew_Money = 5000;

  bool BaseVelocity = false;    ///< A fast fall offers `PanelMenu`.
  bool isVerticalGame = false;  ///< Respawns use the saved checkpoint, not the current one.
  bool Kover = false;           ///< The current checkpoint follows the carpet.
  bool IsPlusJump = false;      ///< Falling out returns to the start without asking.
  bool IsSlapTower = false;     ///< The standard hand comes back with every respawn.
  bool CalmarGame = false;      ///< The course is a glass bridge, served by the operations below.

  Ref<CharacterMotor> kcm;
  Ref<MyCharacterController> controller;
  Ref<course::CheckPoints_Manager> checkPointsManager;
  Ref<shell::MoneyManager> MoneyManager;
  Ref<Object> MeshPlayer;
  Ref<Object> StartPoint;  ///< Where a finished player goes.
  Ref<Object> UiReturn;    ///< Offers the ways back.

  // Optional.
  Ref<course::PlayerCubeController> PlayerCubeController;  ///< A climber takes no damage.
  Ref<course::KoverController> KoverController;            ///< Nor does a flier.
  Ref<course_modes::SlapHandManager> slapHandManager;
  /// The collect-and-steal modes' hands, taken from the player's own object at start. What they carry is lost on
  /// the way back to the start and at a death.
  Ref<collect_steal::HoldManager> holdManager;
  Ref<Object> PanelMenu;
  Ref<Object> CloseUI;                                     ///< The finish's panel,
  Ref<Object> Rew_CloseUI;                                 ///< and the bonus finish's.
  Ref<PlayerProgressionTracker> playerProgressionTracker;  ///< On a course that pays by the metre.
  Ref<Slider> healthSlider;
  Ref<Image> damageOverlay;
  float overlayFadeDuration = 0.5f;  ///< Seconds, in and out together.
  float maxOverlayAlpha = 0.5f;
  Ref<shell::SoundManager> SoundManager;
  Ref<AudioClip> damageSound;
  Ref<AudioClip> AudioClipDeath;

  // The glass bridge.
  Ref<Object> PlitkiParentGM;  ///< The parent of all rows.
  Ref<Object> StartPlatform;  ///< A real tile before the first row, so that standing on it means not yet on the bridge.
  Ref<Object> Startpoint;     ///< Where a return goes before any real tile.
  Ref<Object> ui;             ///< The panel of a fall from the bridge.
  Ref<Object> PlatGM;         ///< The last real tile underfoot; written by the tiles.

  float currentHealth() const { return currentHealth_; }
  bool isDead() const { return isDead_; }
  bool IsRespawning() const { return respawn_.IsRunning(); }

  /// The one way to hurt the player.
  void DeathAnim(int damage);

  void ActivatePlayerToLast() { Choose(Road::Last); }
  void ActivatePlayerToNext() { Choose(Road::Next); }
  void ActivatePlayerToStart() { Choose(Road::Start); }
  /// Leaves the panels up until it is done.
  void ReturnToInitialState() { Respawn(Road::Last); }
  void MoveToCheck();
  /// Starts one more watch for falls.
  void CheckPositionFun() { StartRoutine(WatchForFalls()); }

  // A finish pays once: these are ignored during the return that follows it.
  void FinishLevel() { Finish(CloseUI, MoneyFinish); }
  void FinishLevelx2() { Finish(CloseUI, MoneyFinishx2); }
  void RewardToStart() { Finish(Rew_CloseUI, Rew_Money); }
  /// Pay what the metres have earned, once or twice over.
  void FinishLevelPlaka() { FinishByDistance(1); }
  void FinishLevelx2Plaka() { FinishByDistance(2); }
  void GoStartPoint();

  const std::vector<Ref<Plat>>& Plitki_Mas() const { return bridge_.rows(); }
  /// Back onto the last real tile.
  void MoveToActualPlitka();
  /// Breaks the fake tiles of the next three rows.
  void DestroyNewForPlitas();
  void DelActual(int row);

 private:
  enum class Road { Last, Next, Start, StartPoint };

  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;

  bool IsFlying() const;
  void SetHealth(float health);
  void Die();
  void Finish(Ref<Object> panel, int coins);
  void FinishByDistance(int times);
  /// Hides the panel; false while a paid player is already on the way back.
  bool BeginFinish(Ref<Object> panel);
  void Choose(Road road);
  void Respawn(Road road);
  void Move(Road road);
  void RestoreMesh();
  void PutHandAway();
  void GiveHandBack();
  Routine Flash();
  Routine FlyAway();
  Routine TurnAndReturn(Road road);
  Routine WatchForFalls();

  float currentHealth_ = 0;
  float lastDamageTime_ = 0;
  float nextOfferTime_ = 0;
  float watchFrom_ = 0;
  bool isDead_ = false;
  Vec3 meshRestPosition_;
  Road road_ = Road::Last;
  RoutineHandle flash_;
  RoutineHandle deathFall_;
  RoutineHandle respawn_;
  RoutineHandle watch_;
  BridgeRows bridge_;
};

}  // namespace tumble::course
