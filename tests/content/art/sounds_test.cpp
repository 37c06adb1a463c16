/*
 * Judges the sound clips by their samples: silent ends, peaks, loudness and the join where music
 * loops. Strength is the shared measure: effects are held to a fixed level, music to half of Coin,
 * and the loudest clip to twice the middle one. The last test visits every park scene first, so
 * that the clips made there are in the asset list beside the shared ones.
 */
#include "content/art/sounds.h"

#include "content/art/player_sounds.h"
#include "content/scenes/scene_table.h"
#include "support/park_game.h"
#include "support/test_game.h"

namespace tumble::art::sounds {
namespace {

/// The root mean square of the loudest twentieth of a second.
float Strength(const AudioClip& clip) {
  // At 44100 samples a second, for example, the window is 2205 samples and moves on by 551.
  const size_t window = clip.samplesPerSecond() / 20;
  float most = 0;
  // Windows overlap by three quarters, so a short burst is not missed by falling across two of
  // them. A clip shorter than one window never enters the loop and gets strength 0.
  for (size_t first = 0; first + window <= clip.samples().size(); first += window / 4) {
    float energy = 0;
    for (const float sample : std::span(clip.samples()).subspan(first, window)) energy += sample * sample;
    most = std::max(most, energy);
  }
  return std::sqrt(most / static_cast<float>(window));
}

TEST(Sounds, EffectsStartAndEndInSilenceAndAreEvenInLoudness) {
  support::TestGame game([](Scene&) {});
  for (const auto sound : {Click, Coin, Jump, Step, Checkpoint, Death, Reward, Refuse, Whoosh, PartBreaks, Hurt, Build,
                           Unlock, CoinShower, LevelUp, Fanfare}) {
    const AudioClip& clip = sound();
    SCOPED_TRACE(clip.name);
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_NEAR(clip.samples()[i], 0, 0.003f);
      EXPECT_NEAR(clip.samples().rbegin()[i], 0, 0.003f);
    }
    EXPECT_LT(std::ranges::max(clip.samples()), 1);
    // Allows strengths from 0.09 to 0.21.
    EXPECT_NEAR(Strength(clip), 0.15f, 0.06f);
  }
}

TEST(Sounds, MusicIsSofterThanEffectsAndHasNoSeam) {
  support::TestGame game([](Scene&) {});
  for (const auto tune : {Music, FlightMusic}) {
    const Ref<AudioClip> music = tune();
    game.LoadScene(0);
    // The clip is held across a scene load, and asking for the tune again must give that same
    // clip, not a new one.
    ASSERT_EQ(music.Get(), &tune());
    EXPECT_LT(Strength(*music), Strength(Coin()) / 2);

    // A click is a sudden bend in the wave.
    const std::vector<float>& wave = music->samples();
    float sharpestBend = 0;
    for (size_t i = 0; i < wave.size(); ++i) {
      // Three samples on a straight line give 0, while 0.1, 0.2, 0.1 give -0.2, far over the
      // limit. The indices wrap round, so the last samples are measured against the first, where
      // the loop joins.
      const float bend = wave[i] - 2 * wave[(i + 1) % wave.size()] + wave[(i + 2) % wave.size()];
      sharpestBend = std::max(sharpestBend, std::abs(bend));
    }
    EXPECT_LT(sharpestBend, 0.015f) << music->name;
  }
}

// Every clip that the scenes make as they load and play, and all the shared ones, whether or not a scene asked.
TEST(Sounds, EverySoundIsHeardUnclippedAndNoneIsFarLouderThanTheRest) {
  support::ParkGame game;
  for (int index = 0; index < std::ssize(scenes::ParkScenes()); ++index) {
    game.LoadScene(index);
    game.Wait(2);
  }
  for (const auto sound : {Click,  Coin,  Jump,        Step,       Checkpoint, Death,     Reward,     Refuse,
                           Whoosh, Slap,  Boom,        CannonShot, Roar,       Propeller, PartBreaks, Surf,
                           Rumble, Music, FlightMusic, Footsteps,  RopeGrip,   MetalGrip}) {
    // Called only so that the clip exists when the assets are listed below.
    sound();
  }

  const std::vector<Ref<AudioClip>> clips = Assets::All<AudioClip>();
  ASSERT_GE(clips.size(), 25u);
  std::vector<float> strengths;
  for (const Ref<AudioClip>& clip : clips) {
    SCOPED_TRACE(clip->name);
    ASSERT_FALSE(clip->samples().empty());
    const auto [low, high] = std::ranges::minmax(clip->samples());
    // The wave swings both ways, so the lowest sample counts as a peak too.
    EXPECT_LT(std::max(-low, high), 0.99f) << "clipped";
    strengths.push_back(Strength(*clip));
    EXPECT_GT(strengths.back(), 0.03f) << "too faint to hear over the music";
  }
  std::ranges::sort(strengths);
  // With an even number of clips this is the upper of the two middle ones: index 13 of 26.
  const float middle = strengths[strengths.size() / 2];
  EXPECT_LT(strengths.back(), 2 * middle);
}

}  // namespace
}  // namespace tumble::art::sounds
