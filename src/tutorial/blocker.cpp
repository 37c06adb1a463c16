/*
 * Blocks elements by switching off the hit flags of their graphics and locking their groups, and
 * remembers the earlier flags so that they can be put back. `Block` records before it changes,
 * `GiveBack` restores from the records, and `UnblockAll` also removes the dimming panel and
 * empties the records. A new list starts from `UnblockAll`, so flags left by one block are not
 * recorded as the originals of the next.
 */
#include "tutorial/blocker.h"

#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/group.h"
#include "platform/ui/image.h"

namespace tumble::tutorial {
namespace {

/// The element's own graphic and those of its active descendants.
std::vector<Ref<Graphic>> GraphicsOf(const Object& element) { return element.GetAllBelow<Graphic>(Search::ActiveOnly); }

void Lock(Object& element) {
  Group& group = element.GetOrAdd<Group>();
  group.interactable = false;
  group.blocksInput = false;
}

void Unlock(Object& element) {
  // `Lock` adds a missing group, but unlocking does not; the group stays on the element, with both
  // flags set to true.
  if (const Ref<Group> group = element.Get<Group>()) {
    group->interactable = true;
    group->blocksInput = true;
  }
}

}  // namespace

void UIBlocker::BlockSpecificElements(const std::vector<Ref<Object>>& toBlock, Color dimColor,
                                      Ref<Canvas> targetCanvas) {
  UnblockAll();
  blockedElements = toBlock;
  // Without any canvas there is no dimming, but the elements are still blocked below.
  if (const Ref<Canvas> canvas = targetCanvas ? targetCanvas : FindMainCanvas()) {
    // On a screen, far past the canvas's own rectangle, which is only the safe part of it.
    const Spot spot = canvas->IsInWorld() ? Spot::Fill() : Spot::Fill(-3 * Canvas::kHeight);
    Rect& panel = AddRect(canvas->object(), "TutorialBlocker", spot);
    Image& image = panel.object().Add<Image>();
    image.SetColor(dimColor);
    // The panel must let touches through, or it would take them from whatever lies behind it.
    image.takesHits = false;
    // The first sibling is drawn first, so the panel lies behind the canvas's other children.
    panel.object().SetSiblingIndex(0);
    blockingPanel = panel.object();
    blockingImage = image;
  }
  for (const Ref<Object>& element : blockedElements) {
    if (element) Block(*element);
  }
}

void UIBlocker::Block(Object& element) {
  if (!originalRaycastStates.Contains(element)) {
    const Ref<Graphic> own = element.Get<Graphic>();
    originalRaycastStates[element] = own ? own->takesHits : true;
  }
  for (const Ref<Graphic>& graphic : GraphicsOf(element)) {
    // Keeps the first flag only. If a panel and its child button are both listed, the button's
    // graphic is already off when its own turn comes, and recording it again would lose the
    // original true.
    if (!graphicStates_.Contains(graphic)) graphicStates_[graphic] = graphic->takesHits;
    graphic->takesHits = false;
  }
  Lock(element);
}

void UIBlocker::GiveBack(Object& element) {
  // An element that is in the public list but never went through `Block` has no recorded flag, so
  // its active graphics are simply switched on.
  if (!originalRaycastStates.Contains(element)) {
    for (const Ref<Graphic>& graphic : GraphicsOf(element)) graphic->takesHits = true;
  }
  std::vector<Ref<Graphic>> restored;
  // Walks the records rather than the active graphics, so one that was deactivated during the
  // block is restored too.
  for (const auto& [graphic, takesHits] : graphicStates_) {
    if (!graphic || !graphic->object().IsWithin(element)) continue;
    graphic->takesHits = takesHits;
    restored.push_back(graphic);
  }
  // Erased after the loop, because erasing inside it would change the map being walked.
  for (const Ref<Graphic>& graphic : restored) graphicStates_.Erase(graphic);
}

void UIBlocker::UnblockAll() {
  if (blockingPanel) blockingPanel->Destroy();
  blockingPanel = nullptr;
  blockingImage = nullptr;
  for (const Ref<Object>& element : blockedElements) {
    if (!element) continue;
    GiveBack(*element);
    Unlock(*element);
  }
  blockedElements.clear();
  originalRaycastStates.Clear();
  graphicStates_.Clear();
}

void UIBlocker::BlockElement(Ref<Object> element) {
  // A second entry for the same element would be pointless, so duplicates and null are ignored.
  if (!element || std::ranges::count(blockedElements, element)) return;
  blockedElements.push_back(element);
  Block(*element);
}

void UIBlocker::UnblockElement(Ref<Object> element) {
  // `std::erase` returns the number removed; 0 means that the element was not blocked, and its
  // flags stay untouched.
  if (!element || !std::erase(blockedElements, element)) return;
  GiveBack(*element);
  Unlock(*element);
}

void UIBlocker::SetDimColor(Color color) {
  if (blockingImage) blockingImage->SetColor(color);
}

Ref<Canvas> UIBlocker::FindMainCanvas() {
  const std::vector<Ref<Canvas>> canvases = Scene::Active().FindAll<Canvas>();
  Ref<Canvas> best;
  for (const Ref<Canvas>& canvas : canvases) {
    if (!canvas->IsRoot()) continue;
    // The strict comparison keeps the first of equals: with orders 0, 5 and 5, the first canvas of
    // order 5 wins. A canvas without an order counts as 0.
    if (!best || canvas->order().value_or(0) > best->order().value_or(0)) best = canvas;
  }
  if (best) return best;
  return canvases.empty() ? nullptr : canvases.front();
}

}  // namespace tumble::tutorial
