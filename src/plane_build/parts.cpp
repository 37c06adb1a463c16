/*
 * Gives placed parts their marks, and finds a part's catalogue entry either by key or by the name
 * of the object copied from its template.
 */
#include "plane_build/parts.h"

#include "platform/core/text.h"

namespace tumble::plane_build {

namespace layers {
Layer Part() { return Layer::Named("Part"); }
Layer IgnoreRaycast() { return Layer::Named("Ignore Raycast"); }
Layer SpawnZone() { return Layer::Named("SpawnZone"); }
Layer SpawnGrid() { return Layer::Named("SpawnGrid"); }
Layer Map() { return Layer::Named("Map"); }
}  // namespace layers

// Matches on the start of the key so that both propellers share a tag; the bot seat gets the plain
// part tag.
std::string_view TagFor(std::string_view key) {
  if (key == parts::kSeat) return tags::kSeat;
  if (key.starts_with("Propeller")) return tags::kPropeller;
  return tags::kPart;
}

std::string WithoutClone(std::string_view name) { return ReplaceAll(std::string(name), "(Clone)", ""); }

Ref<ItemConfig> FindConfig(Catalogue catalogue, std::string_view key) {
  for (const Ref<ItemConfig>& config : catalogue) {
    if (config && config->itemType == key) return config;
  }
  return nullptr;
}

// Goes by the object's name and not by its PlacedPart, so a copy without the marker is found too.
Ref<ItemConfig> FindConfig(Catalogue catalogue, const Object& part) {
  const std::string name = WithoutClone(part.name);
  for (const Ref<ItemConfig>& config : catalogue) {
    if (config && config->prefab && config->prefab.name == name) return config;
  }
  return nullptr;
}

void SetLayerRecursive(Object& root, Layer layer) {
  root.Visit(Search::IncludeInactive, [&](Object& each) {
    each.SetLayer(layer);
    return true;
  });
}

// Reuses a marker that is already there, so marking a part again overwrites its cell and key.
PlacedPart& MarkAsPart(Object& root, IVec3 minIndex, std::string_view key) {
  auto& placed = root.GetOrAdd<PlacedPart>();
  placed.minIndex = minIndex;
  placed.itemType = key;
  SetLayerRecursive(root, layers::Part());
  root.tag = TagFor(key);
  return placed;
}

}  // namespace tumble::plane_build
