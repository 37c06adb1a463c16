/*
 * Runs the canvases as a whole: it finds what lies under a point, brings layouts up to date before
 * input, and gathers the meshes to draw. Hits and overlays both start from the root canvases and
 * leave out canvases in the world that the main camera can't see. Screen canvases come before
 * world ones in hits, and each kind paints with its own glyph atlas. Gathering may take several
 * rounds, because an atlas that starts anew voids the pieces already painted.
 */
#include "platform/ui/interface.h"

#include "platform/core/screen.h"
#include "platform/graphics/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/cell_grid.h"
#include "platform/ui/controls/pointer_router.h"
#include "platform/ui/drawing/canvas_walk.h"
#include "platform/ui/drawing/glyph_atlas.h"
#include "platform/ui/label.h"

namespace tumble {
namespace {

struct Hit {
  Ref<Object> object;
  float rank;  ///< Higher is nearer the viewer.
};

/// Adds the canvas's hits in draw order.
void AddHits(const Canvas& canvas, Vec2 screenPoint, std::vector<Hit>& hits) {
  const std::optional<Vec2> point = canvas.IsInWorld() ? canvas.rect().ToLocal(screenPoint) : screenPoint;
  if (!point) return;
  // `Hits` passes world canvases only after `CameraSees`, so there is a main camera here.
  const float distance =
      canvas.IsInWorld()
          ? Camera::Main()->ToScreen(TransformPoint(canvas.Mirror(), canvas.transform().ToWorld(Vec3(*point, 0)))).z
          : 0;
  for (const ShownGraphic& shown : CanvasWalk::Graphics(canvas)) {
    if (!shown.graphic->takesHits || !shown.blocksInput || (shown.clip && !shown.clip->Contains(*point))) continue;
    if (!shown.graphic->rect().Contains(screenPoint)) continue;
    // World hits rank by nearness, hence the minus; screen hits rank by their order.
    hits.push_back({shown.graphic->object(), canvas.IsInWorld() ? -distance : static_cast<float>(shown.order)});
  }
}

bool CameraSees(const Canvas& canvas) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera || !camera->visibleLayers.Has(canvas.object().layer())) return false;
  const float depth =
      Dot(canvas.transform().position() - camera->transform().position(), camera->transform().forward());
  // The scaled diagonal serves as a margin, because the depth is that of the canvas's position
  // alone. A canvas of 4 by 3 at scale 1 still counts when it lies 4 behind the camera, but not at
  // 5.
  const float reach = Length(Vec3(canvas.rect().size(), 0) * canvas.transform().scale());
  return depth > -reach && depth < camera->farPlane + reach;
}

bool IsInView(const ShownGraphic& shown, bool inWorld) {
  const Rect& rect = shown.graphic->rect();
  const Area covered = shown.Around(rect.area()), screen{{}, Vec2(Screen::Size())};
  if (shown.tint.a * shown.graphic->color().a <= 0 || (shown.clip && !Overlap(covered, *shown.clip))) return false;
  // On screen any overlap will do, but in the world the middle of the rectangle must be on the
  // screen.
  if (!inWorld) return Overlap(covered, screen);
  const std::optional<Vec2> middle = rect.ToScreen(rect.area().Center());
  return middle && screen.Contains(*middle);
}

}  // namespace

// Members are destroyed in reverse order, so the fonts outlive the atlases that draw with them.
struct Interface::Parts {
  Fonts fonts;
  GlyphAtlas screenAtlas{false};
  GlyphAtlas worldAtlas{true};
  PointerRouter router;
};

Interface::Interface() : parts_(std::make_unique<Parts>()) {}
Interface::~Interface() = default;

std::vector<Ref<Object>> Interface::HitAll(Vec2 screenPoint) { return Get().Hits(screenPoint, false); }

Ref<Object> Interface::HitTop(Vec2 screenPoint) {
  const std::vector<Ref<Object>> hits = Get().Hits(screenPoint, true);
  return hits.empty() ? nullptr : hits.front();
}

