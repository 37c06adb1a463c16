#pragma once

#include "platform/scene/object.h"
#include "platform/ui/label.h"

namespace tumble {
class AudioClip;
class AudioSource;
class Slider;
}  // namespace tumble

namespace tumble::shell {
class Wallet;
}

namespace tumble::course {

/// On a straight run along +x: how far the player has come between two lines, and the coins that the metres have
/// earned, which the finish pays out.
class PlayerProgressionTracker : public Component {
 public:
  /// Shared by every distance course.
  static constexpr std::string_view kBestKey = "MaxDistancePercentage";
  /// Read, never written.
  static constexpr std::string_view kProgressKey = "PlayerProgressPercentage";

  Ref<Object> player;
  float startPointX = 0;  ///< Metres along x.
  float endPointX = 0;
  bool trackProgress = true;
  Ref<shell::Wallet> moneyManager;  ///< Either mode's.

  bool useAccumulationSystem = true;
  float moneyPerMeter = 10;
  Ref<Label> accumulatedMoneyText;  ///< The one that pulses and hides behind the start line.
  Ref<Label> accumulatedMoneyText2, accumulatedMoneyText3;
  bool usePulseEffect = true;
  float pulseDuration = 0.3f;  ///< Seconds, out and back.
  float pulseScale = 1.2f;
  bool useSound = true;
  Ref<AudioSource> audioSource;
  Ref<AudioClip> moneyIncrementSound;

  // Optional.
  Ref<Label> progressText;
  Ref<Label> distanceText;
  Ref<Slider> progressBar;

  float updateInterval = 0.1f;      ///< Seconds between measurements.
  float minYPosition = -10;         ///< Below it the player has fallen, and the money stays.
  float movementThreshold = 0.01f;  ///< Metres between measurements before a gain ticks.

  void GiveAccumulatedMoney() { Pay(1); }
  void GiveAccumulatedMoneyX2() { Pay(2); }
  /// Forgets the run and the best, and hides the money.
  void ResetProgress();
  void SetStartPoint(float x);
  void SetEndPoint(float x);
  void AddReward(int coins);

  static float GetMaxDistancePercentage();
  float GetProgressPercentage() const { return progressPercentage_; }
  float GetCurrentDistance() const { return currentDistance_; }
  float GetTotalDistance() const { return totalDistance_; }
  float GetAccumulatedMoney() const { return accumulatedMoney_; }

 private:
  void OnStart() override;
  Routine Measure();
  Routine Pulse();

  void Track();
  void SaveBest() const;
  void Accumulate(Vec3 at);
  void ShowMoney();
  void ClearMoney();
  void ShowProgress();
  void Pay(int times);

  float totalDistance_ = 0;
  float currentDistance_ = 0;
  float progressPercentage_ = 0;
  float accumulatedMoney_ = 0;
  float lastAccumulatedMoney_ = 0;
  bool isInitialized_ = false;
  bool isGivingMoney_ = false;
  Vec3 lastPosition_;
  TextStyle labelStyle_;
  // What the labels show, so that a text is rebuilt only when its number moves.
  float shownMoney_ = -1;
  float shownPercentage_ = -1;
  float shownDistance_ = -1;
  RoutineHandle pulse_;
};

}  // namespace tumble::course
