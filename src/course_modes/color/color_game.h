#pragma once

#include <optional>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/random.h"
#include "platform/scene/object.h"

namespace tumble {
class AudioClip;
class AudioSource;
class CharacterMotor;
class Label;
}  // namespace tumble

namespace tumble::course_modes {

class ColorGridSpawner;
class ColorTile;

/// The colour loop's phases for whoever wants to hear them, without a reference to the loop.
class ColorGameEvents {
 public:
  ColorGameEvents() = delete;

  static Event<int>& StartCountdown() { return *startCountdown_; }  ///< Seconds.
  static Event<int, int>& Waiting() { return *waiting_; }           ///< Colour index, seconds.
  static Event<int, int>& Selection() { return *selection_; }       ///< Colour index, seconds.
  static Event<bool>& AllTiles() { return *allTiles_; }             ///< Every tile shown, or one colour.

  static void RaiseStartCountdown(int seconds) { StartCountdown().Raise(seconds); }
  static void RaiseWaiting(int colorIndex, int seconds) { Waiting().Raise(colorIndex, seconds); }
  static void RaiseSelection(int colorIndex, int seconds) { Selection().Raise(colorIndex, seconds); }
  static void RaiseAllTiles(bool on) { AllTiles().Raise(on); }

 private:
  static inline PerGame<Event<int>> startCountdown_;
  static inline PerGame<Event<int, int>> waiting_;
  static inline PerGame<Event<int, int>> selection_;
  static inline PerGame<Event<bool>> allTiles_;
};

/// The colour loop's countdowns on screen: the start's, and each announcement with its colour's picture and name.
class ColorUIController : public Component {
 public:
  Ref<Object> startRoot;  ///< Shown by the scene at the start; hidden when its countdown ends.
  Ref<Label> startCounterText;
  Ref<Object> waitingRoot;
  Ref<Label> waitingCounterText;
  std::vector<Ref<Object>> colorImages;  ///< One a colour, by colour index.
  std::vector<Ref<Object>> colorTexts;   ///< Likewise.
  Ref<AudioSource> audioSource;
  Ref<AudioClip> tickClip;      ///< Once a counted second.
  float pulseAmplitude = 1.1f;  ///< The counter's largest scale; at least 1.
  float pulseSpeed = 6;         ///< Radians a second; at least 0.1.

  /// Counts the start down, then hides `startRoot`. The handle ends with the count.
  RoutineHandle ShowStartCountdown(int seconds);
  /// Shows the colour and counts down, in place of the announcement that it started before.
  RoutineHandle StartShowWaiting(int colorIndex, int seconds);
  /// The count itself, to be awaited; the panel stays until `HideWaiting`.
  Routine ShowWaiting(int colorIndex, int seconds);
  void HideWaiting();

 private:
  void OnStart() override;

  Routine CountStart(int seconds);
  Routine Count(Ref<Label> counter, int seconds);
  Routine Pulse(Ref<Label> counter);
  void StartPulse(const Ref<Label>& counter);
  void StopPulse() { pulse_.Stop(); }

  RoutineHandle pulse_;
  RoutineHandle waiting_;
};

/// The colour loop: every tile while a colour is announced, then only that colour's tiles, for ever. It keeps no score
/// and has no end: falls and the finish belong to the course.
class ColorGameController : public Component {
 public:
  Ref<ColorGridSpawner> grid;
  Ref<ColorUIController> ui;
  int startSeconds = 5;      ///< Before the first announcement.
  int waitingSeconds = 5;    ///< Of an announcement, every tile shown.
  int selectionSeconds = 5;  ///< With only the announced colour left.
  int seed = 0;
  bool useSeed = false;  ///< The layout and the drawn colours repeat.

  Event<int> OnWaiting;    ///< Colour index.
  Event<int> OnSelection;  ///< Colour index.
  Event<bool> OnAllTilesToggle;
  Event<> OnStartCountdownFinished;

  int CurrentColorIndex() const { return currentColorIndex_; }
  void SetCurrentColorIndex(int colorIndex) { currentColorIndex_ = colorIndex; }
  int NumColors() const;
  /// Along the strip.
  Vec3 GridRight() const;
  /// Whether only one colour stands now.
  bool IsVanishing() const { return vanishing_; }

  /// Every tile back at once, and the current colour announced afresh; the loop goes on as it was.
  void ForceWaitingPhaseImmediate();
  /// Every tile back, and the current colour announced and counted down, for a scene to call.
  void ForceWaitingPhase();

 private:
  void OnEnable() override;
  void OnDisable() override { loop_.Stop(); }

  Routine Loop();
  Routine AnnounceCurrent();
  void ShowAll(int colorIndex);
  int DrawColor();

  std::optional<RandomStream> colors_;
  RoutineHandle loop_;
  int currentColorIndex_ = 0;
  bool vanishing_ = false;
};

/// Remembers the last colour tile that the player stood on, for a way back onto it.
class PlayerLastTileTracker : public Component {
 public:
  Ref<CharacterMotor> motor;
  Ref<ColorGameController> controller;
  float yOffset = 0.25f;  ///< Metres above the tile's top.

  void RegisterTile(ColorTile& tile);
  Ref<ColorTile> LastTile() const { return last_; }
  /// Brings every tile back and puts the player on the last one, facing along the strip. Nothing before a first tile.
  void ReturnToLast();
  /// The same, a frame later, once whatever called it has closed.
  void ReturnToLastTile() { CallAfter(0, &PlayerLastTileTracker::ReturnToLast); }

 private:
  Ref<ColorTile> last_;
};

}  // namespace tumble::course_modes