Ref<Object> Interface::LastPressed() { return Get().parts_->router.lastPressed(); }

std::vector<Ref<Object>> Interface::Hits(Vec2 screenPoint, bool topOnly) const {
  std::vector<Ref<Object>> objects;
  for (const bool inWorld : {false, true}) {
    std::vector<Hit> hits;
    for (const Canvas* canvas : canvases_) {
      if (canvas->IsInWorld() != inWorld || !canvas->IsRoot() || (inWorld && !CameraSees(*canvas))) continue;
      AddHits(*canvas, screenPoint, hits);
    }
    // The stable sort keeps draw order among equal ranks, and walking it backwards then puts what
    // was drawn last in front.
    std::ranges::stable_sort(hits, {}, &Hit::rank);
    for (auto hit = hits.rbegin(); hit != hits.rend(); ++hit) objects.push_back(hit->object);
    if (topOnly && !objects.empty()) break;
  }
  return objects;
}

std::vector<Ref<Label>> Interface::ShownLabels() {
  std::vector<Ref<Label>> labels;
  for (const Canvas* canvas : Get().canvases_) {
    if (!canvas->IsRoot() || (canvas->IsInWorld() && !CameraSees(*canvas))) continue;
    for (const ShownGraphic& shown : CanvasWalk::Graphics(*canvas)) {
      auto* label = dynamic_cast<Label*>(shown.graphic);
      if (label && !label->text().empty() && IsInView(shown, canvas->IsInWorld())) labels.emplace_back(*label);
    }
  }
  return labels;
}

void Interface::TakeInput() {
  // Must come before routing, so that presses are tested against the current layout.
  Arrange();
  parts_->router.Route();
}

void Interface::Arrange() {
  for (Canvas* canvas : canvases_) canvas->FitToScreen();
  // Arranging one grid can resize, and so queue, another.
  for (size_t i = 0; i < unarranged_.size(); ++i) {
    // Goes by index and copies the entry, because arranging may append to the queue and move its
    // storage. The queue is emptied only after the late arrivals have had their turn.
    const Ref<CellGrid> grid = unarranged_[i];
    if (grid && grid->IsLive()) grid->ArrangeNow();
  }
  unarranged_.clear();
}

const Overlays& Interface::CollectOverlays() {
  for (;;) {
    FillOverlays();
    // Both atlases are asked in every round, even if the first has already cleared. An atlas that
    // fills up early doubles its shorter side, from 1024 by 512 to 1024 by 1024 and so on. At the
    // largest size it returns false though pieces are missing, which ends the loop.
    const bool screenCleared = parts_->screenAtlas.MakeRoom(), worldCleared = parts_->worldAtlas.MakeRoom();
    if (!screenCleared && !worldCleared) return overlays_;
  }
}

void Interface::FillOverlays() {
  overlays_.inWorld.clear();
  overlays_.onScreen.clear();
  std::vector<const Canvas::Sheet*> onScreen;
  for (Canvas* canvas : canvases_) {
    if (!canvas->IsRoot()) continue;
    if (!canvas->IsInWorld()) {
      for (const Canvas::Sheet& sheet : canvas->Sheets(parts_->screenAtlas)) onScreen.push_back(&sheet);
    } else if (CameraSees(*canvas)) {
      for (const Canvas::Sheet& sheet : canvas->Sheets(parts_->worldAtlas)) {
        // These entries point to the sheets' meshes rather than copying them, so they hold only as
        // long as the sheets stay in place.
        overlays_.inWorld.push_back({&sheet.mesh, canvas->Mirror() * canvas->transform().matrix(), canvas->drawnOnTop});
      }
    }
  }
  // Sheets of all screen canvases are sorted together; those of equal order keep the order of
  // their canvases.
  std::ranges::stable_sort(onScreen, {}, &Canvas::Sheet::order);
  for (const Canvas::Sheet* sheet : onScreen) overlays_.onScreen.push_back(&sheet->mesh);
}

}  // namespace tumble
