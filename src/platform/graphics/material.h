#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/graphics/texture.h"

namespace tumble {

/// How a material is shaded.
enum class Surface {
  Painted,  ///< Lit and shadowed: vertex colour times base colour times base map.
  Glass,    ///< Always see-through, with bright bevels.
  Lava,     ///< Glows and flows, from the base colour to the accent colour.
  Water,    ///< Ripples in the accent colour.
};

// The properties that drawing reads. Any other name is only stored.
inline constexpr std::string_view kBaseColor = "_BaseColor";  ///< Alpha below 1 is see-through. Also "_Color".
inline constexpr std::string_view kBaseMap = "_BaseMap";
/// Tiling in x and y, offset in z and w. The offset also shifts lava, water and the pattern.
inline constexpr std::string_view kBaseMapPlacement = "_BaseMap_ST";
inline constexpr std::string_view kEmissionColor = "_EmissionColor";  ///< Light that the surface adds.
inline constexpr std::string_view kAccentColor = "_AccentColor";
inline constexpr std::string_view kGlow = "_Glow";        ///< 0 is lit; 1 shows the plain colour in any light.
inline constexpr std::string_view kPattern = "_Pattern";  ///< How much darker every other square is; 0.1 is quiet.
inline constexpr std::string_view kTiling = "_Tiling";    ///< Squares, ripples or lava cells a metre, in the world.

/// What properties come to, but for the base colour. Things of one mesh and one finish share a draw call.
struct Finish {
  Surface surface = Surface::Painted;
  Ref<Texture> map;
  Vec4 mapPlacement{1, 1, 0, 0};
  Color emission = kBlack;
  Color accent = kWhite;
  float glow = 0;
  float pattern = 0;
  float tiling = 0.5f;

  bool operator==(const Finish&) const = default;
};

struct Appearance {
  Color color;
  Finish finish;

  bool IsSeeThrough() const { return color.a < 1 || finish.surface == Surface::Glass; }
};

/// Named values: a material's own, or one renderer's overrides.
class MaterialProperties {
 public:
  using Value = std::variant<float, Color, Vec4, Ref<Texture>>;

  /// Throws if drawing reads that name as another type.
  void Set(std::string_view property, Value value);
  bool Has(std::string_view property) const { return Find(property) != nullptr; }
  void Clear() { entries_.clear(); }

  /// A property that is absent or of another type reads as 0, white, zero or empty.
  float GetFloat(std::string_view property) const { return Read<float>(property); }
  Color GetColor(std::string_view property) const { return Read<Color>(property); }
  Vec4 GetVector(std::string_view property) const { return Read<Vec4>(property); }
  Ref<Texture> GetTexture(std::string_view property) const { return Read<Ref<Texture>>(property); }

  void ApplyTo(Appearance& appearance) const;

 private:
  struct Entry {
    std::string name;
    Value value;
    void (*apply)(const Value&, Appearance&);  ///< Null for a name that drawing ignores.
  };

  const Value* Find(std::string_view property) const;
  template <class T>
  T Read(std::string_view property) const {
    const T* value = std::get_if<T>(Find(property));
    return value ? *value : T();
  }

  std::vector<Entry> entries_;
};

/// A shared look: `Assets::Create<Material>(color)`. It starts with a base colour, a base map and its placement, and an
/// emission colour; lava and water also with a tiling and an accent colour.
class Material : public Asset, public MaterialProperties {
 public:
  explicit Material(Color baseColor = kWhite, Surface surface = Surface::Painted);

  Surface surface() const { return surface_; }
  Color color() const { return GetColor(kBaseColor); }
  void SetColor(Color color) { Set(kBaseColor, color); }

  /// A new material with the same name and values. It lasts until the scene changes.
  Material& Copy() const;

 private:
  Surface surface_;
};

}  // namespace tumble
