/*
 * Renders a recipe of notes to samples. `Synthesise` sizes the buffer, `Mix` adds each note with
 * an oscillator of its own, and `SetLoudness` scales the finished sum, so it has to run last.
 * Levels of notes thus matter only relative to one another within a recipe.
 */
#include "content/art/synth.h"

#include "platform/core/random.h"

namespace tumble::art {
namespace {

constexpr int kRate = 32'000;  // Samples a second.
constexpr float kMiddleC = 261.63f;
constexpr float kStandardStrength = 0.2f;  // Root mean square; leaves room for several sounds at once.
constexpr float kHighestPeak = 0.9f;

size_t SampleCount(float seconds) { return std::max(0, RoundToInt(seconds * kRate)); }

/// Two parabolas, refined: within 0.1 % of a sine and far cheaper. `turns` is not negative.
float Sine(float turns) {
  const float x = 1 - 2 * (turns - static_cast<float>(static_cast<int>(turns)));
  // A twelfth of a turn gives x = 5/6 and a rough 0.556, which the next line refines to 0.5.
  const float rough = 4 * x * (1 - std::abs(x));
  return rough * (0.775f + 0.225f * std::abs(rough));
}

class Oscillator {
 public:
  /// `remaining` falls from 1 to 0 over the note.
  float Next(Timbre timbre, float hertz, float remaining) {
    phase_ += hertz / kRate;
    // One subtraction is enough while `hertz` is below the sample rate. Overtones use whole
    // multiples of the phase, so they do not jump here.
    if (phase_ >= 1) phase_ -= 1;
    switch (timbre) {
      case Timbre::Pure: return Sine(phase_);
      case Timbre::Bell:
        // The overtones die before the fundamental, the higher one faster, so a bell starts bright
        // and ends pure.
        return Sine(phase_) + remaining * (0.35f * Sine(2 * phase_) + 0.15f * remaining * Sine(4 * phase_));
      case Timbre::Reed: return Sine(phase_) + 0.3f * Sine(3 * phase_) + 0.12f * Sine(5 * phase_);
      case Timbre::Noise: return Hiss(hertz);
    }
    return 0;
  }

 private:
  float Hiss(float hertz) {
    // A state-variable band-pass filter, which is stable only for a tuning below 1.
    const float tuning = std::min(2 * kPi * hertz / kRate, 0.9f);
    band_ += tuning * (random_.Range(-1, 1) - low_ - band_);
    low_ += tuning * band_;
    return 3 * band_;
  }

  RandomStream random_;
  float phase_ = 0;
  float band_ = 0;
  float low_ = 0;
};

void Mix(const Note& note, std::vector<float>& samples) {
  const size_t count = SampleCount(note.seconds);
  if (count == 0) return;
  const float step = 1 / static_cast<float>(count);
  // A constant factor per sample, so a glide covers equal musical intervals in equal times.
  const float glide = note.glideTo > 0 ? std::pow(note.glideTo / note.hertz, step) : 1;
  const float attackStep = 1 / std::max(note.attack * kRate, 1.0f);

  Oscillator oscillator;
  float hertz = note.hertz;
  // Wraps a note round a loop. The buffer must not be empty.
  size_t at = SampleCount(note.at) % samples.size();
  for (size_t i = 0; i < count; ++i) {
    const float remaining = 1 - static_cast<float>(i) * step;
    const float envelope = SmoothStep(static_cast<float>(i) * attackStep) * remaining * remaining;
    samples[at] += note.level * envelope * oscillator.Next(note.timbre, hertz, remaining);
    hertz *= glide;
    if (++at == samples.size()) at = 0;
  }
}

void SetLoudness(float loudness, std::vector<float>& samples) {
  constexpr size_t kWindow = kRate / 20;
  double energy = 0;
  double mostEnergy = 0;
  float peak = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    energy += samples[i] * samples[i];
    // Keeps the energy of the last twentieth of a second only, so long silence or a fading tail
    // does not make a sound count as weak.
    if (i >= kWindow) energy -= samples[i - kWindow] * samples[i - kWindow];
    mostEnergy = std::max(mostEnergy, energy);
    peak = std::max(peak, std::abs(samples[i]));
  }
  // Silence has no strength or peak to divide by.
  if (mostEnergy == 0) return;
  const auto strength = static_cast<float>(std::sqrt(mostEnergy / kWindow));
  // The peak limit wins for short, spiky sounds, which then stay quieter than asked.
  const float gain = std::min(loudness * kStandardStrength / strength, kHighestPeak / peak);
  for (float& sample : samples) sample *= gain;
}

}  // namespace

float Hertz(int semitones) { return kMiddleC * std::exp2(static_cast<float>(semitones) / 12); }

AudioClip& Synthesise(const Recipe& recipe) {
  size_t count = 1;
  for (const Note& note : recipe.notes) count = std::max(count, SampleCount(note.at) + SampleCount(note.seconds));
  // A loop's length overrides the end of its last note; `Mix` wraps whatever is left over.
  if (SampleCount(recipe.loopSeconds) > 0) count = SampleCount(recipe.loopSeconds);

  std::vector<float> samples(count);
  for (const Note& note : recipe.notes) Mix(note, samples);
  SetLoudness(recipe.loudness, samples);
  return Assets::Create<AudioClip>(std::move(samples), kRate);
}

}  // namespace tumble::art
