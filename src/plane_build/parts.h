#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/core/assets.h"
#include "platform/core/color.h"
#include "platform/scene/object.h"

namespace tumble {
class AudioClip;
class Material;
}  // namespace tumble

// What a plane is made of: the kinds of part, the marker on each placed part, and the tags and layers that tell the
// plane's objects apart.
namespace tumble::plane_build {

/// One kind of plane part, described once and shared by the builder, the shop, the stats and the record.
class ItemConfig : public Asset {
 public:
  std::string itemType;           ///< Its key.
  Vec3 size{1, 1, 1};             ///< Cells along x, y and z: whole numbers.
  Template prefab;                ///< Named exactly like `itemType`.
  Ref<Material> previewMaterial;  ///< Not read: the builder tints with its own colours.
  Ref<Component> outlineScript;   ///< Not read.
  float speedBoost = 0;           ///< Added to the forward speed, for each such part.
  float fallReduction = 0;        ///< Taken from the fall speed: wings give negative values.
  float fuelAmount = 0;           ///< Added to the tank.
  Ref<AudioClip> spawnSound;      ///< When the builder has no placing sound of its own.
  Ref<AudioClip> deleteSound;
  Template spawnEffect;  ///< Optional.
  Template deleteEffect;
  Color validColor{0, 1, 0, 1};  ///< Not read.
  Color invalidColor{1, 0, 0, 1};
  // For tail fins.
  float yawSpeedBoost = 0;
  float yawSmoothnessDelta = 0;
  float rollSpeedBoost = 0;
  float rollSmoothnessDelta = 0;

  /// The cells that it fills along each axis.
  IVec3 Cells() const { return IVec3(size); }
};

using Catalogue = std::span<const Ref<ItemConfig>>;

/// On the root of every part of the plane: which kind it is and the lowest cell that it fills.
class PlacedPart : public Component {
 public:
  IVec3 minIndex{0, 0, 0};  ///< Grid coordinates: x and z centred on the platform, y from 0 up.
  std::string itemType;
};

/// The keys of the fifteen kinds. The blank belongs to the key.
namespace parts {
inline constexpr std::string_view kCube = "Cube";
inline constexpr std::string_view kSeat = "Seat";
inline constexpr std::string_view kBotSeat = "BotSeat";
inline constexpr std::string_view kPropeller1 = "Propeller 1";
inline constexpr std::string_view kPropeller2 = "Propeller 2";
inline constexpr std::string_view kBenzin1 = "Benzin 1";
inline constexpr std::string_view kBenzin2 = "Benzin 2";
inline constexpr std::string_view kBenzin3 = "Benzin 3";
inline constexpr std::string_view kTurbo = "Turbo";
inline constexpr std::string_view kKrilo1 = "Krilo 1";
inline constexpr std::string_view kKrilo2 = "Krilo 2";
inline constexpr std::string_view kRocket = "Rocket";
inline constexpr std::string_view kKompensator = "Kompensator";
inline constexpr std::string_view kKil1 = "Kil 1";
inline constexpr std::string_view kKil2 = "Kil 2";

inline bool IsWing(std::string_view key) { return key == kKrilo1 || key == kKrilo2; }
}  // namespace parts

/// Tags of the plane scene's objects.
namespace tags {
inline constexpr std::string_view kSeat = "Seat";
inline constexpr std::string_view kPropeller = "Propeller";
inline constexpr std::string_view kPart = "Part";
inline constexpr std::string_view kPreview = "Preview";
inline constexpr std::string_view kFlightCamera = "FlightCamera";
inline constexpr std::string_view kSpawnZone = "SpawnZone";
inline constexpr std::string_view kPlayerMesh = "PlayerMesh";
}  // namespace tags

/// Layers of the plane scene.
namespace layers {
/// Every object of every placed part, the player's and the rivals'.
Layer Part();
Layer IgnoreRaycast();
/// The build platform's surface.
Layer SpawnZone();
/// The cells of an authored lattice.
Layer SpawnGrid();
/// What the plane hits in flight.
Layer Map();
}  // namespace layers

/// "Seat" for the seat, "Propeller" for either propeller, "Part" for the rest.
std::string_view TagFor(std::string_view key);

/// The name of a template's copy, without every "(Clone)".
std::string WithoutClone(std::string_view name);

/// The first entry of that key.
Ref<ItemConfig> FindConfig(Catalogue catalogue, std::string_view key);
/// The first entry whose template is named like the object without "(Clone)". A renamed part has none.
Ref<ItemConfig> FindConfig(Catalogue catalogue, const Object& part);

/// Its layer on the object and every descendant.
void SetLayerRecursive(Object& root, Layer layer);
/// A new part's marks: its marker, its layer, and its root's tag.
PlacedPart& MarkAsPart(Object& root, IVec3 minIndex, std::string_view key);

}  // namespace tumble::plane_build
