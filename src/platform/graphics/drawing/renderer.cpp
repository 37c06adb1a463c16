/*
 * Draws a frame as a fixed chain of passes, whose order matters because later ones blend over or
 * read what earlier ones left. `DrawWorld` turns the quality level's `Effort` into culling limits,
 * has `VisibleSet` gather what passes them, and feeds its lists to the shadow, solid and
 * see-through passes. Overlays in the world are woven in by distance, or drawn after the rest if
 * they are on top; those on the screen come last. Targets and passes live in `Frame` and are kept
 * from one frame to the next.
 */
#include "platform/graphics/drawing/renderer.h"

#include "platform/core/screen.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/drawing/spot_projector.h"
#include "platform/graphics/gl/flat_passes.h"
#include "platform/graphics/gl/model_studio.h"
#include "platform/graphics/gl/targets.h"
#include "platform/graphics/gl/view_setup.h"
#include "platform/graphics/quality.h"

namespace tumble {
namespace {

/// What a quality level spends.
struct Effort {
  bool smoothEdges;
  int shadowTaps;        ///< Look-ups a pixel; 0 for no sun shadow.
  int shadowTexels;      ///< Along a side of the shadow map.
  float smallestThing;   ///< Share of the picture's height below which a thing is left out.
  float smallestDetail;  ///< Likewise for a bevel.
  float plainShape;      ///< Likewise for a mesh that has a plainer version.
};

// Indexed by `Quality::Level()`, so the rows must keep the order of the levels. In a picture 1000
// pixels high, `smallestThing` is 4 pixels in the first row and 12 in the last.
constexpr Effort kEfforts[Quality::kLevelCount] = {
    {.smoothEdges = true,
     .shadowTaps = 2,
     .shadowTexels = 1024,
     .smallestThing = 0.004f,
     .smallestDetail = 0.0045f,
     .plainShape = 0.12f},
    {.smoothEdges = false,
     .shadowTaps = 1,
     .shadowTexels = 1024,
     .smallestThing = 0.007f,
     .smallestDetail = 0.006f,
     .plainShape = 0.18f},
    {.smoothEdges = false,
     .shadowTaps = 0,
     .shadowTexels = 0,
     .smallestThing = 0.012f,
     .smallestDetail = 0.016f,
     .plainShape = 0.4f},
};

struct SortedOverlay {
  const Overlays::InWorld* overlay;
  float distance;
};

std::vector<SortedOverlay> VisibleFarthestFirst(const Overlays& overlays, const Viewpoint& camera) {
  std::vector<SortedOverlay> sorted;
  for (const Overlays::InWorld& overlay : overlays.inWorld) {
    // These wait until all else in the world is drawn; see the end of `DrawWorld`.
    if (overlay.onTop) continue;
    Bounds bounds;
    for (const OverlayVertex& vertex : overlay.mesh->vertices) bounds.Include(vertex.position);
    bounds = bounds.Transformed(overlay.toWorld);
    // A mesh without vertices leaves the bounds empty and is dropped here. The pointer kept is
    // into `overlays`, which must outlive the list.
    if (!bounds.IsEmpty() && camera.Sees(bounds)) sorted.push_back({&overlay, Distance(bounds.Center(), camera.eye())});
  }
  // Stable, so that overlays at the same distance blend in the order in which they were given.
  std::ranges::stable_sort(sorted, std::greater(), &SortedOverlay::distance);
  return sorted;
}

/// World overlays that follow one another in the drawing order, gathered into one mesh in the world. Those that
/// share a texture take one draw call between them, and still blend in the order in which they came.
class OverlayRun {
 public:
  bool IsEmpty() const { return mesh_.batches.empty(); }
  const OverlayMesh& mesh() const { return mesh_; }

  void Add(const OverlayMesh& mesh, const Mat4& toWorld) {
    // Taken before the vertices go in: index 0 of the added mesh becomes `first` in the run.
    const auto first = static_cast<uint32_t>(mesh_.vertices.size());
    for (OverlayVertex vertex : mesh.vertices) {
      vertex.position = TransformPoint(toWorld, vertex.position);
      mesh_.vertices.push_back(vertex);
    }
    for (const OverlayMesh::Batch& batch : mesh.batches) {
      // A batch that reaches past the indices is left out whole; `size_t` keeps the sum from
      // wrapping round.
      if (size_t{batch.firstIndex} + batch.indexCount > mesh.indices.size()) continue;
      // Joins only the batch just before. Textures A, A, B, A make three batches: moving the last
      // A to the first would draw it under B.
      if (mesh_.batches.empty() || mesh_.batches.back().texture != batch.texture) {
        mesh_.batches.push_back({.texture = batch.texture, .firstIndex = static_cast<uint32_t>(mesh_.indices.size())});
      }
      for (uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i) {
        mesh_.indices.push_back(first + mesh.indices[i]);
      }
      mesh_.batches.back().indexCount += batch.indexCount;
    }
  }

