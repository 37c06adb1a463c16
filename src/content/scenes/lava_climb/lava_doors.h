#pragma once

#include "course/trigger_props.h"

namespace tumble::course_modes {
class LavaController;
}

namespace tumble::scenes {

/// The shaft's door: stepping through it sets the lava rising from the bottom.
class LavaDoor : public course::PlayerTrigger {
 public:
  Ref<course_modes::LavaController> lava;

 private:
  void OnPlayerEnter() override;
};

/// At the top of the shaft: the lava stops where it is.
class LavaSummit : public course::PlayerTrigger {
 public:
  Ref<course_modes::LavaController> lava;

 private:
  void OnPlayerEnter() override;
};

}  // namespace tumble::scenes
