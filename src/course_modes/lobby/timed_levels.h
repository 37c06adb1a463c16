#pragma once

#include <vector>

#include "course/trigger_props.h"
#include "platform/core/event.h"

// A lobby of two waiting areas, from which the player is sent into three timed levels in random order. Running out of
// time, or moving while the watching doll looks, sends the player back to the first area.
namespace tumble {
class AudioSource;
class CharacterMotor;
class Label;
}  // namespace tumble
namespace tumble::course {
class ExampleCharacterController;
}

namespace tumble::course_modes {

class playerCheck;

/// The run: the lobby's two countdowns, the levels' countdown, the switches between areas and the bonus after a win.
/// Only the current area is shown.
class GameManager : public Component {
 public:
  static constexpr int kLobbyAreas = 2;
  static constexpr int kLevels = 3;
  /// Without either preference the manager leaves the player where the scene put it.
  static constexpr const char* kPlaneRecordKey = "SaveData";
  static constexpr const char* kFirstLaunchKey = "FirstLaunchDone";

  std::vector<Ref<Object>> levels;          ///< The two lobby areas, then the levels.
  std::vector<Ref<Object>> teleportPoints;  ///< One for each area, where the player is put.
  Ref<Object> player;
  Ref<CharacterMotor> kcm;  ///< The player's.
  Ref<Object> TimerUI;
  Ref<Label> timerText;   ///< Whole seconds, rounded up.
  Ref<Object> loadingUI;  ///< Shown around every switch.
  Ref<Object> bonusLevel;
  Ref<Object> UI_Reward_GetMore_Money;  ///< Optional; shown with the bonus.
  Ref<Object> BoxColliderActivator;     ///< Optional; the start pad, shown whenever the run begins anew.
  Ref<Object> timeUpUI;                 ///< Optional; shown when a level's countdown runs out, to say why.

  float bonusLevelDuration = 5;   ///< Seconds.
  float loadingDuration = 1;      ///< Seconds.
  float lobbyTimerDuration = 15;  ///< Seconds in each lobby area.
  float levelTimerDuration = 90;  ///< Seconds.

  int currentLevelIndex = 0;  ///< The area shown now.
  bool isTimerRunning = false;
  float timeRemaining1 = 0;                ///< Seconds, of the lobby countdown.
  float timeRemaining = 0;                 ///< Seconds, of the level countdown.
  std::vector<int> availableLevelIndices;  ///< The levels not yet won in this run.
  Ref<playerCheck> _playerCheck;           ///< Optional.

  /// Starts the lobby countdown afresh.
  void ActivateTimer();
  void SwitchLevel(int newLevelIndex);
  /// The lobby countdown's length, in seconds, from now on; a running lobby countdown restarts with it.
  void ChangeTimerValue(int newValue);
  /// A level is won: the bonus, then the next level not yet won.
  void OnLoadNewLevel();
  /// The run is lost, or over: back to the first lobby area.
  void OnLevelComplete();

 private:
  void OnStart() override;
  bool IsSetUp() const;

  Routine LoadFirstArea();
  Routine CountDownLobby();
  Routine CountDownLevel();
  Routine SwitchTo(int area);
  Routine ReturnToLobby();
  Routine ShowBonus();

  /// Counts one of the remaining times down to 0, a frame at a time, showing it.
  Routine CountDown(float GameManager::*remaining);
  void ResetTimer();
  void StartLevel(int area);
  void NextLevel();
  void ShowOnly(int area);
  static void Show(Ref<Object> object, bool shown);

  RoutineHandle lobbyTimer_;
};

/// The doll rule and the tip-over, on the player: moving while the doll looks knocks the player over.
class playerCheck : public Component {
 public:
  static constexpr float kMoveCountsAfter = 2;  ///< Seconds of input before a move can be seen.
  static constexpr float kReviveWait = 10;      ///< Seconds that the revive panel waits for an answer.

  Ref<CharacterMotor> kcm;
  Ref<course::ExampleCharacterController> controller;
  float fallDuration = 2;             ///< Seconds to tip over.
  float returnDuration = 2;           ///< Seconds to stand up.
  Quat startRotation;                 ///< Before the fall, and again after the stand-up.
  Ref<AudioSource> AudioSourceDeath;  ///< Optional.
  Ref<AudioSource> PlayerMoveAudio;   ///< The footsteps: the player counts as moving only while they play.

  bool IsKuklaSee = false;  ///< The doll is looking; the doll sets it.
  bool IsPlayerMove = false;
  bool inGame = false;  ///< A doll level is under way; the doll sets it.
  bool isKilled = false;

  Ref<GameManager> gameManager;
  Ref<Object> KuklaUI;   ///< Optional; the doll's display, hidden while the player is down.
  Ref<Object> RewardUi;  ///< The revive panel, whose buttons call `Reborn` and `Lose`.

  void DeathAnim();
  void Fall();
  /// Up again, in the same level.
  void Reborn();
  /// Gives the run up.
  void Lose();
  void ReturnToInitialState();

 private:
  void OnStart() override;
  void OnPhysicsStep() override;
  bool HasMoveInput() const;

  Routine Probe();
  Routine TipOver();
  Routine StandUp();

  RoutineHandle standUp_;
};

/// Raises `shown` whenever its area is shown, for whatever has to be tidied on the way in.
class AreaShown : public Component {
 public:
  Event<> shown;

 private:
  void OnEnable() override { shown.Raise(); }
};

/// A zone that shortens the lobby's countdown.
class MakeFastTimerReward : public course::PlayerTrigger {
 public:
  Ref<GameManager> _gameManager;
  int NewValueTimer = 3;  ///< Seconds.

 private:
  void OnPlayerEnter() override;
};

/// A level's finish.
class RewardWinLevel : public course::PlayerTrigger {
 public:
  Ref<GameManager> _gameManager;

 private:
  void OnPlayerEnter() override;
};

}  // namespace tumble::course_modes
