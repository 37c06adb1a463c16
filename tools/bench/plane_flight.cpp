// Times the physics steps of a flying plane: what the flight's rules, its mover, its steering and the physics cost a
// step with a plane of many parts, flying straight and then weaving with the stick held over. No drawing.
// `bench-flight [PARTS [SECONDS]]`

#include <algorithm>

#include "plane_build/parts.h"
#include "plane_flight/flight_controller.h"
#include "plane_flight/impacts.h"
#include "plane_flight/part_markers.h"
#include "plane_flight/plane/attitude.h"
#include "plane_flight/plane/plane_mover.h"
#include "plane_flight/plane/plane_stats.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "support/benchmark.h"

namespace tumble::support {
namespace {

using namespace plane_flight;

/// A seat and a propeller in front, then cubes in rows of ten, layer on layer.
void BuildPlane(Object& plane, int parts) {
  const auto add = [&](std::string_view key, IVec3 cell) {
    Object& part = plane.AddChild(std::string(key), Vec3(cell));
    part.Add<BoxCollider>(Vec3(0.98f));
    plane_build::MarkAsPart(part, cell, key);
    part.Add<PartCollisionHandler>();
  };
  add(plane_build::parts::kSeat, {0, 1, 0});
  add(plane_build::parts::kPropeller1, {0, 1, 5});
  for (int i = 0; i < parts - 2; ++i) add(plane_build::parts::kCube, {i % 10 - 5, i / 100, (i / 10) % 10 - 5});
}

double Percentile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  return samples[std::min(samples.size() - 1, static_cast<size_t>(share * static_cast<double>(samples.size())))];
}

void Report(std::string_view what, const std::vector<double>& steps) {
  double sum = 0;
  for (const double step : steps) sum += step;
  fmt::print("{}: mean {:.3f} ms, 99th percentile {:.3f} ms, worst {:.3f} ms a step\n", what,
             sum / static_cast<double>(steps.size()), Percentile(steps, 0.99), Percentile(steps, 1));
}

int Run(int parts, float seconds) {
  Driver game({.scenes = {{"FlightBench",
                           [parts](Scene& scene) {
                             Object& plane = scene.Add("PlaneParent", {0, 100, 0});
                             Body& body = plane.Add<Body>();
                             body.usesGravity = false;
                             auto& flight = plane.Add<FlightController>();
                             auto& stats = plane.Add<PlaneManager>();
                             stats.statsConfig = Assets::Create<PlaneStatsConfig>();
                             auto& mover = plane.Add<MoveController>();
                             mover.root = plane;
                             mover.mapMask = plane_build::layers::Map();
                             flight.planeManager = stats;
                             flight.moveController = mover;
                             flight.yPlaneRotate = plane.Add<YPlaneRotate>();
                             flight.zPlaneRotate = plane.Add<ZPlaneRotate>();
                             flight.xPlaneRotate = plane.Add<XPlaneRotate>();
                             flight.yPlaneRotate->flightController = flight;
                             flight.zPlaneRotate->flightController = flight;
                             plane.Add<AntiTunnelSweep>();
                             BuildPlane(plane, parts);
                           }}},
               .framesPerSecond = 50});
  game.Boot();
  const auto flight = Scene::Active().Find<FlightController>();
  flight->StartFlight();
  game.Wait(2);
  flight->planeManager->currentFuel = 1e9f;

  std::vector<double> straight, weaving;
  const int steps = static_cast<int>(seconds * 50);
  for (int i = 0; i < steps; ++i) {
    const Stopwatch step;
    game.Frames();
    straight.push_back(step.Milliseconds());
  }
  for (int i = 0; i < steps; ++i) {
    game.Stick({i / 100 % 2 == 0 ? 1.0f : -1.0f, 0});
    const Stopwatch step;
    game.Frames();
    weaving.push_back(step.Milliseconds());
  }
  fmt::print("a plane of {} parts, {} s each way, flown {:.0f} m\n", parts, seconds, flight->distanceFlown);
  Report("straight", straight);
  Report("weaving", weaving);
  const bool flew = flight->isFlying;
  game.Quit();
  return game.faults() == 0 && flew ? 0 : 1;
}

}  // namespace
}  // namespace tumble::support

int main(int argc, char** argv) {
  const auto argument = [&](int index, int fallback) { return argc > index ? std::atoi(argv[index]) : fallback; };
  return tumble::support::Run(std::max(argument(1, 100), 3), static_cast<float>(std::max(argument(2, 20), 1)));
}
