#pragma once

#include "course/trigger_props.h"

namespace tumble {
class Label;
}
namespace tumble::course {
class KoverController;
class MyCharacterController;
}  // namespace tumble::course
namespace tumble::shell {
class MoneyManager;
}

namespace tumble::course_modes {

class PlusToJumpManager;

/// A pad whose booster changes how the player moves. It is rented for a while, owned and toggled at each entry, or
/// given free. The pad runs the rent's timer, so it has to stay active.
class BoosterPad : public course::PlayerTrigger {
 public:
  bool isgiver = false;        ///< Entering switches it on, with no offer and no timer.
  float powerUpDuration = 20;  ///< Seconds of a rent. It ends then, whatever another pad set meanwhile.

  Ref<course::MyCharacterController> MyCharacterController;  ///< Found in the scene when empty.
  Ref<shell::MoneyManager> moneyManager;
  // Optional.
  Ref<Object> effect;  ///< Shown while it is on.
  Ref<Object> TimerUI;
  Ref<Label> timerText;
  Ref<shell::SoundManager> SoundManager;
  Ref<AudioClip> clip;  ///< Played at each switch.

  virtual bool SpringActive() const { return active_; }
  void GetSpring() { Switch(true); }
  void OffSpring() { Switch(false); }
  /// The rent that an ad grants. It starts the count afresh.
  void Ad();
  void PlayTimer();

 protected:
  static void SetShown(const std::vector<Ref<Object>>& objects, bool shown);

 private:
  virtual void Apply(bool on) = 0;
  virtual void Offer() = 0;
  /// Whether it sets its figure outright, so that the latest pad of its kind to switch on decides the figure.
  virtual bool SetsOutright() const { return false; }
  /// When a rent ends: a pad of its kind that is still on, such as free boots taken meanwhile, sets its figure again,
  /// so that the rent's end takes away only what the rent gave.
  void HandBack() const;

  void OnStart() override;
  void OnPlayerEnter() override {
    if (isgiver) {
      GetSpring();
    } else {
      Offer();
    }
  }
  void OnPlayerExit() override;

  void Switch(bool on);
  Routine CountDown();

  bool active_ = false;
};

/// Jump boots.
class SpringReward : public BoosterPad {
 public:
  static constexpr float kPlainJumpSpeed = 13;  ///< What taking them off leaves, whatever it was before.

  int NewJumpSpeed = 0;         ///< Metres a second.
  bool IsPlusJumpMode = false;  ///< They multiply the jump speed instead.
  float jumpMultiplierPercent = 50;
  /// In the towers, where the points own the jump speed and the boots only a factor on it. Found there when empty.
  Ref<PlusToJumpManager> plusToJumpManager;
  bool nojump = false;  ///< Without them the player cannot jump at all.
  std::vector<Ref<Object>> Boots;
  Ref<Object> UiNo;  ///< Optional. Shown once they are off.

  void Rewarded(int id) {
    if (id == 5) Ad();
  }

 private:
  void Apply(bool on) override;
  void Offer() override;
  bool SetsOutright() const override { return !IsPlusJumpMode; }

  float currentMultiplier_ = 1;
};

/// Boots that always multiply. Use them as a giver only: their offer toggles the wallet's boots.
class SpringReward1 : public SpringReward {
 public:
  SpringReward1() { IsPlusJumpMode = true; }
};

/// The speed pad.
class SpringSpeedReward : public BoosterPad {
 public:
  static constexpr float kPlainSpeed = 7;  ///< What switching it off leaves.

  int NewSpeed = 0;  ///< Metres a second.
  std::vector<Ref<Object>> Arms;

  /// Its id is not the wallet's.
  void Rewarded(int id) {
    if (id == 6) Ad();
  }

 private:
  void Apply(bool on) override;
  void Offer() override;
  bool SetsOutright() const override { return true; }
};

/// The magic carpet's pad. The player can also end a flight without it.
class KoverActivate : public BoosterPad {
 public:
  Ref<course::KoverController> KoverController;  ///< The player's, when left empty.

  bool SpringActive() const override;
  void givekovrik() { GetSpring(); }
  void PlayerTake_koverReward() { PlayTimer(); }

 private:
  void Apply(bool on) override;
  void Offer() override;
  Ref<course::KoverController> Carpet() const;
};

}  // namespace tumble::course_modes
