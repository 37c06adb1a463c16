#pragma once

#include <functional>
#include <vector>

#include "course/trigger_props.h"
#include "platform/core/math.h"
#include "platform/scene/object.h"

// Every character of a course carries a hand holder that can show one of three hands on its skin and swing it. A hand
// that touches the player takes its whole health; one that touches a bot sends it flying. The player's own hand pays
// for each bot that it fells.
namespace tumble {
class Animator;
class AudioClip;
class Button;
class Collider;
class Label;
}  // namespace tumble
namespace tumble::shell {
class MoneyManager;
class SoundManager;
}  // namespace tumble::shell

namespace tumble::course_modes {

class SlapHandController;
class BotSlapHandController;

/// The index of a hand in each skin's list, which also sets what a felled bot pays.
enum SlapHandType : int { kStandardHand = 0, kBoughtHand = 1, kClub = 2 };

/// The three hand objects of one skin, by `SlapHandType`. It sits on the skin's object.
class HandsMassive : public Component {
 public:
  std::vector<Ref<Object>> handset{3};
};

/// The hand holder of one character, player or bot, on the character's root.
class SlapHandManager : public Component {
 public:
  bool IsPlayer = false;
  bool IsSlapToer = false;  ///< The slap tower: the standard hand is the player's for good.
  /// The player has no hand to use, and the toggle does nothing. The player starts so outside the slap tower.
  bool DisableOnStart = false;

  Ref<Object> MeshesParent;  ///< Its children are the character's skins, each with a `HandsMassive`.
  Ref<Animator> animator;    ///< Of the active skin.
  int slapLayerIndex = 1;    ///< The animator's layer that holds the swing; weighted 1 only while a hand is on.

  float playerCooldownTime = 1;           ///< Seconds between the player's slaps; choosing a hand sets 15 or 0.
  float handType1Duration = 20;           ///< Seconds of a rented hand or club.
  Vec2 botHandActivationInterval{5, 10};  ///< Seconds between a bot's thoughts of putting its hand away.

  // The player's, all optional.
  Ref<Button> toggleHandButton;  ///< Bound to `ToggleHand` on a phone.
  Ref<Object> UI1, UI2;          ///< The slap controls, shown while a hand is available.
  Ref<Object> HandUIRamka;       ///< The frame round the hand's icon while it is on.
  Ref<Object> TimerUIReward;     ///< The rent's count-down.
  Ref<Label> timerTextReward;
  Ref<Object> TimerUICoolDown;
  Ref<Label> playerCooldownText;

  Ref<shell::SoundManager> soundManager;  ///< Optional, with `audioClip`: the swing.
  Ref<AudioClip> audioClip;

  // Kept by the holder.
  std::vector<Ref<Object>> Meshes;
  std::vector<Ref<HandsMassive>> HandsArrays;
  int curBotIndex = 0;  ///< The first active skin.
  int curHandIndex = kStandardHand;
  bool isHandEnabled = false;  ///< A hand is shown and armed.
  Ref<SlapHandController> playerHandController;
  Ref<BotSlapHandController> botHandController;

  /// Shows that hand on the active skin. It neither arms nor disarms.
  void SwichHand(int index);
  void EnableHand();
  void DisableHand();
  void ToggleHand();
  void ActivateHandType1Temporarily();
  void ActivateHandType2Temporarily();
  /// Its ids are not the wallet's: 11 rents the club, 3 the hand.
  void Rewarded(int id);

  void StartPlayerCooldown();
  void ResetPlayerCooldown();
  bool IsPlayerOnCooldown() const { return isPlayerOnCooldown_; }
  float playerElapsed() const { return playerElapsed_; }

  /// Finds the active skin's animator again, and gives it to the bot's hand.
  void SetAnimation();
  void PlaySound();

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDestroy() override;

  int FirstActiveSkin() const;
  /// Calls `visit` with every hand object of every shown skin that is shown.
  void ForEachShownHand(const std::function<void(Object&)>& visit) const;
  void SetSlapLayerWeight(float weight);
  void SetSlapButtonInteractable(bool interactable);
  void SetUiShown(bool shown);
  void Rent(int type);
  void EndRent();
  void StopCoolDown();
  Routine CountRent();
  Routine CountCoolDown();
  Routine PutHandAway();

