#pragma once

#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"

namespace tumble::course {

/// What the test grounds of both players offer.
struct Yard {
  static Object& Block(Vec3 center, Vec3 size) {
    Object& block = Scene::Active().Add("Block", center);
    block.Add<BoxCollider>(size);
    return block;
  }
  static void Hold(Key key, bool down = true) { Input::Post(KeyEvent{key, down}); }
};

}  // namespace tumble::course
