/*
 * Draws batches of meshes with instancing, into a shadow map, as solids or as see-through
 * surfaces. Load sends a list's instances and own indices into two buffers that the next list will
 * overwrite, and batches point into them by offset, so a batch can be drawn only while its own
 * list is the last one loaded. Begin sets the fixed state, Shade the program and its uniforms, and
 * Draw the geometry. The shadow pass skips Shade, since one depth program serves its whole list.
 */
#include "platform/graphics/gl/mesh_pass.h"

namespace tumble::gl {
namespace {

/// Solid batches between hand-overs to the rasteriser: more often costs more than it overlaps.
constexpr int kBatchesAHandOver = 6;

// Only painted surfaces pass on their map and the shadow taps. One with pattern 0, no map and 0
// taps becomes PLAIN, which the shader then lights at the triangles' corners.
Variant VariantFor(const Finish& finish, int shadowTaps) {
  switch (finish.surface) {
    case Surface::Glass: return {&kSurfaceShader, "GLASS"};
    case Surface::Lava: return {&kSurfaceShader, "LAVA"};
    case Surface::Water: return {&kSurfaceShader, "WATER"};
    case Surface::Painted: break;
  }
  return {&kSurfaceShader, finish.pattern > 0 ? "PATTERNED" : "PLAIN", static_cast<bool>(finish.map), shadowTaps};
}

}  // namespace

MeshPass::MeshPass(Device& device) : device_(device) {
  glBindVertexArray(layout_);
  for (GLuint attribute = kPosition; attribute <= kTint; ++attribute) {
    glEnableVertexAttribArray(attribute);
    // The transform's rows and the tint advance once an instance, the other attributes once a
    // vertex.
    glVertexAttribDivisor(attribute, attribute >= kRows ? 1 : 0);
  }
}

void MeshPass::Load(const DrawList& list) {
  // The index buffer is part of the vertex array, and must not be changed in another pass's.
  glBindVertexArray(layout_);
  Fill(GL_ARRAY_BUFFER, instances_, list.instances());
  // Old contents may stay when the list has no indices, as Draw binds this buffer only for batches
  // with a count of their own.
  if (!list.indices().empty()) Fill(GL_ELEMENT_ARRAY_BUFFER, ownIndices_, list.indices());
}

void MeshPass::DrawShadowCasters(const DrawList& list) {
  Load(list);
  Begin(false);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes depths away from the sun, further on slanted faces, so that a lit surface does not
  // shade itself. Begin switches the offset off again for the next pass.
  glPolygonOffset(1.5f, 4);
  device_.Use({&kDepthShader});
  for (const Batch& batch : list.batches()) Draw(batch);
}

void MeshPass::DrawSolid(const DrawList& list, int shadowTaps) {
  Load(list);
  Begin(false);
  int drawn = 0;
  for (const Batch& batch : list.batches()) {
    Shade(batch, shadowTaps, false);
    Draw(batch);
    if (++drawn % kBatchesAHandOver == 0) device_.HandOver();
  }
}

void MeshPass::DrawSeeThrough(const Batch& batch, int shadowTaps) {
  Begin(true);
  // The far bevels of a pane show through it, so that its whole outline can be seen.
  Switch(GL_CULL_FACE, batch.finish.surface != Surface::Glass);
  Shade(batch, shadowTaps, true);
  Draw(batch);
}

void MeshPass::Begin(bool blended) {
  glBindVertexArray(layout_);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glDisable(GL_POLYGON_OFFSET_FILL);
  Switch(GL_BLEND, blended);
  // Blended triangles are still hidden by nearer solids, but write no depth and so do not hide
  // what is drawn after them.
  glDepthMask(!blended);
}

void MeshPass::Shade(const Batch& batch, int shadowTaps, bool blended) {
  const Finish& finish = batch.finish;
  const Variant variant = VariantFor(finish, batch.inShadowMap ? shadowTaps : 0);
  const Program& program = device_.Use(variant);
  if (variant.textured) device_.Bind(*finish.map);
  const Color& light = finish.emission;
  // Squared because the shader adds it to squared colours before taking the root: 0.5 goes in as
  // 0.25.
  glUniform4f(program.emission, light.r * light.r, light.g * light.g, light.b * light.b, Clamp01(finish.glow));
  glUniform4f(program.accent, finish.accent.r, finish.accent.g, finish.accent.b, finish.accent.a);
  // The third value is the least alpha: 1 makes solids opaque whatever their paint says, 0 leaves
  // blended ones as they are.
  glUniform4f(program.tuning, finish.pattern, finish.tiling, blended ? 0 : 1, 0);
  glUniform4fv(program.mapPlacement, 1, &finish.mapPlacement.x);
}

void MeshPass::Draw(const Batch& batch) {
  const MeshBuffers& buffers = device_.Upload(*batch.shape.mesh);
  const auto point = [&](Attribute attribute, int count, GLenum type, size_t field) {
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), Offset(field));
  };
  glBindBuffer(GL_ARRAY_BUFFER, buffers.vertices);
  point(kPosition, 3, GL_FLOAT, offsetof(Vertex, position));
  point(kNormal, 3, GL_FLOAT, offsetof(Vertex, normal));
  point(kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
  point(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));

  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  for (GLuint attribute = kRows; attribute <= kTint; ++attribute) {
    // The draw call takes no first instance, so the pointers themselves start at the batch's first
    // one and must be set anew for each batch.
    const size_t field = batch.firstInstance * sizeof(Instance) + (attribute - kRows) * sizeof(Vec4);
    glVertexAttribPointer(attribute, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), Offset(field));
  }

  // Mirroring reverses the winding, and culling would otherwise remove the near faces instead of
  // the far ones.
  glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
  if (batch.ownIndices.count > 0) {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ownIndices_);
    device_.DrawTriangles(batch.ownIndices.first, batch.ownIndices.count, batch.instanceCount);
    return;
  }
  const MeshBuffers::Range range = buffers.submeshes[batch.shape.submesh];
  device_.DrawTriangles(range.first, range.count, batch.instanceCount);
}

}  // namespace tumble::gl
