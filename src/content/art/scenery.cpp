/*
 * Turns models into objects of a scene. The paths meet in Show, which gives an object a renderer
 * with a mesh from SharedMesh and a material, usually one of the cached ones made here.
 * AddHorizon, AddExpanse and AddSea compose whole surroundings this way and switch off the shadows
 * of what they show.
 */
#include "content/art/scenery.h"

#include "content/art/props.h"
#include "platform/core/current.h"
#include "platform/core/random.h"

namespace tumble::art {
namespace {

template <class T>
std::string_view BytesOf(const std::vector<T>& items) {
  return {reinterpret_cast<const char*>(items.data()), items.size() * sizeof(T)};
}

// Bone weights are not compared, because SharedMesh turns away models that have them before it
// gets here.
bool SameShape(const MeshData& a, const MeshData& b) {
  return BytesOf(a.vertices) == BytesOf(b.vertices) && a.submeshes == b.submeshes;
}

/// Props built from the same model share its mesh, so that all of them are drawn in one call. The meshes still go
/// with the scene.
Mesh& SharedMesh(const Model& model, const std::string& name) {
  static_assert(sizeof(Vertex) == 36, "a vertex is compared byte for byte, so it must hold no padding");
  // A multimap, since different shapes can have the same key; SameShape tells them apart.
  static PerGame<std::unordered_multimap<size_t, Ref<Mesh>>> shared;
  const MeshData& data = model.data();
  if (!data.boneWeights.empty()) return model.ToMesh(name);

  size_t key = std::hash<std::string_view>()(BytesOf(data.vertices));
  // Just the index counts go into the key, so shapes with equal vertices but other triangles may
  // meet under one key.
  for (const std::vector<uint32_t>& triangles : data.submeshes) key = key * 31 + triangles.size();
  for (auto [each, end] = shared->equal_range(key); each != end;) {
    // An entry whose mesh has gone with its scene is dropped on the way. erase returns the next
    // entry, hence no step forward here, and end stays valid, since erasing spoils just the erased
    // iterator.
    if (!each->second) {
      each = shared->erase(each);
    } else if (SameShape(each->second->data(), data)) {
      // The mesh keeps the name it was first made with, and a change made to it would show on all
      // objects that share it.
      return *each->second;
    } else {
      ++each;
    }
  }
  Mesh& mesh = model.ToMesh(name);
  shared->emplace(key, mesh);
  return mesh;
}

// The name is the cache key, so two materials must not share one: the second would come back as
// the first, whatever its colour or property.
Material& Lasting(const std::string& name, Color color, Surface surface, std::string_view property,
                  MaterialProperties::Value value) {
  return Assets::Cached("material/" + name, [&]() -> Material& {
    Material& material = Assets::Create<Material>(color, surface);
    material.name = name;
    material.Set(property, value);
    return material;
  });
}

}  // namespace

Material& materials::Painted() { return Lasting("Painted", kWhite, Surface::Painted, kPattern, 0.0f); }
Material& materials::Patterned() { return Lasting("Patterned", kWhite, Surface::Painted, kPattern, 0.08f); }
Material& materials::Glowing() { return Lasting("Glowing", kWhite, Surface::Painted, kGlow, 0.7f); }
Material& materials::Water() {
  return Lasting("Water", palette::kWater, Surface::Water, kAccentColor, palette::Lighter(palette::kWater, 0.55f));
}
Material& materials::Glass() { return Lasting("Glass", kWhite, Surface::Glass, kGlow, 0.0f); }
Material& materials::Lava() {
  return Lasting("Lava", palette::kHazard, Surface::Lava, kAccentColor, Color::Hex(0xFF9A30));
}

MeshRenderer& Show(Object& object, const Model& model, Ref<Material> material) {
  return object.Add<MeshRenderer>(SharedMesh(model, object.name), material);
}

Object& AddModel(Object& parent, std::string name, const Model& model, Vec3 localPosition, Ref<Material> material) {
  return Show(parent.AddChild(std::move(name), localPosition), model, material).object();
}

MeshRenderer& ShowBackdrop(Object& object, const Model& model) {
  MeshRenderer& shown = Show(object, model);
  shown.castsShadow = false;
  shown.backdrop = true;
  return shown;
}

Object& AddHorizon(Scene& scene, int slices, const std::function<Model(int slice)>& slice) {
  Object& horizon = scene.Add("Horizon");
  for (int i = 0; i < slices; ++i) ShowBackdrop(horizon.AddChild("Slice"), slice(i));
  return horizon;
}

Object& AddExpanse(Scene& scene, std::string name, Vec3 center, Material& material, Color color) {
  Object& expanse = scene.Add(std::move(name), center);
  Show(expanse, Model().Sheet({1400, 1400}, {.color = color}), material).castsShadow = false;
  return expanse;
}

Object& AddSea(Scene& scene, Vec3 center, float distance) {
  Object& sea = AddExpanse(scene, "Sea", center, materials::Water());
  RandomStream random;
  const Model island = props::Island();
  for (int i = 0; i < 10; ++i) {
    // Islands stand 36 degrees apart, each shifted by up to 10, so neighbours keep at least 16
    // degrees between their centres.
    const float yaw = 36 * static_cast<float>(i) + random.Range(-10, 10);
    const Vec3 at = Euler(0, yaw, 0) * kForward * (distance * random.Range(1, 1.8f));
    Model far;
    far.Add(island, {.turn = {0, yaw * 3, 0}, .scale = Vec3(random.Range(1.2f, 2.6f))});
    // Even islands get a balloon, and i / 2 runs from 0 to 4, so the five balloons differ in
    // colour. The island's scale does not touch the balloon.
    if (i % 2 == 0) far.Add(props::HotAirBalloon(props::Festive(i / 2)), {.at = {22, random.Range(14, 36), 0}});
    Show(sea.AddChild("Island", at), far).castsShadow = false;
  }
  return sea;
}

}  // namespace tumble::art
