/*
 * Plays emojis over the player and the bots, and turns name tags to the camera. A button or the
 * bots' chatter routine asks for an emoji by participant and index, and a routine of its own then
 * lifts, fades and hides it. Handles kept per participant and emoji let different emojis rise
 * together while a repeated one starts over.
 */
#include "course/bots/overhead_signs.h"

#include "platform/core/random.h"
#include "platform/graphics/camera.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/label.h"

namespace tumble::course {
namespace {

constexpr int kChattyBots = 3;

}  // namespace

// The array holds pointers, so the caller gets the member list itself. `at` throws on an index
// outside 0 to 5.
std::vector<Ref<Object>>& EmojiAnimationController::EmojisOf(int participantIndex) {
  const std::array all{&playerEmojiObjects, &bot1EmojiObjects, &bot2EmojiObjects,
                       &bot3EmojiObjects,   &bot4EmojiObjects, &bot5EmojiObjects};
  return *all.at(participantIndex);
}

void EmojiAnimationController::OnStart() {
  bool complete = emojiButtons.size() == kEmojis;
  // Counts from the player at 0 up to the last chatty bot; the lists of bots 4 and 5 aren't
  // checked.
  for (int participant = 0; participant <= kChattyBots; ++participant) {
    complete = complete && EmojisOf(participant).size() == kEmojis;
  }
  if (!Require(complete, "five buttons, and five emojis for the player and for bots 1 to 3")) return;
  if (!mainCamera) mainCamera = Camera::Main();
  if (!mainCamera) return;

  for (int participant = 0; participant < kParticipants; ++participant) {
    for (const auto& emoji : EmojisOf(participant)) emoji->SetActive(false);
  }
  // `i` is captured by value, so each button keeps its own emoji index.
  for (int i = 0; i < kEmojis; ++i) emojiButtons[i]->onClick.Subscribe(*this, [this, i] { PlayEmojiAnimation(0, i); });
}

void EmojiAnimationController::PlayEmojiAnimation(int participantIndex, int emojiIndex) {
  if (participantIndex < 0 || participantIndex >= kParticipants || emojiIndex < 0 || emojiIndex >= kEmojis) return;
  const auto& emojis = EmojisOf(participantIndex);
  // An optional bot's list may be shorter than five, or empty.
  if (emojiIndex >= std::ssize(emojis)) return;
  RoutineHandle& rising = rising_[participantIndex][emojiIndex];
  rising.Stop();
  rising = StartRoutine(Rise(emojis[emojiIndex]));
}

Routine EmojiAnimationController::Rise(Ref<Object> emoji) {
  // The emoji is still hidden at this point, so the search has to include inactive objects.
  const auto picture = emoji->GetBelow<Graphic>(Search::IncludeInactive);
  emoji->SetActive(true);
  for (float elapsed = 0; elapsed < animationDuration; elapsed += Time::Delta()) {
    // With a duration of 1 and a rise of 1, after 0.25 seconds the emoji is 0.25 up and its alpha
    // is 0.75.
    const float t = elapsed / animationDuration;
    emoji->transform().SetLocalPosition(startOffset + kUp * (riseHeight * t));
    if (mainCamera) emoji->transform().LookAt(mainCamera->transform().position());
    if (picture) picture->SetAlpha(1 - t);
    co_await NextFrame();
  }
  emoji->SetActive(false);
}

void EmojiAnimationController::StartRandomBotAnimations(float duration) {
  chatter_.Stop();
  chatter_ = StartRoutine(Chatter(duration));
}

// Time is counted in drawn pauses, not frames. For a duration of 3 and pauses of 2, emojis start
// at 0 and 2 seconds and the routine ends at 4.
Routine EmojiAnimationController::Chatter(float duration) {
  for (float elapsed = 0; elapsed < duration;) {
    const int emoji = Random::Int(0, kEmojis);
    PlayEmojiAnimation(Random::Int(1, kChattyBots + 1), emoji);
    const float pause = Random::Range(minAnimationInterval, maxAnimationInterval);
    co_await Seconds(pause);
    elapsed += pause;
  }
}

void LookAtCamera::OnStart() {
  if (Require(textnick, "textnick")) textnick->SetText(fmt::format("Игрок{}", Random::Int(0, 1000)));
}

void LookAtCamera::OnPhysicsStep() {
  if (!mainCamera) return;
  transform().LookAt(mainCamera->transform().position());
  // `LookAt` points the tag's forward axis at the camera, and the half turn then points it away.
  transform().Rotate({0, 180, 0});
}

}  // namespace tumble::course
