#pragma once

#include "platform/graphics/camera.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/label.h"

namespace tumble::course {

/// Lets emojis rise and fade over the player, at a button's press, and over the bots, when two of them meet.
class EmojiAnimationController : public Component {
 public:
  static constexpr int kEmojis = 5;
  static constexpr int kParticipants = 6;

  /// Participant 0 is the player, and 1 to 5 are bots. An entry may be empty.
  std::array<std::array<Ref<Object>, kEmojis>, kParticipants> emojiObjects;
  std::array<Ref<Button>, kEmojis> emojiButtons;  ///< It binds them itself.
  Vec3 startOffset{0, -0.5f, 0};                  ///< Local.
  float riseHeight = 1;
  float animationDuration = 1;        ///< Seconds.
  float minAnimationInterval = 0.5f;  ///< Seconds between two of the bots'.
  float maxAnimationInterval = 2;
  Ref<Camera> mainCamera;  ///< Empty for the scene's.

  /// One that is already rising starts again. An index out of range does nothing.
  void PlayEmojiAnimation(int participantIndex, int emojiIndex);
  /// Over any of the first three bots, whoever asks.
  void StartRandomBotAnimations(float duration);

 private:
  void OnStart() override;
  Routine Rise(Ref<Object> emoji);
  Routine PlayAtRandom(float duration);

  std::array<std::array<RoutineHandle, kEmojis>, kParticipants> rising_;
  RoutineHandle randomSequence_;
};

/// Gives a name tag a random player's name, and keeps it turned to the camera.
class LookAtCamera : public Component {
 public:
  Ref<Camera> mainCamera;  ///< Optional.
  Ref<Label> textnick;

 private:
  void OnStart() override;
  void OnLateFrame() override;
};

}  // namespace tumble::course
