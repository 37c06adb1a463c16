#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/scene/live_list.h"

namespace tumble {

class CharacterMotor;
class ContactDispatcher;
class Joint;
class Space;
class StepSmoothing;

struct Hit {
  Ref<Collider> collider;
  Vec3 point;
  Vec3 normal;  ///< Out of the collider.
  float distance = 0;
};

/// What a query looks at.
struct Filter {
  LayerMask layers = LayerMask::All();
  bool triggers = false;
};

/// How far, and which way, the first of two colliders has to move to be clear of the second.
struct Penetration {
  Vec3 direction;
  float depth = 0;
};

/// Queries and settings. Queries see every change made so far. A cast skips the colliders that it starts in, and one
/// of no length hits nothing.
class Physics : public Current<Physics> {
 public:
  Physics();
  ~Physics();

  static std::optional<Hit> Raycast(const Ray& ray, float distance, const Filter& filter = {}) {
    return SphereCast(ray, 0, distance, filter);
  }
  static std::optional<Hit> SphereCast(const Ray& ray, float radius, float distance, const Filter& filter = {});
  /// The nearest first.
  static std::vector<Hit> RaycastAll(const Ray& ray, float distance, const Filter& filter = {}) {
    return SphereCastAll(ray, 0, distance, filter);
  }
  static std::vector<Hit> SphereCastAll(const Ray& ray, float radius, float distance, const Filter& filter = {});

  /// In authored order.
  static std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, const Filter& filter = {});
  static std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 size, Quat rotation = {}, const Filter& filter = {});
  /// Nothing when they are apart, or when one is switched off.
  static std::optional<Penetration> PenetrationOf(const Collider& first, const Collider& second);

  /// Ignored pairs neither block each other nor raise events. Queries still see them.
  static void SetIgnored(const Collider& first, const Collider& second, bool ignored = true);
  /// For the whole game.
  static void SetIgnored(Layer first, Layer second, bool ignored = true);

  /// Of bodies. It starts as 9.81 m/s² downward.
  static Vec3 Gravity();

  // For the frame loop, in this order.
  void BeginSteps();
  void BeginStep();
  void Step();
  void EndSteps();
  /// After the frame's code has moved things.
  void CarryRiders();

 private:
  friend class Body;
  friend class CharacterMotor;
  friend class Joint;
  friend class StepSmoothing;

  std::unique_ptr<Space> space_;
  std::unique_ptr<ContactDispatcher> contacts_;
  LiveList<Body> bodies_;
  LiveList<Joint> joints_;
  LiveList<CharacterMotor> motors_;
  LiveList<StepSmoothing> smoothed_;
};

}  // namespace tumble
