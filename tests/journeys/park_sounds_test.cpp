/*
 * Loads every scene and calls the shared sound functions so that their clips exist, then measures
 * every AudioClip among the assets. No clip may clip, fall below a fixed strength or reach twice
 * the median strength.
 */
#include "content/art/player_sounds.h"
#include "content/art/sounds.h"
#include "support/park_game.h"

namespace tumble {
namespace {

/// The root mean square of the loudest twentieth of a second.
float Strength(const AudioClip& clip) {
  // At 44100 samples a second the window is 2205 samples, and it moves on by a quarter of that,
  // 551.
  const size_t window = clip.samplesPerSecond() / 20;
  float most = 0;
  for (size_t first = 0; first + window <= clip.samples().size(); first += window / 4) {
    float energy = 0;
    for (const float sample : std::span(clip.samples()).subspan(first, window)) energy += sample * sample;
    // Windows are equally long, so comparing sums is enough; the mean and the root are taken once
    // at the end.
    most = std::max(most, energy);
  }
  return std::sqrt(most / static_cast<float>(window));
}

// Every clip that the scenes make as they load and play, and all the shared ones, whether or not a scene asked.
TEST(ParkSounds, EverySoundIsHeardUnclippedAndNoneIsFarLouderThanTheRest) {
  support::ParkGame game;
  for (int index = 0; index < std::ssize(scenes::ParkScenes()); ++index) {
    game.LoadScene(index);
    game.Wait(2);
  }
  namespace sounds = art::sounds;
  for (const auto sound :
       {sounds::Click, sounds::Coin,        sounds::Jump,      sounds::Step,     sounds::Checkpoint,
        sounds::Death, sounds::Reward,      sounds::Refuse,    sounds::Whoosh,   sounds::Slap,
        sounds::Boom,  sounds::CannonShot,  sounds::Roar,      sounds::Surf,     sounds::Rumble,
        sounds::Music, sounds::FlightMusic, sounds::Footsteps, sounds::RopeGrip, sounds::MetalGrip}) {
    // Called for its effect: the clip is made and joins the assets listed below.
    sound();
  }

  const std::vector<Ref<AudioClip>> clips = Assets::All<AudioClip>();
  ASSERT_GE(clips.size(), 25u);
  std::vector<float> strengths;
  for (const Ref<AudioClip>& clip : clips) {
    SCOPED_TRACE(clip->name);
    ASSERT_FALSE(clip->samples().empty());
    const auto [low, high] = std::ranges::minmax(clip->samples());
    EXPECT_LT(std::max(-low, high), 0.99f) << "clipped";
    strengths.push_back(Strength(*clip));
    EXPECT_GT(strengths.back(), 0.03f) << "too faint to hear over the music";
  }
  std::ranges::sort(strengths);
  // The median, unlike the mean, is hardly moved by one very loud clip.
  const float middle = strengths[strengths.size() / 2];
  EXPECT_LT(strengths.back(), 2 * middle);
}

}  // namespace
}  // namespace tumble
