/*
 * Draws the sky dome, the overlays in the world or on the screen, and the smoothing of a finished
 * picture. Each pass prepares a vertex array in its constructor and sets the depth, blending and
 * culling it needs on every draw, as that state is shared with the other passes. HideBehind lays
 * the opaque parts of a screen overlay into the depth buffer alone; it helps when called before
 * the world is drawn, with DrawOnScreen adding the colours afterwards.
 */
#include "platform/graphics/gl/flat_passes.h"

#include <algorithm>
#include <span>

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/graphics/drawing/cloud_panorama.h"

namespace tumble::gl {
namespace {

/// The sky above the horizon; below it the background shows, in the horizon's colour.
MeshData Dome() {
  constexpr uint32_t kSegments = 32;
  constexpr float kElevations[] = {0, 3, 6, 10, 14, 19, 25, 32, 40, 50, 62, 76, 90};
  constexpr float kPanoramaDegrees = 45;

  MeshData dome;
  std::vector<uint32_t>& indices = dome.submeshes.emplace_back();
  for (const float elevation : kElevations) {
    // Each ring has 33 vertices for 32 segments: the last repeats the first one's place but
    // carries 1 instead of 0 as its horizontal texture coordinate.
    for (uint32_t segment = 0; segment <= kSegments; ++segment) {
      const float turn = static_cast<float>(segment) / kSegments;
      const auto here = static_cast<uint32_t>(dome.vertices.size());
      // The last vertex turns by 0 rather than 360 degrees, so that rounding cannot open a seam.
      // The vertical coordinate falls from 1 at the horizon to 0 at 45 degrees and to -1 at the
      // zenith.
      dome.vertices.push_back({.position = Euler(-elevation, segment == kSegments ? 0 : turn * 360, 0) * kForward,
                               .uv = {turn, 1 - elevation / kPanoramaDegrees}});
      if (elevation == 0 || segment == 0) continue;
      // The same segment one ring lower: vertex 40 is segment 7 of the second ring, and 7 lies
      // below it.
      const uint32_t below = here - kSegments - 1;
      indices.insert(indices.end(), {here - 1, here, below, here - 1, below, below - 1});
    }
  }
  return dome;
}

/// Screen pixels, with the origin at the bottom left, to clip space, all at the middle depth.
Mat4 ScreenToClip(IVec2 screenSize) {
  Mat4 toClip = glm::ortho<float>(0, static_cast<float>(screenSize.x), 0, static_cast<float>(screenSize.y));
  // Drops the vertex's own z, so that depth comes from the translation alone, which HideBehind
  // replaces.
  toClip[2][2] = 0;
  return toClip;
}

void SetClip(const std::optional<Area>& clip) {
  Switch(GL_SCISSOR_TEST, clip.has_value());
  if (!clip) return;
  const auto pixel = [](float coordinate) { return Clamp(RoundToInt(coordinate), 0, 1 << 15); };
  // Corners are rounded, not the size, so areas that share an edge still meet: 10.4 to 20.6 covers
  // pixels 10 up to 21, a width of 11.
  const IVec2 corner(pixel(clip->min.x), pixel(clip->min.y));
  // OpenGL refuses a negative size, so an area turned inside out becomes empty and hides
  // everything.
  const IVec2 size = glm::max(IVec2(pixel(clip->max.x), pixel(clip->max.y)) - corner, IVec2(0));
  glScissor(corner.x, corner.y, size.x, size.y);
}

}  // namespace

SkyPass::SkyPass(Device& device) : device_(device), dome_(Dome()) {
  panorama_.repeats = true;
  // The index buffer that Upload binds is recorded in the bound vertex array, so this comes first.
  // Draw relies on that record and does not upload again.
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, device_.Upload(dome_).vertices);
  glEnableVertexAttribArray(kPosition);
  glEnableVertexAttribArray(kUv);
  glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, position)));
  glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, uv)));
}

void SkyPass::Draw() {
  glBindVertexArray(layout_);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDisable(GL_POLYGON_OFFSET_FILL);
  // The sky is tested against the depth already there but leaves none, so it cannot hide what is
  // drawn later.
  glDepthMask(GL_FALSE);
  device_.Use({&kSkyShader});
  device_.Bind(panorama_, PaintCloudPanorama);
  device_.DrawTriangles(0, dome_.data().submeshes.front().size());
}

OverlayPass::OverlayPass(Device& device) : device_(device) {
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  const auto point = [](Attribute attribute, int count, GLenum type, size_t field) {
    glEnableVertexAttribArray(attribute);
    // Types other than float are normalised, so a colour byte of 255 reaches the shader as 1.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(OverlayVertex), Offset(field));
  };
  point(kPosition, 3, GL_FLOAT, offsetof(OverlayVertex, position));
  point(kUv, 2, GL_FLOAT, offsetof(OverlayVertex, uv));
  point(kColor, 4, GL_UNSIGNED_BYTE, offsetof(OverlayVertex, color));
}

