/*
 * Checks particles, trails and lines in two ways: by the bounds of the geometry they hand to the
 * overlays, and by pixels of a captured picture. The fixture supplies a scene with just a camera,
 * and tests add effects to it on objects of their own. Expected places and counts follow from
 * speed, gravity and lifetime, so spread and variety are set to 0 where they would blur them.
 */
#include "platform/effects/effects.h"

#include "platform/effects/particle_emitter.h"
#include "platform/effects/ribbons.h"
#include "platform/graphics/camera.h"
#include "support/test_game.h"

namespace tumble {
namespace {

constexpr Color kRed{1, 0, 0, 1};

/// A camera 10 m before the origin.
class EffectStage : public testing::Test {
 protected:
  template <class T>
  static T& Add(Vec3 position = {}) {
    return Scene::Active().Add("Effect", position).Add<T>();
  }

  static Bounds Drawn() {
    // Collects the effects' world geometry without drawing a picture. With no vertices the bounds
    // stay empty, which is how a test sees that an effect has gone.
    Overlays overlays;
    Effects::Get().AddTo(overlays);
    Bounds bounds;
    for (const Overlays::InWorld& overlay : overlays.inWorld) {
      for (const OverlayVertex& vertex : overlay.mesh->vertices) bounds.Include(vertex.position);
    }
    return bounds;
  }

  static bool IsRedAt(const Bitmap& picture, Vec3 point) {
    const Vec3 onScreen = Camera::Main()->ToScreen(point);
    // Screen heights count from the bottom and picture rows from the top, hence the flip.
    const Color32 pixel = picture.At(FloorToInt(onScreen.x), picture.size.y - 1 - FloorToInt(onScreen.y));
    return pixel.r > 230 && pixel.g < 40;
  }

  support::TestGame game{[](Scene& scene) { scene.Add("Camera", {0, 0, -10}).Add<Camera>(); }};
};

TEST_F(EffectStage, ARunEndsAfterItsDurationAndLifetimeAndLeavesTheRulesTheirRandomNumbers) {
  const uint64_t randomBefore = Random::Stream().state();
  auto& emitter = Add<ParticleEmitter>();
  emitter.burst = 10;
  emitter.rate = 20;
  emitter.lifetime = 2;
  emitter.variety = 0;
  game.Wait(1.5f);
  // The burst of 10 and one second at 20 a second make 30, and none has lived its 2 s yet. The
  // last are born at 1 s and die at 3 s, so at 3.1 s the run is over.
  EXPECT_NEAR(emitter.ParticleCount(), 30, 1);
  game.Wait(1.6f);
  EXPECT_FALSE(emitter.IsPlaying());
  // Effects must not draw from the game's random stream, or adding one would change the course of
  // play.
  EXPECT_EQ(Random::Stream().state(), randomBefore);

  emitter.loops = true;
  emitter.rate = 0;
  emitter.Play();
  game.Wait(1.5f);
  emitter.Stop();
  game.Wait(1);
  // Bursts came at 0 s and 1 s. Now, at 2.5 s, the first has died and the second has half a second
  // left, as Stop lets living particles finish.
  EXPECT_EQ(emitter.ParticleCount(), 10);
  emitter.object().SetActive(false);
  emitter.Play();
  EXPECT_FALSE(emitter.IsPlaying());
}

TEST_F(EffectStage, ParticlesStartWhereTheEmitterWasPutAndThenFlyOnTheirOwn) {
  auto& emitter = Add<ParticleEmitter>();
  emitter.burst = 1;
  emitter.spread = emitter.variety = 0;
  emitter.speed = 10;
  emitter.gravity = 8;
  emitter.lifetime = 2;
  emitter.transform().SetPose({1, 0, 0}, Euler(90, 0, 0));
  // One frame lets the burst start at the pose just set; the move after it must not carry the
  // particle along.
  game.Frames();
  emitter.transform().SetPosition({50, 0, 0});
  game.Wait(1);
  // Particles leave along the emitter's up, which the turn points to forward: 10 m/s for 1 s gives
  // z 10, and half of gravity 8 gives y -4.
  EXPECT_LT(Distance(Drawn().Center(), {1, -4, 10}), 0.25f);
}

TEST_F(EffectStage, ATrailFollowsShrinksAwayAndDoesNotSpanATeleport) {
  auto& trail = Add<RibbonTrail>();
  const auto run = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      trail.transform().Move(kRight * 0.1f);
      game.Frames();
    }
  };
  run(60);
  // After 6 m in 60 frames only the path of the last 30 is left, from 3 to 6.
  EXPECT_NEAR(Drawn().min.x, 3, 0.05f);
  EXPECT_NEAR(Drawn().max.x, 6, 0.05f);
  trail.transform().Move(kRight * 30.0f);
  run(5);
  // A trail that spanned the jump would still reach back to about 3.
  EXPECT_NEAR(Drawn().min.x, 36, 0.2f);
  game.Wait(1.1f);
  EXPECT_TRUE(Drawn().IsEmpty());
}

using EffectDrawing = EffectStage;

TEST_F(EffectDrawing, LinesAndParticlesFaceTheCameraInThePicture) {
  auto& line = Add<TaperedLine>();
  line.points = {{-4, 3, 0}, {4, 3, 0}};
  line.startWidth = 2;
  line.endWidth = 0;
  line.startColor = line.endColor = kRed;
  for (const ParticleShape shape : {ParticleShape::Dot, ParticleShape::Star, ParticleShape::Square}) {
    auto& emitter = Add<ParticleEmitter>({static_cast<float>(shape) * 4 - 4, -1, 0});
    emitter.shape = shape;
    emitter.colors = {kRed};
    emitter.size = 2;
    emitter.Emit(1);
  }
  const Bitmap picture = game.Capture();
  // At x -3 the line is 1.75 wide and reaches 0.875 from its middle, so 0.6 above it is red. At x
  // 3 it reaches only 0.125.
  EXPECT_TRUE(IsRedAt(picture, {-3, 3.6f, 0}));
  EXPECT_FALSE(IsRedAt(picture, {3, 3.6f, 0}));
  for (const float x : {-4, 0, 4}) {
    EXPECT_TRUE(IsRedAt(picture, {x, -1, 0}));
    // A size of 2 reaches 1 to each side, so 1.5 is clear of the shape.
    EXPECT_FALSE(IsRedAt(picture, {x + 1.5f, -1, 0}));
  }
}

}  // namespace
}  // namespace tumble
