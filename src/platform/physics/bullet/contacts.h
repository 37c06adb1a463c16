#pragma once

#include <map>

#include "platform/physics/bullet/space.h"

namespace tumble {

/// Keeps the pairs of colliders that touch, and tells their components. Only what has changed is tested again.
class ContactDispatcher {
 public:
  /// Solids count as touching within this many metres.
  static constexpr float kReach = 0.05f;

  void Update();

 private:
  enum class Phase { Enter, Stay, Exit };

  struct Pair {
    std::array<Ref<Collider>, 2> colliders;
    std::array<int, 2> lives;
    std::array<Ref<Body>, 2> bodies;  ///< As they touched.
    Gap gap;
    bool isTrigger;
    Phase phase;

    /// Neither has been destroyed or switched since they met.
    bool IsIntact() const;
    /// Both are still there and on: what one side's callback does to a collider, short of switching it off, does not
    /// keep a touch that has happened from the other side.
    bool CanTell() const;
  };
  using Key = std::pair<uint64_t, uint64_t>;

  void Check(Collider& collider);
  void CheckPath(Collider& collider, Vec3 travelled);
  void Touch(Collider& first, Collider& second, const Gap& gap);
  static void Tell(const Pair& pair, size_t side);

  std::map<Key, Pair> pairs_;
};

}  // namespace tumble
