#pragma once

#include <memory>
#include <vector>

#include "platform/core/current.h"
#include "platform/graphics/overlay.h"
#include "platform/ui/element.h"

namespace tumble {

class CellGrid;
class Label;

/// All live canvases: what lies under a point, and what there is to draw.
class Interface : public Current<Interface> {
 public:
  /// Throws `StartupError` when a font is missing.
  Interface();
  ~Interface();

  /// The objects whose graphics take a hit there, topmost first: the screen's, then the world's from near to far.
  static std::vector<Ref<Object>> HitAll(Vec2 screenPoint);
  static Ref<Object> HitTop(Vec2 screenPoint);
  /// The object that took the latest press, from that very frame on. Empty when nothing took it.
  static Ref<Object> LastPressed();
  /// The labels with text that is in view, covered or not.
  static std::vector<Ref<Label>> ShownLabels();

  // For the frame loop.
  void TakeInput();
  /// Brings canvases and grids up to date with the screen and their children, whether or not the frame is drawn.
  void Arrange();
  /// Good until the scene next changes.
  const Overlays& CollectOverlays();

 private:
  friend class Canvas;
  friend class CellGrid;

  std::vector<Ref<Object>> Hits(Vec2 screenPoint, bool topOnly) const;
  void FillOverlays();

  struct Parts;
  std::unique_ptr<Parts> parts_;
  std::vector<Canvas*> canvases_;  ///< In authored order.
  std::vector<Ref<CellGrid>> unarranged_;
  Overlays overlays_;
};

}  // namespace tumble
