#pragma once

#include "platform/graphics/mesh_renderer.h"

// Both change one renderer's overrides, and leave the shared material alone.
namespace tumble::rendering {

/// Tunes a lava surface: its tiling, a random offset that hides repeats, its glow, and an optional scroll.
/// It skips each property that the material lacks.
class SeamlessTextureFixer : public Component {
 public:
  Ref<MeshRenderer> targetRenderer;  ///< Empty for the one on its object.
  bool autoSetup = true;
  bool useTriplanarTiling = true;
  float triplanarTiling = 0.3f;
  float blendSharpness = 4;
  bool useCustomTiling = true;
  Vec2 textureTiling{0.3f, 0.3f};
  bool useRandomOffsets = true;  ///< Not while it scrolls.
  Vec2 randomOffsetRange{0.1f, 0.5f};
  bool enableEmission = true;
  Color emissionColor{1, 0.3f, 0, 1};
  float emissionIntensity = 2;
  bool useEmissionMap = false;  ///< The base texture as the glow's.
  bool enableScrolling = false;
  Vec2 scrollSpeed{0.1f, 0.1f};  ///< Textures a second.

  void RefreshSettings();
  /// Removes every override of the renderer, those of others too.
  void ResetSettings();
  void SetTriplanarTiling(float tiling);
  /// Kept within 1..16.
  void SetBlendSharpness(float sharpness);
  void SetTextureTiling(Vec2 tiling);
  void SetScrollingEnabled(bool enabled) { enableScrolling = enabled; }
  void SetScrollSpeed(Vec2 speed) { scrollSpeed = speed; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  /// Null without a renderer or a material.
  const Material* material() const;
  void Write(std::string_view property, MaterialProperties::Value value) const;
  void WriteTriplanar() const;
  void WriteTiling() const;
  void WriteGlow() const;

  Vec2 baseOffset_;
};

/// Scrolls a texture of the renderer on its object.
class TextureScroller : public Component {
 public:
  Vec2 scrollSpeed{0.1f, 0.1f};  ///< Textures a second.
  std::string texturePropertyName = "_BaseMap";
  bool scrollOnStart = true;
  bool resetOnDisable = false;

  void StartScrolling() { isScrolling_ = true; }
  void StopScrolling() { isScrolling_ = false; }
  void ResetOffset() { SetOffset({}); }
  void SetScrollSpeed(Vec2 speed) { scrollSpeed = speed; }
  void SetScrollSpeedX(float speedX) { scrollSpeed.x = speedX; }
  void SetScrollSpeedY(float speedY) { scrollSpeed.y = speedY; }

 private:
  void OnCreate() override;
  void OnStart() override { isScrolling_ |= scrollOnStart; }
  void OnFrame() override;
  void OnDisable() override;

  std::string Key() const { return texturePropertyName + "_ST"; }
  void SetOffset(Vec2 offset);

  Ref<MeshRenderer> objectRenderer_;
  Vec2 initialTiling_{1, 1};
  Vec2 currentOffset_;
  bool isScrolling_ = false;
};

}  // namespace tumble::rendering
