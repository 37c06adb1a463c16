/*
 * Shows emojis that rise and fade over the participants, and keeps name tags turned to the camera.
 * Buttons play them for participant 0, while StartRandomBotAnimations plays random ones over bots
 * for a while. Both go through PlayEmojiAnimation, which keeps one routine per participant and
 * emoji, so different emojis can rise at the same time.
 */
#include "course/bots/emojis.h"

#include "platform/core/random.h"

namespace tumble::course {

void EmojiAnimationController::PlayEmojiAnimation(int participantIndex, int emojiIndex) {
  if (participantIndex < 0 || participantIndex >= kParticipants || emojiIndex < 0 || emojiIndex >= kEmojis) return;
  const Ref<Object> emoji = emojiObjects[participantIndex][emojiIndex];
  RoutineHandle& rising = rising_[participantIndex][emojiIndex];
  // Two routines on one object would fight over its height and alpha, and the first to finish
  // would hide it.
  rising.Stop();
  if (emoji) rising = StartRoutine(Rise(emoji));
}

void EmojiAnimationController::StartRandomBotAnimations(float duration) {
  randomSequence_.Stop();
  randomSequence_ = StartRoutine(PlayAtRandom(duration));
}

void EmojiAnimationController::OnStart() {
  if (!mainCamera) mainCamera = Camera::Main();
  for (const auto& emojis : emojiObjects) {
    for (const auto& emoji : emojis) {
      if (emoji) emoji->SetActive(false);
    }
  }
  for (int i = 0; i < kEmojis; ++i) {
    // i is captured by value, so each button keeps its own emoji.
    if (emojiButtons[i]) emojiButtons[i]->onClick.Subscribe(*this, [this, i] { PlayEmojiAnimation(0, i); });
  }
}

Routine EmojiAnimationController::Rise(Ref<Object> emoji) {
  // The emoji is still hidden at this point, so the search has to include inactive objects.
  const Ref<Graphic> picture = emoji->GetBelow<Graphic>(Search::IncludeInactive);
  emoji->SetActive(true);
  // t runs from 0 to 1 whatever the duration: at 2 s and frames of 0.5 s it is 0, 0.25, 0.5 and
  // 0.75, then the emoji is hidden.
  for (float t = 0; t < 1; t += Time::Delta() / animationDuration) {
    emoji->transform().SetLocalPosition(startOffset + kUp * (riseHeight * t));
    if (mainCamera) emoji->transform().LookAt(mainCamera->transform().position());
    if (picture) picture->SetAlpha(1 - t);
    co_await NextFrame();
  }
  emoji->SetActive(false);
}

Routine EmojiAnimationController::PlayAtRandom(float duration) {
  for (float elapsed = 0; elapsed < duration;) {
    const int emoji = Random::Int(0, kEmojis);
    // The upper bound is exclusive, so this draws participant 1, 2 or 3.
    PlayEmojiAnimation(Random::Int(1, 4), emoji);
    const float pause = Random::Range(minAnimationInterval, maxAnimationInterval);
    co_await Seconds(pause);
    // Only the pauses are counted, so the last may overrun. For a duration of 1, pauses of 0.5 and
    // 0.5 give two emojis, and a first pause of 1.5 gives one.
    elapsed += pause;
  }
}

// Draws a number from 0 to 999 without checking other tags, so two can match.
void LookAtCamera::OnStart() { textnick->SetText(fmt::format("Игрок{}", Random::Int(0, 1000))); }

void LookAtCamera::OnLateFrame() {
  // By the frame, or it would swing with a bot that turns between two physics steps.
  if (mainCamera) transform().SetRotation(LookRotation(transform().position() - mainCamera->transform().position()));
}

}  // namespace tumble::course
