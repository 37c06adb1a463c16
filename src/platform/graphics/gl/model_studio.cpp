/*
 * Paints a model into a bitmap of its own, with a fixed light and no shadows. FrameModel fits a
 * parallel projection around the vertices, PaintModel sorts the parts into solid and see-through
 * lists and draws them at twice the size, and Halved shrinks the result to smooth its edges.
 * Solids go first, so that their depths hide the see-through parts behind them.
 */
#include "platform/graphics/gl/model_studio.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/graphics/gl/targets.h"
#include "platform/graphics/gl/view_setup.h"

namespace tumble::gl {
namespace {

/// Looks along `rotation` without perspective, and fits the model's outline into the picture.
Viewpoint FrameModel(const ModelTexture& model, Quat rotation) {
  const Quat intoView = Inverse(rotation);
  Bounds seen;
  for (const ModelTexture::Part& part : model.parts) {
    for (const Vertex& vertex : part.mesh->data().vertices) seen.Include(intoView * vertex.position);
  }
  const Vec3 reach = glm::max(seen.Extents(), Vec3(0.001f));
  const Vec2 size(model.view.size);
  // The margin is a share of the picture on both sides, so 0.1 leaves 0.8 for the model. The floor
  // keeps the divisor positive for margins of a half or more.
  const float filled = std::max(1 - 2 * model.view.margin, 0.01f);
  // The tighter axis decides, which keeps the proportions: a reach of 2 by 1 in a picture of 100
  // by 100 with 0.8 filled gives 0.02 / 0.8 * 100 = 2.5 each way.
  const Vec2 half = size * (std::max(reach.x / size.x, reach.y / size.y) / filled);
  const float depth = 2 * Length(reach);
  // The eye lies well outside the model and serves lighting and sorting; the projection does not
  // depend on it.
  return {rotation * (seen.Center() - kForward * (4 * depth)),
          glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, -depth, depth) * Compose(-seen.Center(), intoView)};
}

/// Averages each four pixels, and divides their alpha out.
Bitmap Halved(const Bitmap& large) {
  Bitmap small(large.size / 2);
  for (int y = 0; y < small.size.y; ++y) {
    for (int x = 0; x < small.size.x; ++x) {
      Vec4 sum;
      for (int corner = 0; corner < 4; ++corner) {
        const Color32 pixel = large.At(2 * x + corner % 2, 2 * y + corner / 2);
        sum += Vec4(pixel.r, pixel.g, pixel.b, pixel.a);
      }
      // The shader has multiplied colours by alpha, so dividing by the summed alpha restores them.
      // Two opaque red pixels and two clear ones sum to 510 in red and alpha: full red at alpha
      // 510 / 1020 = 0.5.
      if (sum.w > 0) small.At(x, y) = Color{sum.x / sum.w, sum.y / sum.w, sum.z / sum.w, sum.w / (4 * 255)};
    }
  }
  return small;
}

}  // namespace

Bitmap PaintModel(const ModelTexture& model, Device& device, MeshPass& meshes) {
  const Quat rotation = Euler(model.view.pitch, 180 + model.view.yaw, 0);
  const Viewpoint camera = FrameModel(model, rotation);
  Environment studio;
  // Turned along with the camera, so the light comes from the same side of the picture at any yaw
  // or pitch.
  studio.lighting.toSun = rotation * Vec3(-0.45f, 0.55f, -0.7f);
  studio.fog = {.start = 1e6f, .end = 2e6f};
  device.SetView(DescribeView(camera, studio, 0));

  DrawList solid(DrawList::Order::NearestFirst);
  DrawList seeThrough(DrawList::Order::FarthestFirst);
  for (const auto& [mesh, appearance] : model.parts) {
    if (mesh->bounds().IsEmpty()) continue;
    const float distance = Distance(mesh->bounds().Center(), camera.eye());
    (appearance.IsSeeThrough() ? seeThrough : solid).Add({mesh.get()}, {}, appearance, distance);
  }
  solid.Arrange();
  seeThrough.Arrange();

  const ColorTarget target(model.view.size * 2);
  BeginTarget(target.framebuffer(), target.size(), kClear);
  meshes.DrawSolid(solid, 0);
  // DrawSolid has filled the shared instance buffer with the solid list, so this one must be
  // loaded before its batches are drawn.
  meshes.Load(seeThrough);
  for (const Batch& batch : seeThrough.batches()) meshes.DrawSeeThrough(batch, 0);
  return Halved(ReadPixels(target.size()));
}

}  // namespace tumble::gl
