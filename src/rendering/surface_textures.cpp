/*
 * Writes tiling, offset and glow into one renderer's overrides, through two independent
 * components. In the first, the tiling setters and RefreshSettings store fields, then pass through
 * the Write helpers, which ask the material what it supports and what its own offset is. The
 * second keeps tiling and offset itself and rewrites both on each scroll step. OnCreate has to
 * find a renderer first; without one, either component disables itself.
 */
#include "rendering/surface_textures.h"

#include "platform/core/random.h"

namespace tumble::rendering {

void SeamlessTextureFixer::RefreshSettings() {
  if (useTriplanarTiling) WriteTriplanar();
  if (useCustomTiling) WriteTiling();
  if (useRandomOffsets && !enableScrolling) {
    // Each axis draws between minus and plus its range: with 0.1 and 0.5, x lands within 0.1 of
    // zero and y within 0.5. A repeated refresh draws anew instead of adding to the last offset.
    for (int axis = 0; axis < 2; ++axis)
      baseOffset_[axis] = Random::Range(-randomOffsetRange[axis], randomOffsetRange[axis]);
    WriteTiling();
  }
  if (enableEmission) WriteGlow();
}

void SeamlessTextureFixer::ResetSettings() {
  if (targetRenderer) targetRenderer->overrides.Clear();
  baseOffset_ = {};
}

void SeamlessTextureFixer::SetTriplanarTiling(float tiling) {
  triplanarTiling = tiling;
  WriteTriplanar();
}

void SeamlessTextureFixer::SetBlendSharpness(float sharpness) {
  blendSharpness = Clamp(sharpness, 1, 16);
  WriteTriplanar();
}

void SeamlessTextureFixer::SetTextureTiling(Vec2 tiling) {
  textureTiling = tiling;
  WriteTiling();
}

void SeamlessTextureFixer::OnCreate() {
  if (!targetRenderer) targetRenderer = object().Get<MeshRenderer>();
  if (!targetRenderer) SetEnabled(false);
}

void SeamlessTextureFixer::OnStart() {
  if (autoSetup) RefreshSettings();
}

void SeamlessTextureFixer::OnFrame() {
  if (!enableScrolling) return;
  baseOffset_ += scrollSpeed * Time::Delta();
  if (useTriplanarTiling) WriteTriplanar();
  if (useCustomTiling) WriteTiling();
}

const Material* SeamlessTextureFixer::material() const {
  return targetRenderer ? targetRenderer->material().Get() : nullptr;
}

void SeamlessTextureFixer::Write(std::string_view property, MaterialProperties::Value value) const {
  if (material() && material()->Has(property)) targetRenderer->overrides.Set(property, value);
}

void SeamlessTextureFixer::WriteTriplanar() const {
  if (!material() || !material()->Has(kTiling)) return;
  Write(kTiling, triplanarTiling);
  Write("_BlendSharpness", blendSharpness);
}

void SeamlessTextureFixer::WriteTiling() const {
  if (!material()) return;
  // Read from the material and not from the overrides, so repeated writes don't pile up: an own
  // offset of 0.5 and a baseOffset_ of 0.1 give 0.6 however often this runs.
  const Vec4 own = material()->GetVector(kBaseMapPlacement);
  Write(kBaseMapPlacement, Vec4(textureTiling, Vec2(own.z, own.w) + baseOffset_));
}

void SeamlessTextureFixer::WriteGlow() const {
  Write(kEmissionColor, emissionColor * emissionIntensity);
  if (!useEmissionMap || !material() || !material()->GetTexture(kBaseMap) || !material()->Has("_EmissionMap")) return;
  Write("_EmissionMap", material()->GetTexture(kBaseMap));
  // Sits half a texture away from baseOffset_, so 0.1 becomes 0.6. The material's own offset plays
  // no part here.
  Write("_EmissionMap_ST", Vec4(textureTiling, baseOffset_ + 0.5f));
}

void TextureScroller::OnCreate() {
  objectRenderer_ = object().Get<MeshRenderer>();
  if (!objectRenderer_) {
    Log::Error("TextureScroller: Renderer не найден на объекте {}!", object().name);
    return SetEnabled(false);
  }
  // An override already in place wins over the material, so scrolling goes on from the placement
  // in use.
  const MaterialProperties* source = &objectRenderer_->overrides;
  if (!source->Has(Key())) source = objectRenderer_->material().Get();
  if (!source || !source->Has(Key())) return;
  const Vec4 placement = source->GetVector(Key());
  initialTiling_ = Vec2(placement);
  SetOffset({placement.z, placement.w});
}

void TextureScroller::OnFrame() {
  if (isScrolling_) SetOffset(currentOffset_ + scrollSpeed * Time::Delta());
}

void TextureScroller::OnDisable() {
  // Returns to offset zero, not to the offset that OnCreate read; the tiling stays.
  if (resetOnDisable) ResetOffset();
}

void TextureScroller::SetOffset(Vec2 offset) {
  currentOffset_ = offset;
  if (objectRenderer_) objectRenderer_->overrides.Set(Key(), Vec4(initialTiling_, offset));
}

}  // namespace tumble::rendering
