#pragma once

#include <array>

#include "platform/scene/object.h"

namespace tumble {
class Body;
}

namespace tumble::plane_flight {

class AirplaneAssembler;
class AirplaneVariantLibrary;
class BotConntrollerMovingToPointsBP;
class BotFlightDriver;
class FlightController;

/// One rival's life, on its root, which never moves: its walker potters about the plot while its plane grows on the
/// spawn point, the plane flies off, and after the crash the rival asks for a successor on the same point and
/// removes itself. A rival builds once and flies once.
class BotBlock : public Component {
 public:
  enum class State { Idle, Assembling, Flight, Crashed };

  Ref<AirplaneVariantLibrary> library;  ///< The flight figures.
  Ref<AirplaneAssembler> assembler;
  Ref<BotFlightDriver> flight;
  Ref<Object> airplaneRoot;                                ///< The plane's root; its copy of a template hangs below.
  Ref<BotConntrollerMovingToPointsBP> movementController;  ///< Found below when empty.
  bool useAutoAssembly = false;                            ///< Then the outside build signal is ignored.
  Ref<Object> botActorToToggle;                 ///< The walker's body: shown while it builds, hidden in flight.
  std::array<float, 5> variantForwardSpeeds{};  ///< Above 0, they replace a blueprint's speed.

  int _variantIndex = -1;
  State _state = State::Idle;
  Ref<Object> _planeSpawnPoint;
  Ref<Body> _planeRb;

  static constexpr float kResetAfter = 4;    ///< Seconds after the crash that it asks for a successor and goes,
  static constexpr float kRespawnAfter = 4;  ///< and seconds that the successor takes after that.

  void ConfigureSpawnPoints(Ref<Object> planeSpawnPoint, Ref<FlightController> playerFlight);
  void BeginCycle() { NextCycle(); }
  void NextCycle();
  void SetAutoAssembly(bool on) { useAutoAssembly = on; }
  void OnBuildTrigger();
  /// A developer's shortcut: the plane flies at once, whole or not.
  void ForceStartFlight();
  /// The autopilot's word that the plane has crashed; only the first is heard.
  void OnCrash();

  void FreezePlaneAtSpawn();
  void UnfreezePlaneForFlight();

 private:
  void StartFlightFromBlock();
  Routine CrashThenReset();
};

}  // namespace tumble::plane_flight
