/*
 * Loops without end: picks a model, puts them all back in their starting poses, and walks the pick
 * from the start through the waypoints to the end. Poses are matched to models by index, so the
 * two lists must keep the same length and order after OnStart.
 */
#include "shell/menu/parade.h"

#include "platform/core/random.h"

namespace tumble::shell {
namespace {

/// A cubic Bézier curve that arches a little over the straight line.
Vec3 AlongArch(Vec3 from, Vec3 to, float t) {
  // Raising both inner control points by 0.3 lifts the middle of a segment by 0.225, as their
  // weights there add up to 0.75.
  constexpr Vec3 kLift{0, 0.3f, 0};
  const Vec3 quarter = (to - from) * 0.25f;
  const float s = 1 - t;
  return s * s * s * from + 3 * s * s * t * (from + quarter + kLift) + 3 * s * t * t * (to - quarter + kLift) +
         t * t * t * to;
}

}  // namespace

void MeshCycle::OnStart() {
  if (meshes.empty() || !Require(StartPos && EndPos, "StartPos or EndPos")) return;
  if (skinsParent) meshes = skinsParent->Children();
  for (const Ref<Object>& model : meshes) {
    // The empty pose for a missing model keeps the indices of both lists in step.
    initialPoses_.push_back(model ? Pose{model->transform().position(), model->transform().rotation()} : Pose{});
  }
  if (!meshes.empty()) StartRoutine(Parade());
}

Routine MeshCycle::Parade() {
  while (true) {
    const int chosen = Random::Int(0, static_cast<int>(meshes.size()));
    if (meshes[chosen]) {
      ShowOnly(chosen);
      co_await Walk(meshes[chosen]);
    }
    co_await Seconds(Random::Range(minInterval, maxInterval));
  }
}

void MeshCycle::ShowOnly(int chosen) {
  for (int i = 0; i < std::ssize(meshes); ++i) {
    if (!meshes[i]) continue;
    meshes[i]->transform().SetPose(initialPoses_[i].position, initialPoses_[i].rotation);
    meshes[i]->SetActive(i == chosen);
  }
}

std::vector<Vec3> MeshCycle::Path() const {
  std::vector<Vec3> path{StartPos->transform().position()};
  for (const Ref<Object>& waypoint : waypoints) {
    if (waypoint) path.push_back(waypoint->transform().position());
  }
  path.push_back(EndPos->transform().position());
  return path;
}

Vec3 MeshCycle::Bob(float t) const {
  const float phase = Time::Now() * waveFrequency;
  // The sine factor is 0 at both ends of a segment, so the bob fades out there and the path does
  // not jump from one segment to the next.
  return std::sin(t * kPi) *
         Vec3(waveAmplitudeXZ * std::cos(phase), waveAmplitudeY * std::sin(phase), waveAmplitudeXZ * std::sin(phase));
}

Routine MeshCycle::Walk(Ref<Object> walker) {
  const std::vector<Vec3> path = Path();
  const int segments = static_cast<int>(path.size()) - 1;
  const float total = moveDurationPerSegment * static_cast<float>(segments);
  walker->transform().SetPosition(path.front());

  // The walker is tested on each pass because it may be destroyed while the routine waits for the
  // next frame.
  for (float timer = 0; walker && timer < total;) {
    timer += Time::Delta();
    const float along = Clamp01(timer / total) * static_cast<float>(segments);
    // With two segments of 3 s, a timer of 4.5 s gives 1.5: segment 1, halfway. At the very end
    // the value is 2, and the cap keeps segment 1 with t at 1.
    const int segment = std::min(FloorToInt(along), segments - 1);
    const float t = Clamp01(along - static_cast<float>(segment));

    Transform& pose = walker->transform();
    pose.SetPosition(AlongArch(path[segment], path[segment + 1], t) + Bob(t));
    if (const Vec3 ahead = Normalized(path[segment + 1] - pose.position()); ahead != Vec3()) {
      pose.SetRotation(Slerp(pose.rotation(), LookRotation(ahead), Time::Delta() * rotationSpeed / 60));
    }
    co_await NextFrame();
  }
}

}  // namespace tumble::shell
