#pragma once

#include <array>
#include <vector>

#include "platform/scene/object.h"

namespace tumble {
class Button;
class Camera;
class Label;
}  // namespace tumble

// What floats over the heads of the player and the bots.
namespace tumble::course {

/// Lets emojis rise, turned to the camera, and fade: the player's at a button, the bots' when two of them meet.
class EmojiAnimationController : public Component {
 public:
  static constexpr int kEmojis = 5;
  static constexpr int kParticipants = 6;

  /// Five each, in the same order. The graphic at or below each is what fades. Bots 4 and 5 are optional.
  std::vector<Ref<Object>> playerEmojiObjects;
  std::vector<Ref<Object>> bot1EmojiObjects;
  std::vector<Ref<Object>> bot2EmojiObjects;
  std::vector<Ref<Object>> bot3EmojiObjects;
  std::vector<Ref<Object>> bot4EmojiObjects;
  std::vector<Ref<Object>> bot5EmojiObjects;
  std::vector<Ref<Button>> emojiButtons;
  Ref<Camera> mainCamera;  ///< Without one, the scene's.

  Vec3 startOffset{0, -0.5f, 0};      ///< Local.
  float riseHeight = 1;               ///< Local.
  float animationDuration = 1;        ///< Seconds.
  float minAnimationInterval = 0.5f;  ///< Seconds between two of the bots' emojis.
  float maxAnimationInterval = 2;

  /// Participant 0 is the player, and 1 to 5 are the bots.
  std::vector<Ref<Object>>& EmojisOf(int participantIndex);
  /// Starts it over if it is rising already. Ignores an index that is out of range.
  void PlayEmojiAnimation(int participantIndex, int emojiIndex);
  /// Over any of the first three bots, whoever asks.
  void StartRandomBotAnimations(float duration);

 private:
  void OnStart() override;

  Routine Rise(Ref<Object> emoji);
  Routine Chatter(float duration);

  std::array<std::array<RoutineHandle, kEmojis>, kParticipants> rising_;
  RoutineHandle chatter_;
};

/// A name tag: makes up a player's name, and keeps it readable from the camera.
class LookAtCamera : public Component {
 public:
  Ref<Camera> mainCamera;  ///< Without one, it doesn't turn.
  Ref<Label> textnick;

 private:
  void OnStart() override;
  void OnPhysicsStep() override;
};

}  // namespace tumble::course
