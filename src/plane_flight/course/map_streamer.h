#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/object.h"

namespace tumble::plane_flight {

class FlightController;

/// One kind of course tile: meadow, pillars, arches and so on.
struct ModuleGroup {
  std::string name;                ///< For designers only.
  std::vector<Template> variants;  ///< Three, as a rule; one is drawn at random for each tile of the group.
};

/// Lays the endless course ahead of the flying plane and takes back what it has left behind. Tiles are equal,
/// laid end to end along the map root's z, and come in runs of one group after another. Three starter tiles stay
/// at indices -1, 0 and 1; the streamer keeps what it places in one pool a template, so a long flight creates no
/// more than a few dozen tiles.
class MapStreamer : public Component {
 public:
  /// On every tile the streamer made: the template it came back to.
  class PoolTag : public Component {
   public:
    Template prefab;
  };

  Ref<Object> mapRoot;           ///< Parent of every tile. Its own object when empty at `Begin`.
  Ref<Object> plane;             ///< The flying plane's root; `Begin` sets it.
  Ref<FlightController> flight;  ///< Optional. With it, the course streams only while the plane flies.
  Ref<Object> starterMinus1;
  Ref<Object> starter0;  ///< Its local z is that of index 0.
  Ref<Object> starterPlus1;
  float tileLength = 552.5f;  ///< Metres along the map root's z.
  int forwardBuffer = 3;      ///< Tiles kept ahead of the plane's.
  int backBuffer = 3;         ///< Tiles kept behind it.
  /// Five, in the order in which their runs come. Variants are pooled by template name, so names must differ.
  std::vector<ModuleGroup> groups = std::vector<ModuleGroup>(5);
  int minRun = 2;  ///< Tiles of one group in a row, both ends included.
  int maxRun = 5;
  /// Centres each tile's drawn bounds on its place, for tiles whose pivot is off their middle.
  bool alignByRendererBoundsCenter = true;
  float fixedLocalY = 0;  ///< Height of every placed tile in the map root.

  /// At each launch. The streamer must be fresh or reset: tiles of an earlier flight that was not reset are forgotten
  /// where they lie.
  void Begin(Ref<Object> planeParent);
  /// Back to building: every tile but the starters goes back to its pool, and streaming stops.
  void ResetToStart();

  /// Where the pivot of a tile index lies in the map root.
  Vec3 GetLocalPivotPos(int index) const;

 private:
  static constexpr int kNoIndex = std::numeric_limits<int>::min();
  static constexpr int kMaxDespawnsPerTick = 6;

  void OnFrame() override;
  void Tick();

  bool IsStarter(int index) const { return index >= -1 && index <= 1; }
  void SpawnIndex(int index);
  void DespawnIndex(int index);
  const Template* PickNextPrefab();
  Object& GetFromPool(const Template& prefab);
  void AlignToBounds(Object& tile, int index) const;

  std::map<int, Ref<Object>>
      live_;  ///< By index, the starters included. Indices only grow, so this is also their order.
  std::map<std::string, std::vector<Ref<Object>>> pool_;  ///< Put-away tiles by template name; the last in goes first.
  std::vector<int> leaving_;                              ///< Scratch for the indices a tick takes back.
  float baseZLocal_ = 0;
  bool active_ = false;
  int highestSpawned_ = 1;
  int typeCursor_ = 0;
  int runRemaining_ = 0;
  int lastIndex_ = kNoIndex;
};

}  // namespace tumble::plane_flight
