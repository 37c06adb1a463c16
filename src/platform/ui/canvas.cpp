/*
 * Fits screen canvases to the window and builds the meshes that show the graphics below a canvas.
 * Canvases join Interface's list when enabled and leave it when disabled. FitToScreen gives a root
 * screen canvas its size, scale and place. Sheets paints the graphics into one mesh for each run
 * of equal order, and keeps the result until the canvas or the glyph atlas changes.
 */
#include "platform/ui/canvas.h"

#include "platform/core/screen.h"
#include "platform/graphics/camera.h"
#include "platform/ui/drawing/canvas_painter.h"
#include "platform/ui/drawing/canvas_walk.h"
#include "platform/ui/interface.h"

namespace tumble {

void Canvas::OnCreate() {
  for (const Ref<CanvasElement>& element : object().GetAllBelow<CanvasElement>()) {
    if (element->IsLive()) element->FindCanvas();
  }
}

void Canvas::OnEnable() {
  CanvasElement::OnEnable();
  std::vector<Canvas*>& live = Interface::Get().canvases_;
  // The list stays sorted by serial, whatever the order of enabling.
  live.insert(std::ranges::upper_bound(live, serial(), {}, &Canvas::serial), this);
  FitToScreen();
}

void Canvas::OnDisable() {
  CanvasElement::OnDisable();
  std::erase(Interface::Get().canvases_, this);
}

void Canvas::HandDown(Inherited& inherited) const {
  if (!order_) return;
  inherited.order = *order_;
  // A subtree with an order of its own also leaves the clip of its surroundings.
  inherited.clip.reset();
}

Mat4 Canvas::Mirror() const {
  const Ref<Camera> camera = Camera::Main();
  if (!IsInWorld() || !camera) return Mat4();
  const Vec3 pivot = transform().position();
  if (Dot(camera->transform().position() - pivot, transform().forward()) <= 0) return Mat4();
  const Vec3 across = transform().right();
  // Sends a point to the other side of the pivot along the right axis: with the pivot at x = 3 and
  // that axis along x, 5 goes to 6 - 5 = 1.
  Mat4 reflection = Mat4(glm::mat3(1) - 2.0f * glm::outerProduct(across, across));
  reflection[3] = Vec4(2.0f * Dot(pivot, across) * across, 1);
  return reflection;
}

void Canvas::FitToScreen() {
  if (IsInWorld() || !IsRoot()) return;
  const Vec2 pixels(Screen::Size());
  // At 2560 by 1440 a unit is 1.333 pixels, so the canvas becomes 1920 units wide.
  const float pixelsPerUnit = pixels.y / kHeight;
  const Vec2 size(pixels.x / pixelsPerUnit, kHeight);
  if (rect().size() != size) rect().SetSize(size);

  const Ref<Object> parent = object().parent();
  const Vec3 scale = pixelsPerUnit / (parent ? parent->transform().scale() : Vec3(1));
  // A parent scale of zero gives no finite result, and the old scale then stays.
  if (IsFinite(scale) && transform().localScale() != scale) transform().SetLocalScale(scale);
  const Vec3 middle(pixels * 0.5f, 0);
  if (Distance(transform().position(), middle) > 0.01f || Distance(transform().right(), kRight) > 1e-4f) {
    transform().SetPose(middle, {});
  }
}

const std::vector<Canvas::Sheet>& Canvas::Sheets(GlyphAtlas& atlas) {
  if (!changed_ && atlasEdition_ == atlas.edition()) return sheets_;
  changed_ = false;
  atlasEdition_ = atlas.edition();

  size_t used = 0;
  for (const ShownGraphic& shown : CanvasWalk::Graphics(*this)) {
    if (shown.tint.a <= 0 || shown.graphic->color().a <= 0) continue;
    if (used == 0 || sheets_[used - 1].order != shown.order) {
      // Sheets from the last build are refilled, which reuses the memory of their vectors.
      if (used == sheets_.size()) sheets_.emplace_back();
      Sheet& sheet = sheets_[used++];
      sheet.order = shown.order;
      sheet.mesh.vertices.clear();
      sheet.mesh.indices.clear();
      sheet.mesh.batches.clear();
    }
    CanvasPainter painter(sheets_[used - 1].mesh, atlas, shown, IsInWorld());
    shown.graphic->Paint(painter);
  }
  sheets_.resize(used);
  return sheets_;
}

Canvas& MakeScreenCanvas(Object& object, int order) {
  Canvas& canvas = object.Add<Canvas>();
  canvas.SetOrder(order);
  canvas.FitToScreen();
  return canvas;
}

Canvas& MakeWorldCanvas(Object& object, Vec2 size, float metresPerUnit) {
  Canvas& canvas = object.Add<Canvas>(Canvas::Space::World);
  canvas.rect().SetSize(size);
  object.transform().SetLocalScale(Vec3(metresPerUnit));
  return canvas;
}

}  // namespace tumble
