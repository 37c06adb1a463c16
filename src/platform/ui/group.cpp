/*
 * Passes fading, input blocking and clipping down to the objects below by narrowing the
 * `Inherited` state.
 */
#include "platform/ui/group.h"

#include "platform/ui/drawing/canvas_walk.h"

namespace tumble {

bool Group::Allows(const Object& object) {
  const Ref<Group> group = object.Get<Group>();
  if (group && group->enabled() && !group->interactable) return false;
  return !object.parent() || Allows(*object.parent());
}

void Group::HandDown(Inherited& inherited) const {
  inherited.tint.a *= alpha_;
  inherited.blocksInput &= blocksInput;
}

void Clipper::HandDown(Inherited& inherited) const {
  Area window = inherited.Around(rect().area());
  // Nested clippers intersect, so an inner one can't show more than the outer one allows.
  if (inherited.clip) window = {glm::max(window.min, inherited.clip->min), glm::min(window.max, inherited.clip->max)};
  inherited.clip = window;
}

}  // namespace tumble
