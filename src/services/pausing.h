#pragma once

#include "platform/ui/controls/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

// Components that no scene of the game needs. Each would get in the way of play or of the ad break.
namespace tumble::services {

/// Freezes play for a count of two at intervals. It shows no ad.
class AdTimerController : public Component {
 public:
  float adInterval = 60;        ///< Game seconds.
  float countdownDuration = 2;  ///< Unscaled seconds.
  Ref<Image> backgroundImage;
  Ref<Label> countdownText;
  Ref<Object> noadsui;
  int canshow = 0;

  /// The id "3" switches it off.
  void SuccessPurchased(const std::string& id);

 private:
  /// Opacities.
  struct Look {
    float background;
    float text;
  };

  void OnCreate() override;
  void OnFrame() override;
  void OnDisable() override;

  Routine RunTimer();
  Routine Fade(Look from, Look to, float seconds);
  void SetShown(bool shown);

  float timeSinceLastAd_ = 0;
  bool isShowingAdTimer_ = false;
};

/// Starts paused, and pauses when a surrounding web page says that it is hidden. It outlasts scene changes.
class GameStateManager : public Component {
 public:
  Ref<Object> pausePanel;  ///< A child, so that it lasts as long.
  Ref<Button> resumeButton;

  void ResumeGame();
  void OnVisibilityStateChanged(const std::string& state);

 private:
  void OnCreate() override { object().KeepAcrossScenes(); }
  void OnStart() override;
  void SetRunning(bool running);

  bool isGameRunning_ = false;
  bool isGameStarted_ = false;
};

/// Stops time and sound while the game is not in front. It sets the time scale to 1 on every return.
class VK : public Component {
 private:
  void OnFocus(bool focused) override { OnPause(!focused); }
  void OnPause(bool paused) override;
};

/// Markers without behaviour.
class BannerAd : public Component {};
class NativeReview : public Component {};

}  // namespace tumble::services