  void Clear() {
    mesh_.vertices.clear();
    mesh_.indices.clear();
    mesh_.batches.clear();
  }

 private:
  OverlayMesh mesh_;
};

}  // namespace

/// The passes of a frame, in order, and all that they keep between frames.
class Renderer::Frame {
 public:
  void Draw(const Overlays& overlays) {
    size_ = Screen::Size();
    device_.BeginFrame();
    // Done for all overlays before the first target is begun, ahead of the passes that draw with
    // these textures.
    for (const Overlays::InWorld& overlay : overlays.inWorld) PaintModelSprites(*overlay.mesh);
    for (const OverlayMesh* mesh : overlays.onScreen) PaintModelSprites(*mesh);

    const Ref<Environment> chosen = Environment::Main();
    const Environment& environment = chosen ? *chosen : clearNoon_;
    if (const Ref<Camera> camera = Camera::Main()) {
      DrawWorld(*camera, environment, overlays);
    } else {
      // Without a camera the framebuffer is still cleared, so the screen's overlays do not land on
      // an older picture.
      gl::BeginTarget(0, size_, environment.sky.horizon.WithAlpha(1));
    }
    for (const OverlayMesh* mesh : overlays.onScreen) overlays_.DrawOnScreen(*mesh, size_);
  }

  IVec2 size() const { return size_; }
  const DrawStats& stats() const { return device_.stats; }

 private:
  void PaintModelSprites(const OverlayMesh& mesh) {
    for (const OverlayMesh::Batch& batch : mesh.batches) {
      if (const auto* model = dynamic_cast<const ModelTexture*>(batch.texture.Get())) {
        device_.Bind(*model, [&] { return gl::PaintModel(*model, device_, meshes_); });
      }
    }
  }

  void DrawWorld(const Camera& camera, const Environment& environment, const Overlays& overlays) {
    const Effort& effort = kEfforts[Quality::Level()];
    // The picture's height in metres at a distance of one metre, which turns shares of the picture
    // into sizes per metre of distance. A field of view of 60 degrees gives 1.155, so a share of
    // 0.004 is 0.0046, or 4.6 cm at ten metres.
    const float heightAtOneMetre = 2 * std::tan(Radians(camera.fieldOfView) / 2);
    VisibleSet::Culling culling{
        .camera = {camera.transform().position(), camera.Projection(Screen::Aspect()) * camera.View()},
        .layers = camera.visibleLayers,
        .smallestThing = effort.smallestThing * heightAtOneMetre,
        .smallestDetail = effort.smallestDetail * heightAtOneMetre,
        .plainShape = effort.plainShape * heightAtOneMetre,
        .fogEnd = environment.fog.end};
    gl::ViewUniforms view = gl::DescribeView(culling.camera, environment, Time::Precise());
    // With no taps `culling.sun` stays unset, which also skips the shadow pass below.
    if (effort.shadowTaps > 0) {
      culling.sun =
          gl::AimSunShadow(view, camera.transform().forward(), environment.lighting.shadowRadius, effort.shadowTexels);
      culling.shadowDetail = 3 * view.toSun.w;
    }
    // Needs the sun set by now, as it gathers the shadow casters along with what the camera sees.
    visible_.Gather(culling);
    device_.SetView(view);

    if (culling.sun) DrawSunShadow(effort.shadowTexels);
    gl::BeginTarget(WorldFramebuffer(effort.smoothEdges), size_, environment.sky.horizon.WithAlpha(1));
    // Smoothing would blur the background's colour into the world's pixels beside the interface.
    if (!effort.smoothEdges) {
      for (const OverlayMesh* mesh : overlays.onScreen) overlays_.HideBehind(*mesh, size_);
    }
    meshes_.DrawSolid(visible_.solid, effort.shadowTaps);
    sky_.Draw();
    overlays_.DrawInWorld(spots_.Project(visible_.placed, culling.camera, culling.layers), view.worldToClip);
    // Blending needs the colours behind it, so this follows everything solid and the sky.
    DrawSeeThrough(overlays, culling.camera, effort.shadowTaps);
    for (const Overlays::InWorld& overlay : overlays.inWorld) {
      if (!overlay.onTop) continue;
      // Goes through `run_` just to be carried into the world, one overlay at a time and in the
      // order given. `DrawSeeThrough` has left the run empty.
      run_.Add(*overlay.mesh, overlay.toWorld);
      overlays_.DrawInWorld(run_.mesh(), view.worldToClip, true);
      run_.Clear();
    }
    // Set only when this frame smooths its edges, since `WorldFramebuffer` drops it otherwise. The
    // result goes to framebuffer 0, where the screen's overlays are then drawn.
    if (unsmoothed_) {
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      smoothing_.Draw(*unsmoothed_);
    }
  }

