/*
 * Checks sound by what the loopback output records, and playing times by the game's clock. Stage
 * builds a scene with a camera and one speaker, and its helpers reduce a recording to a peak for
 * each ear or to a pitch. Tests change the source, the camera or the global volume and compare
 * these numbers, so a new check should let Listen settle the change first.
 */
#include "platform/audio/audio.h"

#include "platform/graphics/camera.h"
#include "support/test_game.h"

namespace tumble {
namespace {

constexpr float kToneHertz = 400;

// At 400 Hz and 16,000 samples a second a wave is 40 samples long. The peak of 0.3 leaves room for
// sounds that add up, such as 0.45 where two shots overlap.
AudioClip& Tone(float seconds) {
  constexpr int kRate = 16'000;
  std::vector<float> samples(RoundToInt(seconds * kRate));
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.3f * std::sin(2 * kPi * kToneHertz * i / kRate);
  return Assets::Create<AudioClip>(std::move(samples), kRate);
}

/// A camera at the origin, and a source with a tone of one second.
struct Stage {
  explicit Stage(AudioOutput output)
      : game(
            [this](Scene& scene) {
              // Runs again when a test loads scene 0, which points both references at the new
              // objects.
              camera = scene.Add("Camera").Add<Camera>();
              source = scene.Add("Speaker").Add<AudioSource>();
              source->clip = Tone(1);
            },
            {.audioOutput = output}) {}

  /// What is heard once a change has settled.
  std::vector<Vec2> Listen() {
    game.Frames(2);
    // This first stretch is thrown away, so that what was heard before the change does not count.
    Audio::Record(0.05f);
    return Audio::Record(0.1f);
  }
  Vec2 Peaks() {
    Vec2 peaks;
    for (const Vec2 sample : Listen()) peaks = glm::max(peaks, glm::abs(sample));
    return peaks;
  }
  float HeardHertz() {
    const std::vector<Vec2> wave = Listen();
    float rises = 0;
    // Counts where the left channel rises through zero, once a wave. In 0.1 s one rise stands for
    // 10 Hz, so the tolerance of 15 in the tests allows a miscount of one.
    for (size_t i = 1; i < wave.size(); ++i) rises += wave[i - 1].x < 0 && wave[i].x >= 0;
    return rises * Audio::kRecordingRate / static_cast<float>(wave.size());
  }

  Ref<Camera> camera;
  Ref<AudioSource> source;
  support::TestGame game;
};

TEST(Audio, ReportsPlayingByTheGamesClockWithAnyOutput) {
  for (const AudioOutput output : {AudioOutput::None, AudioOutput::Loopback}) {
    Stage stage(output);
    AudioSource& source = *stage.source;
    // Neither a stopped time scale nor muting holds a sound up. At pitch 2 the tone of 1 s lasts
    // 0.5 s: 0.3 s pass here, the two pauses of 2 s add nothing, 0.15 s more make 0.45 and it
    // still plays, and another 0.1 s takes it past the end.
    Time::SetScale(0);
    source.pitch = 2;
    source.muted = true;
    source.Play();
    stage.game.Wait(0.3f);

    source.Pause();
    stage.game.Wait(2);
    EXPECT_FALSE(source.IsPlaying());
    source.Resume();
    Audio::SetPaused(true);
    stage.game.Wait(2);
    Audio::SetPaused(false);

    stage.game.Wait(0.15f);
    EXPECT_TRUE(source.IsPlaying());
    stage.game.Wait(0.1f);
    EXPECT_FALSE(source.IsPlaying());
  }
}

TEST(Audio, ALoopPlaysUntilItsObjectGoesOff) {
  Stage stage(AudioOutput::Loopback);
  stage.source->loops = true;
  stage.source->Play();
  // Both the game's clock and the recording go three times past the clip's length, so a loop that
  // ended in either would show.
  stage.game.Wait(3);
  Audio::Record(3);
  EXPECT_TRUE(stage.source->IsPlaying());
  EXPECT_GT(stage.Peaks().x, 0.1f);

  stage.source->object().SetActive(false);
  // A one-shot on an inactive object must stay silent too.
  stage.source->PlayOnce(stage.source->clip);
  EXPECT_FALSE(stage.source->IsPlaying());
  EXPECT_LT(stage.Peaks().x, 0.001f);

  stage.source->playsWhenEnabled = true;
  stage.source->object().SetActive(true);
  EXPECT_GT(stage.Peaks().x, 0.1f);
}

TEST(Audio, OneShotsOverlapWhilePlayRestarts) {
  Stage stage(AudioOutput::Loopback);
  stage.source->Play();
  stage.source->Play();
  const float single = stage.Peaks().x;
  stage.source->Stop();
  stage.source->PlayOnce(stage.source->clip);
  stage.source->PlayOnce(stage.source->clip, 0.5f);
  // Both shots start in the same frame, so their waves line up and the peaks add: 1 + 0.5 times
  // the single one. A second Play replaced the first, or `single` would be twice as high.
  EXPECT_NEAR(stage.Peaks().x, 1.5f * single, 0.01f);
}

TEST(Audio, PitchVolumeAndMuteActOnAPlayingSound) {
  Stage stage(AudioOutput::Loopback);
  stage.source->loops = true;
  stage.source->Play();
  const float full = stage.Peaks().x;
  stage.source->pitch = 1.5f;
  EXPECT_NEAR(stage.HeardHertz(), 1.5f * kToneHertz, 15);

  stage.source->muted = true;
  EXPECT_LT(stage.Peaks().x, 0.001f);
  stage.source->muted = false;
  stage.source->volume = 0.5f;
  Audio::SetVolume(0.5f);
  // The source's volume and the global one multiply: 0.5 * 0.5 is a quarter.
  EXPECT_NEAR(stage.Peaks().x, full / 4, 0.005f);
}

TEST(Audio, APositionalSoundComesFromItsSideAndFadesWithDistance) {
  Stage stage(AudioOutput::Loopback);
  AudioSource& source = *stage.source;
  source.positional = source.loops = true;
  source.nearDistance = 10;
  source.farDistance = 30;
  source.transform().SetPosition({5, 0, 0});
  source.Play();
  const Vec2 near = stage.Peaks();
  // At 5 m the source is within nearDistance and at full strength, on the right, which is y.
  EXPECT_GT(near.y, 2 * near.x);

  stage.camera->transform().SetPose({-15, 0, 0}, Euler(0, 180, 0));
  // The camera is now 20 m away, half way from 10 to 30, so half the strength is left. It has also
  // turned about, which moves the sound to the left ear, x. The next step makes it 35 m, beyond
  // farDistance.
  EXPECT_NEAR(stage.Peaks().x, near.y / 2, 0.01f);
  source.transform().SetPosition({20, 0, 0});
  EXPECT_LT(stage.Peaks().x, 0.001f);
}

TEST(Audio, RecoversFromMoreSoundsThanChannelsAndASceneChange) {
  Stage stage(AudioOutput::Loopback);
  // No shot ends by itself before the scene changes, so the silence below shows that loading
  // stopped them, and the tone after it that channels are free again.
  for (int i = 0; i < 100; ++i) stage.source->PlayOnce(stage.source->clip);
  stage.game.Frames();
  stage.game.LoadScene(0);
  EXPECT_LT(stage.Peaks().x, 0.001f);
  stage.source->Play();
  EXPECT_NEAR(stage.HeardHertz(), kToneHertz, 15);
}

}  // namespace
}  // namespace tumble
