/*
 * Builds flat bands that turn to the camera, from given points or from marks that a moving object
 * drops. Both `Build` methods make a list of rungs with position, width and colour, and
 * `BuildBand` joins them into triangles. The trail's `Advance` adds marks at the front and removes
 * them at the back, so ages rise along the deque.
 */
#include "platform/effects/ribbons.h"

namespace tumble {
namespace {

/// One place along a band.
struct Rung {
  Vec3 position;
  float width;
  Color color;
};

void BuildBand(OverlayMesh& mesh, std::span<const Rung> rungs, const Facing& camera) {
  if (rungs.size() < 2) return;
  Vec3 across = camera.right;
  for (size_t i = 0; i < rungs.size(); ++i) {
    const Rung& rung = rungs[i];
    // Taken across both neighbours, so the band bends smoothly at a corner; at the ends the rung
    // itself stands in for the missing one.
    const Vec3 along = rungs[std::min(i + 1, rungs.size() - 1)].position - rungs[i > 0 ? i - 1 : 0].position;
    // Seen end-on it has no side of its own, and keeps the last. Flipping would twist the band.
    const Vec3 side = Normalized(Cross(along, camera.eye - rung.position));
    if (side != Vec3()) across = Dot(side, across) < 0 ? -side : side;

    const auto here = static_cast<uint32_t>(mesh.vertices.size());
    for (const float half : {-0.5f, 0.5f}) {
      mesh.vertices.push_back({rung.position + across * (rung.width * half), {}, rung.color});
    }
    // Each rung has two vertices, so `here - 2` and `here - 1` belong to the one before.
    if (i > 0) mesh.indices.insert(mesh.indices.end(), {here - 2, here - 1, here, here - 1, here + 1, here});
  }
  mesh.batches.push_back({.indexCount = static_cast<uint32_t>(mesh.indices.size())});
}

Color ColorAlong(const std::vector<Color>& colors, float fraction) {
  if (colors.empty()) return kWhite;
  // With three colours, 0.75 gives place 1.5, halfway between the second and third.
  const float place = fraction * static_cast<float>(colors.size() - 1);
  const auto index = static_cast<size_t>(place);
  return Lerp(colors[index], colors[std::min(index + 1, colors.size() - 1)], place - static_cast<float>(index));
}

}  // namespace

void TaperedLine::Build(OverlayMesh& mesh, const Facing& camera) const {
  float length = 0;
  for (size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
  // No points, one point or all in one place leave no length to divide by.
  if (!std::isfinite(length) || length == 0) return;

  std::vector<Rung> rungs;
  float covered = 0;
  for (const Vec3 point : points) {
    if (!rungs.empty()) covered += Distance(rungs.back().position, point);
    rungs.push_back(
        {point, Lerp(startWidth, endWidth, covered / length), Lerp(startColor, endColor, covered / length)});
  }
  BuildBand(mesh, rungs, camera);
}

void RibbonTrail::OnDisable() {
  Effect::OnDisable();
  Clear();
}

void RibbonTrail::Advance(float seconds) {
  const Vec3 position = transform().position();
  if (Distance(position, std::exchange(lastPosition_, position)) > longestStep) Clear();
  for (Mark& mark : marks_) mark.age += seconds;
  // One mark past its time stays, for the tail to shrink towards the next.
  while (marks_.size() > 1 && marks_[marks_.size() - 2].age >= lifetime) marks_.pop_back();
  // An object at rest is left with one mark; once that has expired, a fresh one takes its place
  // below.
  if (marks_.size() == 1 && marks_.front().age >= lifetime) Clear();
  if (marks_.empty() || Distance(position, marks_.front().position) >= spacing) marks_.push_front({position});
}

void RibbonTrail::Build(OverlayMesh& mesh, const Facing& camera) const {
  if (marks_.empty()) return;
  std::vector<Rung> rungs{{lastPosition_, startWidth, ColorAlong(colors, 0)}};
  Mark newer{lastPosition_};
  for (const Mark& mark : marks_) {
    if (mark.position == newer.position) continue;
    const float life = InverseLerp(0, lifetime, mark.age);
    // The piece that reaches past the lifetime is cut short: between ages 0.4 and 0.6 with a
    // lifetime of 0.5, the tail ends halfway.
    const Vec3 position = Lerp(newer.position, mark.position, InverseLerp(newer.age, mark.age, lifetime));
    rungs.push_back({position, Lerp(startWidth, endWidth, life), ColorAlong(colors, life)});
    newer = mark;
  }
  BuildBand(mesh, rungs, camera);
}

}  // namespace tumble
