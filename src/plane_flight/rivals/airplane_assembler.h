#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace tumble::plane_build {
class PlaneMeshCombiner;
}

namespace tumble::plane_flight {

class BotFlightDriver;
class FallController;
class MoveController;
class PlaneVariantDescriptor;
class PlaneVariantLibrary;

/// Grows a rival's plane on its plot: it lays a ready-made plane under `airplaneRoot` with every part hidden, shows
/// the parts one by one in the template's order, hands them to the plane's batcher a few at a time, and, once the
/// last is shown, sends the plane off with its autopilot.
class AirplaneAssembler : public Component {
 public:
  enum class AsmState { Idle, Building, ReadyToFly, Flying };

  Ref<Object> airplaneRoot;  ///< Carries the plane's body.
  Ref<PlaneVariantLibrary> library;
  Ref<MoveController> move;  ///< Held for the rival's template; the assembler itself uses neither.
  Ref<FallController> fall;
  Ref<BotFlightDriver> botDriver;  ///< Its object also carries the batcher.

  static constexpr int BATCH = 25;             ///< Parts a batch holds at most,
  static constexpr float BUDGET_SEC = 0.002f;  ///< or real seconds that it waits at most.
  static constexpr float kMostRevealGap = 3;   ///< Seconds between two parts at most.
  static constexpr const char* kInstanceSuffix = " (inst)";

  int stepIndex = 0;  ///< Of the next entry to show.
  Ref<PlaneVariantDescriptor> descriptor;
  Ref<Object> currentInstanceRoot;
  AsmState state = AsmState::Idle;
  std::vector<Ref<Object>> currentBatchParts;
  float lastBatchTime = 0;  ///< Real seconds.
  Ref<plane_build::PlaneMeshCombiner> cachedMeshCombiner;

  void LoadNextVariant();
  void LoadVariant(const Template& variant);
  /// Shows the next part; true once the plane is whole. After that it only answers true.
  bool AdvanceStep();
  /// Shows the rest at random gaps, unless that is already under way.
  void StartCreate();
  void Wipe();
  bool IsRevealing() const { return reveal_.IsRunning(); }
  const Template* currentTemplate() const { return hasTemplate_ ? &template_ : nullptr; }

 private:
  void PrepareRootBody();
  void PrepareParts(Object& instance);
  void RebindBuildOrder();
  Ref<Object> TakeNextEntry();
  void Complete();
  void ProcessMeshBatch();
  bool BatchIsDue() const;
  Routine Reveal();

  Template template_;
  bool hasTemplate_ = false;
  RoutineHandle reveal_;
};

/// A rival's build zone: each of the rival's walkers that enters it shows a part and sets the rest growing.
class BuildTrigger : public Component {
 public:
  Ref<AirplaneAssembler> assembler;  ///< Found here or above when empty.
  bool oneShot = true;               ///< Turns off for good 3 s after the first entry.
  bool _used = false;

 private:
  void OnTriggerEnter(Collider& other) override;
  Routine EndOneShot();
};

/// Beside an assembler: loads a plane when the rival starts.
class BotPlaneBootstrap : public Component {
 private:
  void OnStart() override;
};

}  // namespace tumble::plane_flight