void OverlayPass::DrawInWorld(const OverlayMesh& mesh, const Mat4& toClip, bool onTop) {
  Draw(mesh, toClip, false, !onTop);
}

void OverlayPass::DrawOnScreen(const OverlayMesh& mesh, IVec2 screenSize) {
  Draw(mesh, ScreenToClip(screenSize), true, false);
}

void OverlayPass::HideBehind(const OverlayMesh& mesh, IVec2 screenSize) {
  opaque_.clear();
  opaqueRuns_.clear();
  for (const OverlayMesh::Batch& batch : mesh.batches) {
    // The sum is made in size_t, where two 32-bit numbers cannot wrap around and pass the test.
    if (batch.texture || size_t{batch.firstIndex} + batch.indexCount > mesh.indices.size()) continue;
    const auto first = static_cast<uint32_t>(opaque_.size());
    // Leftover indices that make no whole triangle are cut off: 8 become 6.
    const auto corners = std::span(mesh.indices).subspan(batch.firstIndex, batch.indexCount / 3 * 3);
    for (size_t corner = 0; corner < corners.size(); corner += 3) {
      const auto triangle = corners.subspan(corner, 3);
      // One corner that is not fully opaque rules out the triangle, since the world must show
      // through it. The index is checked before the vertex is read.
      const bool opaque = std::ranges::all_of(triangle, [&](uint32_t index) {
        return index < mesh.vertices.size() && mesh.vertices[index].color.a == 255;
      });
      if (opaque) opaque_.insert(opaque_.end(), triangle.begin(), triangle.end());
    }
    const auto count = static_cast<uint32_t>(opaque_.size()) - first;
    // The run counts from the start of `opaque_`, which is uploaded in place of the mesh's own
    // indices.
    if (count > 0) opaqueRuns_.push_back({first, count, batch.clip});
  }
  if (opaque_.empty()) return;

  Upload(mesh, opaque_);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_POLYGON_OFFSET_FILL);
  Mat4 toClip = ScreenToClip(screenSize);
  // With GL_LEQUAL, whatever lies farther than this plane fails the depth test under these pixels
  // and need not be shaded.
  toClip[3][2] = -1;  // The near plane.
  const Program& program = device_.Use({.text = &kOverlayShader});
  glUniformMatrix4fv(program.toClip, 1, GL_FALSE, &toClip[0].x);
  for (const Run& run : opaqueRuns_) {
    SetClip(run.clip);
    device_.DrawTriangles(run.firstIndex, run.indexCount);
  }
  SetClip(std::nullopt);
  // The other passes here do not set the colour mask, so leaving it off would make their drawing
  // vanish.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void OverlayPass::Upload(const OverlayMesh& mesh, const std::vector<uint32_t>& indices) {
  glBindVertexArray(layout_);
  Fill(GL_ARRAY_BUFFER, vertices_, mesh.vertices);
  Fill(GL_ELEMENT_ARRAY_BUFFER, indices_, indices);
}

void OverlayPass::Draw(const OverlayMesh& mesh, const Mat4& toClip, bool onScreen, bool depthTested) {
  if (mesh.indices.empty()) return;
  Upload(mesh, mesh.indices);
  glEnable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  Switch(GL_DEPTH_TEST, depthTested);
  // A sign's text or a shadow spot wins against the surface that it lies on.
  Switch(GL_POLYGON_OFFSET_FILL, !onScreen);
  glPolygonOffset(-1, -2);

  for (const OverlayMesh::Batch& batch : mesh.batches) {
    if (size_t{batch.firstIndex} + batch.indexCount > mesh.indices.size()) continue;
    const Program& program = device_.Use({.text = &kOverlayShader, .textured = static_cast<bool>(batch.texture)});
    if (batch.texture) device_.Bind(*batch.texture);
    // Uniforms belong to a program, and textured and plain batches use different ones, so each
    // batch sets the matrix again.
    glUniformMatrix4fv(program.toClip, 1, GL_FALSE, &toClip[0].x);
    if (onScreen) SetClip(batch.clip);
    device_.DrawTriangles(batch.firstIndex, batch.indexCount);
  }
  SetClip(std::nullopt);
}

SmoothingPass::SmoothingPass(Device& device) : device_(device) {
  glBindVertexArray(layout_);
  // DrawTriangles needs an index buffer even for this single triangle. No vertex attributes are
  // enabled, which leaves the shader just the vertex number to place the corners by.
  Fill(GL_ELEMENT_ARRAY_BUFFER, indices_, std::array<uint32_t, 3>{0, 1, 2}, GL_STATIC_DRAW);
}

void SmoothingPass::Draw(const ColorTarget& picture) {
  glBindVertexArray(layout_);
  for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND}) glDisable(capability);
  device_.Use({&kSmoothingShader});
  glBindTexture(GL_TEXTURE_2D, picture.texture());
  device_.DrawTriangles(0, 3);
  // Unbound again, because sampling a texture while it is being drawn into is undefined in OpenGL.
  glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace tumble::gl
