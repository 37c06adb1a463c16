// Times the plane's mesh batching on a plane of 500 parts: how many draw calls it takes, and what one more part
// costs. `bench-plane [PARTS [PARTS_PER_SEGMENT [PAINTS]]]`

#include <algorithm>

#include "content/art/shapes.h"
#include "plane_build/parts.h"
#include "plane_build/plane_mesh_combiner.h"
#include "platform/graphics/camera.h"
#include "support/benchmark.h"

namespace tumble::support {
namespace {

constexpr int kTrials = 200;

struct Kit {
  std::vector<Ref<Mesh>> meshes;
  std::vector<Ref<Material>> materials;
};

/// Blocks, wings, wheels and tanks, in up to four paints.
Kit MakeKit(int paints) {
  Kit kit;
  kit.meshes.emplace_back(art::Model().Box({1, 1, 1}).ToMesh("Block"));
  kit.meshes.emplace_back(
      art::Model().Box({2.8f, 0.2f, 1}).Wedge({0.6f, 0.2f, 1}, {.at = {1.6f, 0, 0}}).ToMesh("Wing"));
  kit.meshes.emplace_back(art::Model().Cylinder(0.45f, 0.3f, {.turn = {0, 0, 90}}).ToMesh("Wheel"));
  kit.meshes.emplace_back(art::Model().Capsule(0.4f, 1.2f, {.turn = {90, 0, 0}}).ToMesh("Tank"));
  kit.meshes.emplace_back(
      art::Model().Box({1, 0.5f, 1}).Box({0.8f, 0.6f, 0.1f}, {.at = {0, 0.5f, -0.4f}}).ToMesh("Seat"));
  kit.meshes.emplace_back(art::Model().Cone(0.4f, 1, {.turn = {90, 0, 0}}).ToMesh("Nose"));
  kit.meshes.emplace_back(art::Model().Wedge({1, 1, 1}).ToMesh("Ramp"));
  kit.meshes.emplace_back(art::Model().Sphere(0.5f).ToMesh("Ball"));
  for (const Color color : {Color(0.9f, 0.3f, 0.2f, 1), Color(0.2f, 0.5f, 0.9f, 1), Color(1, 0.8f, 0.2f, 1),
                            Color(0.95f, 0.95f, 0.9f, 1)}) {
    if (std::ssize(kit.materials) == paints) break;
    Material& material = Assets::Create<Material>(color);
    material.name = fmt::format("Paint{}", kit.materials.size());
    kit.materials.emplace_back(material);
  }
  return kit;
}

Object& AddPart(Object& plane, const Kit& kit, int index) {
  const IVec3 cell(index % 10, index / 100, (index / 10) % 10);
  Object& part = plane.AddChild("Cube", Vec3(cell));
  plane_build::MarkAsPart(part, cell, plane_build::parts::kCube);
  const size_t kinds = kit.meshes.size();
  part.Add<MeshRenderer>(kit.meshes[index % kinds], kit.materials[index / kinds % kit.materials.size()]);
  return part;
}

double Median(std::vector<double> samples) {
  std::ranges::sort(samples);
  return samples[samples.size() / 2];
}

int Run(int parts, int partsPerSegment, int paints) {
  Driver game({.scenes = {{"PlaneBench", [](Scene& scene) {
                             scene.Add("Camera", {4.5f, 8, -14}).Add<Camera>().transform().SetRotation(Euler(25, 0, 0));
                             scene.Add("Batcher").Add<plane_build::PlaneMeshCombiner>();
                           }}}});
  game.Boot();
  const Kit kit = MakeKit(paints);
  auto& combiner = *Scene::Active().Find<plane_build::PlaneMeshCombiner>();
  combiner.maxPartsPerSegment = partsPerSegment;
  Object& plane = Scene::Active().Add("PlaneParent");
  for (int i = 0; i < parts; ++i) AddPart(plane, kit, i);
  game.Frames();
  const DrawStats apart = game.Draw();

  const Stopwatch combining;
  combiner.CombinePlaneParts(plane);
  const double combineMs = combining.Milliseconds();
  game.Frames();
  const DrawStats combined = game.Draw();

  std::vector<double> adds, detaches, frames;
  for (int trial = 0; trial < kTrials; ++trial) {
    Object& extra = AddPart(plane, kit, parts + trial % 40);
    const Stopwatch adding;
    combiner.AddPartToSegments(extra);
    adds.push_back(adding.Milliseconds());
    const Stopwatch frame;
    game.Frames();
    game.Draw();
    frames.push_back(frame.Milliseconds());
    const Stopwatch detaching;
    combiner.HandlePartDetach(extra);
    detaches.push_back(detaching.Milliseconds());
    extra.Destroy();
  }
  game.Frames();
  const DrawStats after = game.Draw();

  fmt::print("{} parts of {} meshes in {} materials, at most {} parts a segment\n", parts, kit.meshes.size(),
             kit.materials.size(), partsPerSegment);
  fmt::print("draw calls: {} apart, {} combined ({} segments), {} after {} adds and detaches\n", apart.drawCalls,
             combined.drawCalls, combiner.GetSegmentCount(), after.drawCalls, kTrials);
  fmt::print("triangles: {} apart, {} combined\n", apart.triangles, combined.triangles);
  fmt::print("full combine: {:.2f} ms\n", combineMs);
  fmt::print("one more part: median {:.3f} ms, worst {:.3f} ms\n", Median(adds), *std::ranges::max_element(adds));
  fmt::print("taking it off: median {:.3f} ms, worst {:.3f} ms (trial {})\n", Median(detaches),
             *std::ranges::max_element(detaches), std::ranges::max_element(detaches) - detaches.begin());
  fmt::print("a drawn frame with it: median {:.2f} ms\n", Median(frames));
  game.Quit();
  return game.faults() == 0 ? 0 : 1;
}

}  // namespace
}  // namespace tumble::support

int main(int argc, char** argv) {
  const auto argument = [&](int index, int fallback) { return argc > index ? std::atoi(argv[index]) : fallback; };
  return tumble::support::Run(argument(1, 500), argument(2, 10), std::clamp(argument(3, 4), 1, 4));
}
