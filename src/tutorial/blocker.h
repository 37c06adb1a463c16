#pragma once

#include <vector>

#include "platform/core/color.h"
#include "platform/core/ordered_map.h"
#include "platform/scene/object.h"

namespace tumble {
class Canvas;
class Graphic;
class Image;
}  // namespace tumble

namespace tumble::tutorial {

/// Dims a canvas behind its interface and makes a list of elements unusable for a step, then gives them back.
/// The dimming only darkens: touches go through it.
class UIBlocker : public Component {
 public:
  Ref<Object> blockingPanel;  ///< "TutorialBlocker", while dimming.
  Ref<Image> blockingImage;
  std::vector<Ref<Object>> blockedElements;  ///< A copy of the step's list.
  /// Each blocked element's own graphic's hit flag before the block; true for one without a graphic.
  OrderedMap<Ref<Object>, bool> originalRaycastStates;

  /// Gives back all first. Without `targetCanvas`, the main canvas is dimmed.
  void BlockSpecificElements(const std::vector<Ref<Object>>& toBlock, Color dimColor, Ref<Canvas> targetCanvas);
  void UnblockAll();
  // For a step's own code, one element at a time and without dimming; the runner blocks whole lists.
  void BlockElement(Ref<Object> element);
  void UnblockElement(Ref<Object> element);
  /// Recolours the dimming, if there is any.
  void SetDimColor(Color color);
  /// The root canvas drawn last, else the first canvas; none in a scene without one.
  static Ref<Canvas> FindMainCanvas();

 private:
  void OnDestroy() override { UnblockAll(); }

  void Block(Object& element);
  void GiveBack(Object& element);

  /// Every graphic that a block switched off, with the flag it had: a panel's texts and buttons come back as they
  /// were, not only the panel's own picture.
  OrderedMap<Ref<Graphic>, bool> graphicStates_;
};

}  // namespace tumble::tutorial
