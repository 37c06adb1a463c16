#pragma once

#include "platform/scene/live_list.h"

namespace tumble {

class Animator;

/// Steps the live animators.
class Animators : public Current<Animators> {
 public:
  // For the frame loop.
  void Advance();

 private:
  friend class Animator;

  LiveList<Animator> live_;
};

}  // namespace tumble
