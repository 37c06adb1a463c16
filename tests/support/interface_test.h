/*
 * Gives interface tests a running game with a canvas to fill, a way to add image boxes and to move
 * fingers, and a matcher for positions.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/ui/canvas.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/image.h"
#include "platform/ui/interface.h"
#include "support/test_game.h"

namespace tumble::support {

/// A game with one empty canvas, on a screen where a canvas unit is a pixel.
class InterfaceTest : public testing::Test {
 protected:
  // Half of the 1920 by 1080 screen set below.
  static constexpr Vec2 kMiddle{960, 540};

  static Object& Box(Object& parent, std::string name, const Spot& spot = {}) {
    return AddRect(parent, std::move(name), spot).object().Add<Image>().object();
  }

  void Finger(TouchPhase phase, Vec2 point, int id = 0) {
    Input::Post(TouchEvent{id, phase, point});
    game.Frames();
  }

  TestGame game{[](Scene&) {}, {.size = {1920, 1080}, .mobile = true}};
  // Stays below `game`, since members are initialised in order and this one needs the active
  // scene.
  Object& screen = MakeScreenCanvas(Scene::Active().Add("Screen")).object();
};

// Allows a distance of less than 0.01, which absorbs rounding in the layout.
MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "it is at " << arg.x << ", " << arg.y;
  return Distance(Vec2(arg), Vec2(x, y)) < 0.01f;
}

}  // namespace tumble::support