  void DrawSunShadow(int texels) {
    // Takes last frame's map out of use first: OpenGL leaves it undefined what is read from a
    // texture that is being drawn into.
    device_.SetShadowMap(0);
    if (!shadow_ || shadow_->size() != texels) shadow_.emplace(texels);
    gl::BeginTarget(shadow_->framebuffer(), IVec2(texels), kClear);
    meshes_.DrawShadowCasters(visible_.shadowCasters);
    device_.SetShadowMap(shadow_->texture());
  }

  GLuint WorldFramebuffer(bool smoothEdges) {
    if (!smoothEdges) {
      unsmoothed_.reset();
      return 0;
    }
    if (!unsmoothed_ || unsmoothed_->size() != size_) unsmoothed_.emplace(size_);
    return unsmoothed_->framebuffer();
  }

  void DrawSeeThrough(const Overlays& overlays, const Viewpoint& camera, int shadowTaps) {
    const DrawList& list = visible_.seeThrough;
    auto batch = list.batches().begin();
    // The first instance not yet drawn, counted through the whole list. With `batch` it keeps the
    // place between calls of `drawBatchesBeyond`.
    int next = 0;
    const auto drawOverlays = [&] {
      // Overlays wait in `run_` until an instance has to be drawn over them, so that neighbours
      // can share a draw call.
      if (!run_.IsEmpty()) overlays_.DrawInWorld(run_.mesh(), camera.worldToClip());
      run_.Clear();
    };
    // An overlay can lie between two instances of one batch, which is then drawn in pieces.
    const auto drawBatchesBeyond = [&](float distance) {
      for (; batch != list.batches().end(); ++batch) {
        const int end = batch->firstInstance + batch->instanceCount;
        Batch piece = *batch;
        // With instances at 9, 6 and 3 and an overlay at 5, the first call draws 9 and 6 and stops
        // at 3. The next call starts a piece there, after the overlay.
        piece.firstInstance = next;
        while (next < end && list.DistanceOf(next) >= distance) ++next;
        piece.instanceCount = next - piece.firstInstance;
        if (piece.instanceCount > 0) {
          drawOverlays();
          meshes_.DrawSeeThrough(piece, shadowTaps);
        }
        if (next < end) return;
      }
    };
    meshes_.Load(list);
    for (const auto& [overlay, distance] : VisibleFarthestFirst(overlays, camera)) {
      drawBatchesBeyond(distance);
      run_.Add(*overlay->mesh, overlay->toWorld);
    }
    // Needed for when no instance is left to set off the drawing of the last overlays.
    drawOverlays();
    drawBatchesBeyond(0);
  }

  // Declared before the passes, which take a reference to it: it is built before them and
  // destroyed after them.
  gl::Device device_;
  gl::MeshPass meshes_{device_};
  gl::SkyPass sky_{device_};
  gl::OverlayPass overlays_{device_};
  gl::SmoothingPass smoothing_{device_};
  std::optional<gl::ShadowTarget> shadow_;
  std::optional<gl::ColorTarget> unsmoothed_;
  VisibleSet visible_;
  OverlayRun run_;
  SpotProjector spots_;
  Environment clearNoon_;
  IVec2 size_;
};

Renderer::Renderer() : frame_(std::make_unique<Frame>()) {}

// Defined here because `unique_ptr` needs the whole of `Frame` to delete it, and the header only
// names it.
Renderer::~Renderer() = default;

void Renderer::Draw(const Overlays& overlays) { frame_->Draw(overlays); }

void Renderer::WaitUntilDrawn() { glFinish(); }

// Uses the size of the last `Draw`, even if the screen has changed since.
Bitmap Renderer::Capture() { return gl::ReadPixels(frame_->size()); }

const DrawStats& Renderer::stats() const { return frame_->stats(); }

}  // namespace tumble
