#include "platform/animation/animators.h"

#include "platform/animation/animator.h"

namespace tumble {

void Animators::Advance() {
  // A cue may switch animators on and off.
  for (const Ref<Animator>& animator : std::vector(live_.begin(), live_.end())) {
    if (!animator || !animator->IsLive() || animator->speed <= 0) continue;
    const float seconds = animator->usesUnscaledTime ? Time::UnscaledDelta() : Time::Delta();
    if (seconds > 0) Guarded(*animator, [&] { animator->Advance(seconds); });
  }
}

}  // namespace tumble
