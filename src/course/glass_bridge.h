#pragma once

#include <array>
#include <vector>

#include "platform/scene/object.h"

// A bridge of glass rows. Each row has two tiles side by side: one holds, the other shatters under whoever touches it.
namespace tumble {
class AudioSource;
class BoxCollider;
class CharacterMotor;
class MeshRenderer;
class NavHole;
class ParticleEmitter;
}  // namespace tumble

namespace tumble::course {

class Platform;

/// One row of the bridge, the parent of its two tiles.
class Plat : public Component {
 public:
  static constexpr float kMemorySeconds = 10;
  /// Only the first rows lose a fake tile for good to a bot that does not know the bridge.
  static constexpr int kLastForgettingRow = 5;

  std::array<Ref<Object>, 2> plits;  ///< The row's tiles. A fake one's slot may be emptied.
  int index_right = 0;               ///< The slot of the real tile; written at start.
  int Index_In_Mas = 0;              ///< The row's number from the start; written by whoever collects the rows.
  bool IsMemory = false;             ///< Touched in the last 10 s, or broken ahead for good.

  /// The rows below `parent`, active ones only, in hierarchy order, numbered as they come.
  static std::vector<Ref<Plat>> Collect(const Object& parent);

  int FakeSlot() const { return index_right != 0 ? 0 : 1; }
  /// The row's fake tile, if it is still there.
  Ref<Platform> FakeTile() const;

  void StartMemory() { MemoryPlitka(); }
  void MemoryPlitka();
  /// Remembers the row for the rest of the scene.
  void RememberForGood();

 private:
  void OnStart() override;
  void Forget();

  bool forGood_ = false;
};

/// One glass tile. Its origin is on its top face, where a returned player is put.
class Platform : public Component {
 public:
  bool real = false;                              ///< It holds; a fake one shatters at the first touch.
  Ref<tumble::BoxCollider> BoxCollider;           ///< A fake tile makes it a trigger, which walkers sink through.
  Ref<tumble::BoxCollider> BoxColliderRealCheck;  ///< A real tile's touch sensor: a trigger over its top, off at first.
  Ref<ParticleEmitter> ParticleSystem;            ///< The shards.
  Ref<MeshRenderer> Renderer;                     ///< The glass.
  Ref<AudioSource> realsound;                     ///< Optional. A real tile answers the player with it.
  bool useNavMeshObstacleOnBreak = true;
  Ref<NavHole> navObstacle;  ///< Found on the tile when empty. It carves a broken tile out of the bots' mesh.

  // A pulse that tells the player a tile is real.
  Ref<Object> objectToScale;  ///< Optional.
  float scaleSpeed = 1;       ///< Scale units a second, on x and z.
  Vec3 maxSize{1.1f, 0.1f, 1.1f};
  Vec3 minsize{0.5f, 0.1f, 0.5f};
  bool isScaling = false;

  Ref<course::Plat> Plat() const { return plat_; }
  bool IsBroken() const;

  /// Shatters the tile under somebody's feet.
  void DestroyPlitka();
  /// Shatters it ahead of the player, and marks its row for good.
  void DestroyPlitka2();
  /// Makes it whole again.
  void OnPlatformAfterDelay();
  void ResetRealPlatformAnimation();

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnPlayerTouch(Object& player);
  void OnBotTouch(Object& bot);
  /// Sound, shards, and the glass gone.
  void Shatter();
  void Carve(bool carved);

  Ref<AudioSource> glass_;
  Ref<course::Plat> plat_;
};

/// What the player's state needs to serve the bridge: its rows, and the last real tile under the player's feet. The
/// course player and the bare bridge player share it.
class BridgeRows {
 public:
  /// Collects and numbers the rows below `parent`.
  void Collect(Ref<Object> parent);
  const std::vector<Ref<course::Plat>>& rows() const { return rows_; }

  /// Where a returned player stands: the last real tile, or `startpoint` when there is none.
  Vec3 ReturnSpot(Ref<Object> lastTile, const Object& startpoint) const;
  /// Breaks the fake tiles of the three rows after `lastTile`'s, or of the first three when it is empty or `start`.
  void BreakAhead(Ref<Object> lastTile, Ref<Object> start) const;
  /// Breaks the fake tile of one row, if there is such a row and its fake tile is still there.
  void BreakFake(int index) const;

 private:
  std::vector<Ref<course::Plat>> rows_;
};

/// Serves the bridge for a player without a course player's state: the fall watch, its panel, and the ways back.
class CheckInUpdate : public Component {
 public:
  static constexpr float kLowestHeight = 40;  ///< The bridge lies above it.

  Ref<Object> Startpoint;
  Ref<CharacterMotor> kcm;
  Ref<Object> ui;              ///< The fall panel, whose buttons call `MoveToActualPlitka` and `Reset`.
  bool once = false;           ///< The panel may be shown.
  Ref<Object> PlitkiParentGM;  ///< The parent of all rows.
  Ref<Object> StartPlatform;
  Ref<Object> PlatGM;  ///< The last real tile underfoot; written by the tiles.

  const std::vector<Ref<course::Plat>>& Plitki_Mas() const { return rows_.rows(); }
  bool isChecking() const { return check_.IsRunning(); }

  void Reset();
  void MoveToActualPlitka();
  void DestroyNewForPlitas() { rows_.BreakAhead(PlatGM, StartPlatform); }
  void DelActual(int index) { rows_.BreakFake(index); }

 private:
  void OnStart() override;
  void OnPhysicsStep() override;
  Routine Check();

  BridgeRows rows_;
  RoutineHandle check_;
};

}  // namespace tumble::course
