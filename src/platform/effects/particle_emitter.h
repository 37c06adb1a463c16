#pragma once

#include <vector>

#include "platform/core/random.h"
#include "platform/effects/effect.h"

namespace tumble {

enum class ParticleShape { Dot, Star, Square };

/// Throws out particles around its object's up axis. Once out, they move in the world, whatever the object does.
/// Disabling it clears them.
class ParticleEmitter : public Effect {
 public:
  static constexpr size_t kMostParticles = 1000;

  float duration = 1;  ///< Seconds that one run emits for.
  float lifetime = 1;  ///< Seconds that a particle lasts at most.
  bool loops = false;
  bool playsOnEnable = true;
  int burst = 0;   ///< Particles at the start of each run.
  float rate = 0;  ///< Particles a second during it.

  Vec3 area{};           ///< The size of the box around its origin in which they start, in its object's space.
  float spread = 180;    ///< Degrees from the up axis: 0 is a jet, 180 a ball.
  float speed = 3;       ///< Metres a second, at most.
  float gravity = 0;     ///< Metres a second squared, downwards.
  float drag = 0;        ///< A second: at 1, a particle coasts as far as it would fly in one second.
  float variety = 0.4f;  ///< The fraction by which a particle's speed, size and lifetime may each fall short.

  ParticleShape shape = ParticleShape::Dot;
  std::vector<Color> colors{kWhite};  ///< Each particle takes one.
  float size = 0.3f;                  ///< Metres across, at most.
  float endScale = 1;                 ///< Of its size, at the end of its life.
  float fadeOut = 0.3f;               ///< The fraction of its life over which it fades away.
  float spin = 0;                     ///< Degrees a second, at most, either way.
  bool flutters = false;              ///< Turns edge-on and back, as paper does.

  /// Starts a run afresh; particles that are out stay. Does nothing unless it is live.
  void Play();
  /// Emits no more; particles that are out live on.
  void Stop() { emitting_ = false; }
  /// Removes the particles that are out.
  void Clear() { particles_.clear(); }
  /// Throws some out now, playing or not. Does nothing unless it is live.
  void Emit(int count);

  /// It emits, or particles are still out.
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

 private:
  /// How it set out. Where it is now is worked out only for drawing.
  struct Particle {
    Vec3 origin;
    Vec3 velocity;
    Color color;
    float size;
    float angle;
    float spin;
    float lifetime;
    float age = 0;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Advance(float seconds) override;
  void Build(OverlayMesh& mesh, const Facing& camera) const override;
  Vec3 PositionOf(const Particle& particle) const;

  std::vector<Particle> particles_;
  std::optional<RandomStream> random_;
  float runTime_ = 0;
  float owed_ = 0;  ///< The part of a particle that `rate` has earned so far.
  bool emitting_ = false;
  bool burstDue_ = false;
};

}  // namespace tumble
