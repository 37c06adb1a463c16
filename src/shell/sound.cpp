/*
 * Plays the scene's sounds through separate sources for short, looping and explosion sounds, and
 * clicks when a button is pressed. A short sound passes a per-clip throttle, then either cuts in
 * at once or enters a one-clip slot that a routine empties. OnCreate fills in missing sources
 * first.
 */
#include "shell/sound.h"

#include "platform/input/input.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/interface.h"

namespace tumble::shell {

void SoundManager::PlaySound(Ref<AudioClip> clip) {
  if (!instance || !clip || IsThrottled(*clip)) return;
  if (immediatePlay) {
    // Without emptying the slot and stopping the routine, an older queued clip could still start
    // over this one.
    waiting_ = nullptr;
    queuePlayer_.Stop();
    shortSoundSource->Stop();
    shortSoundSource->PlayOnce(*clip);
  } else {
    // Replaces a clip that has not started: if B and then C arrive while A sounds, only C follows.
    // A running routine finds the slot itself.
    waiting_ = clip;
    if (!queuePlayer_.IsRunning()) queuePlayer_ = StartRoutine(PlayQueue());
  }
}

void SoundManager::PlayLoopingSound(Ref<AudioClip> clip) {
  if (!clip) return;
  loopingSoundSource->Stop();
  loopingSoundSource->clip = clip;
  loopingSoundSource->Play();
}

void SoundManager::StopLoopingSound() {
  loopingSoundSource->Stop();
  loopingSoundSource->clip = nullptr;
}

void SoundManager::PlayExplosionSound(Ref<AudioClip> clip) {
  if (clip) explosionSoundSource->PlayOnce(*clip);
}

void SoundManager::Pause() {
  for (const auto& source : Sources()) source->Pause();
}

void SoundManager::Resume() {
  for (const auto& source : Sources()) source->Resume();
}

void SoundManager::SetParameters(float volume, bool newImmediatePlay) {
  for (const auto& source : Sources()) source->volume = volume;
  immediatePlay = newImmediatePlay;
}

void SoundManager::OnCreate() {
  if (instance) return object().DestroyNow();
  instance = *this;
  for (Ref<AudioSource>* source : {&shortSoundSource, &loopingSoundSource, &explosionSoundSource}) {
    if (!*source) *source = object().Add<AudioSource>();
  }
  loopingSoundSource->loops = true;
}

void SoundManager::OnDisable() {
  for (const auto& source : Sources()) {
    if (source) source->Stop();
  }
  if (loopingSoundSource) loopingSoundSource->clip = nullptr;
}

std::array<Ref<AudioSource>, 3> SoundManager::Sources() const {
  return {shortSoundSource, loopingSoundSource, explosionSoundSource};
}

bool SoundManager::IsThrottled(const AudioClip& clip) {
  if (!throttleOneShots) return false;
  // The stamp moves only on acceptance: at an interval of 0.12, requests at 1.00, 1.10 and 1.13
  // pass, fail and pass. A first request skips the comparison.
  const auto [last, isFirst] = lastPlayed_.try_emplace(&clip);
  if (!isFirst && Time::Unscaled() - last->second < minOneShotInterval) return true;
  last->second = Time::Unscaled();
  return false;
}

Routine SoundManager::PlayQueue() {
  constexpr float kGap = 0.05f;
  while (waiting_) {
    // Emptied before the waits, so that a clip requested meanwhile is kept for the next turn.
    const Ref<AudioClip> clip = std::exchange(waiting_, nullptr);
    shortSoundSource->PlayOnce(*clip);
    co_await Seconds(clip->Length());
    co_await RealSeconds(kGap);
  }
}

void UIButtonSoundPlayer::OnFrame() {
  // A press that an element took is the interface's, and the world's input does not see it.
  const auto beganOnElement = [](const Touch& touch) { return touch.taken && touch.phase == TouchPhase::Began; };
  // Limits the click to the frame in which a press begins.
  if (std::ranges::none_of(Input::AllTouches(), beganOnElement)) return;
  const Ref<Object> pressed = Interface::LastPressed();
  if (pressed && pressed->Get<Button>()) audioSource->PlayOnce(*clickSound);
}

}  // namespace tumble::shell