  RoutineHandle rent_;
  RoutineHandle cooldown_;
  RoutineHandle handOff_;
  float rentLeft_ = 0;  ///< Seconds; above 0 only while a rent runs.
  int rentType_ = kBoughtHand;
  bool isPlayerOnCooldown_ = false;
  float playerElapsed_ = 0;
  bool started_ = false;
};

/// The swing of the player's hand. It sits on each of the player's hand objects.
class SlapHandController : public Component {
 public:
  float slapDuration = 0.6f;    ///< Seconds.
  float backswingDelay = 0.2f;  ///< Seconds held at the back-swing, on top of `slapDuration`.
  std::string slapTrigger = "SlapTrigger";

  Ref<SlapHandManager> slapHandManager;  ///< Required.
  std::vector<Ref<Collider>> slapColliders;
  Ref<Button> slapButton;
  Ref<shell::SoundManager> SoundManager;  ///< Optional, with `SlapSound`.
  Ref<AudioClip> SlapSound;

  bool isSlapping() const { return isSlapping_; }
  /// Whether its hit volumes are live.
  bool IsReaching() const;

  void TrySlap();
  /// A hit through a relay, which pays for a felled bot.
  void CheckTrigger(Collider& other);
  void SetSlapButtonInteractable(bool interactable);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnTriggerEnter(Collider& other) override;

  bool IsChosen() const;
  void SetCollidersEnabled(bool enabled);
  Routine Swing();
  Routine CloseAfterFollowThrough();

  Ref<Animator> playerAnimator;
  Ref<shell::MoneyManager> moneyManager;
  RoutineHandle swing_;
  bool isSlapping_ = false;
};

/// The swing of a bot's hand, which the bot's reactions drive. It sits on each of a bot's hand objects.
class BotSlapHandController : public Component {
 public:
  static constexpr float AUTO_SLAP_INTERVAL = 5;  ///< Seconds, in the test mode.

  float slapDuration = 0.6f;
  float backswingDelay = 0.2f;
  float cooldownTime = 1;  ///< Seconds after a swing.
  std::string slapTrigger = "SlapTrigger";
  std::vector<Ref<Collider>> slapColliders;
  Ref<Animator> botAnimator;  ///< Empty: the owner's.
  int slapLayerIndex = -1;    ///< Found in `botAnimator`.
  bool test = false;          ///< On from the start, and swinging every few seconds.

  Ref<tumble::course_modes::SlapHandManager> SlapHandManager;  ///< Found two levels above the animator.
  Ref<shell::SoundManager> SoundManager;                       ///< Optional, with `SlapSound`.
  Ref<AudioClip> SlapSound;

  bool isSlapping = false;
  bool isOnCooldown = false;

  void EnableSlapHand();
  void DisableSlapHand();
  void BotSlap();
  void AutoSlap();
  bool IsSlapAnimationPlaying() const;
  bool IsSwinging() const { return swing_.IsRunning(); }
  void CheckBotTrigger(Collider& other);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

  void SetCollidersEnabled(bool enabled);
  void SetSlapLayerWeight(float weight);
  Routine Swing();

  RoutineHandle swing_;
};

/// Forwards what enters its volume to the player's hand. Its volume never touches the character that carries it.
class CheckTrigger : public Component {
 public:
  Ref<SlapHandController> controller;

 private:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
};

/// Forwards what enters its volume to the bot's hand on its parent. Its volume never touches its own bot.
class CheckBotTrigger : public Component {
 public:
  Ref<BotSlapHandController> controller;  ///< Found on the parent.

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
};

/// The zone that offers the hand or the club.
class HandTrigger : public course::PlayerTrigger {
 public:
  int indexSwicher = 0;  ///< 1 the hand, 2 the club.
  Ref<shell::MoneyManager> moneyManager;

 private:
  void OnStart() override;
  void OnPlayerEnter() override;
  void OnPlayerExit() override;
};

}  // namespace tumble::course_modes
