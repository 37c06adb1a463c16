/*
 * Emits particles and turns them into quads that face the camera. `Play` only sets up a run;
 * `Advance` ages the particles, throws out the burst and what the rate has earned, and ends or
 * restarts the run. A particle keeps its starting values and its age, from which `Build` works out
 * place, size and opacity afresh.
 */
#include "platform/effects/particle_emitter.h"

#include "platform/effects/particle_atlas.h"

namespace tumble {
namespace {

constexpr float kFlutterRate = 9;  // Radians a second.

/// Evenly over the part of a sphere within `degrees` of straight up.
Vec3 DirectionWithin(float degrees, RandomStream& random) {
  // Equal steps of height cut equal areas from a sphere, so an even height gives even directions;
  // an even angle would crowd them round the pole. At 90 degrees the height runs from 0 to 1, half
  // a ball.
  const float height = random.Range(std::cos(Radians(Clamp(degrees, 0, 180))), 1);
  const float turn = random.Range(0, 2 * kPi);
  const float radius = std::sqrt(std::max(0.0f, 1 - height * height));
  return {radius * std::cos(turn), height, radius * std::sin(turn)};
}

}  // namespace

void ParticleEmitter::OnEnable() {
  Effect::OnEnable();
  if (playsOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
  Effect::OnDisable();
  Stop();
  Clear();
}

void ParticleEmitter::Play() {
  if (!IsLive()) return;
  emitting_ = true;
  // The burst waits for the frame's end, so that an effect can be switched on first and put in its place afterwards.
  burstDue_ = true;
  runTime_ = 0;
  owed_ = 0;
}

void ParticleEmitter::Emit(int count) {
  if (!IsLive()) return;
  RandomStream& random = random_ ? *random_ : random_.emplace(serial());
  // With a variety of 0.4, a speed of 3 comes out between 1.8 and 3.
  const auto varied = [&](float most) { return most * (1 - Clamp01(variety) * random.Value()); };
  // What exceeds the limit is lost, not owed to a later frame.
  for (int i = 0; i < count && particles_.size() < kMostParticles; ++i) {
    const Vec3 place{random.Value(), random.Value(), random.Value()};
    const Vec3 direction = transform().rotation() * DirectionWithin(spread, random);
    particles_.push_back({.origin = transform().ToWorld((place - 0.5f) * area),
                          .velocity = direction * varied(speed),
                          .color = colors.empty() ? kWhite : colors[random.Int(0, static_cast<int>(colors.size()))],
                          .size = varied(size),
                          .angle = random.Range(0, 2 * kPi),
                          .spin = Radians(random.Range(-spin, spin)),
                          .lifetime = varied(lifetime)});
  }
}

void ParticleEmitter::Advance(float seconds) {
  for (Particle& particle : particles_) particle.age += seconds;
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (!emitting_) return;

  if (std::exchange(burstDue_, false)) Emit(burst);
  // At 30 a second and frames of 0.016 s, 0.48 is owed, then 0.96, then 1.44: the third frame
  // emits one and keeps 0.44. The last frame of a single run counts only the time left in it.
  owed_ += rate * (loops ? seconds : Clamp(duration - runTime_, 0, seconds));
  Emit(FloorToInt(owed_));
  owed_ -= std::floor(owed_);

  runTime_ += seconds;
  if (runTime_ < duration) return;
  runTime_ = duration > 0 ? Repeat(runTime_, duration) : 0;
  emitting_ = burstDue_ = loops;
}

Vec3 ParticleEmitter::PositionOf(const Particle& particle) const {
  const float age = particle.age;
  const bool slowed = drag > 0.01f;
  // Worked out from the age alone, so the path does not depend on the frame rate. Near zero drag
  // the divisions would break down, and the plain formulas take over.
  const float coasted = slowed ? Damping(drag, age) / drag : age;
  const float fallen = slowed ? (age - coasted) / drag : age * age / 2;
  return particle.origin + particle.velocity * coasted + kDown * (gravity * fallen);
}

void ParticleEmitter::Build(OverlayMesh& mesh, const Facing& camera) const {
  if (particles_.empty()) return;
  const Area cell = AtlasCell(shape);
  for (const Particle& particle : particles_) {
    const float life = InverseLerp(0, particle.lifetime, particle.age);
    const float half = particle.size * Lerp(1.0f, endScale, life) / 2;
    const float angle = particle.angle + particle.spin * particle.age;
    // The starting angle also sets the phase, so that particles do not flutter in step.
    const float flatness = flutters ? std::cos(particle.angle * 7 + particle.age * kFlutterRate) : 1;
    const Vec3 right = (camera.right * std::cos(angle) + camera.up * std::sin(angle)) * half;
    const Vec3 up = (camera.up * std::cos(angle) - camera.right * std::sin(angle)) * (half * flatness);
    // With a `fadeOut` of 0.3, a particle keeps its full colour until 0.7 of its life and is half
    // faded at 0.85.
    const float opacity = fadeOut > 0 ? Clamp01((1 - life) / fadeOut) : 1;
    const Color32 color = particle.color.WithAlpha(particle.color.a * opacity);

    const Vec3 center = PositionOf(particle);
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), {{center - right + up, cell.min, color},
                                               {center + right + up, {cell.max.x, cell.min.y}, color},
                                               {center + right - up, cell.max, color},
                                               {center - right - up, {cell.min.x, cell.max.y}, color}});
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  mesh.batches.push_back({.texture = ParticleAtlas(), .indexCount = static_cast<uint32_t>(mesh.indices.size())});
}

}  // namespace tumble
