/*
 * Posts raw mouse, touch and key events and checks what game code sees through Input and
 * OnScreenInput. Posted events take effect when the next frame runs, so each step is a Post()
 * followed by Frames(). States such as Pressed() hold for one frame only and must be read before
 * the next one.
 */
#include "support/test_game.h"

namespace tumble {
namespace {

struct Inputs : ::testing::Test {
  support::TestGame game{[](Scene&) {}};
};

TEST_F(Inputs, AClickShorterThanAFrameIsStillATouchThatBeginsAndEnds) {
  Input::Post(MouseMoveEvent{{30, 40}, {}});
  Input::Post(MouseButtonEvent{MouseButton::Left, true});
  Input::Post(MouseButtonEvent{MouseButton::Left, false});
  // Press and release were posted together but are spread over two frames, so code that looks once
  // a frame misses neither. The button also shows up as a touch at the pointer.
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
    game.Frames();
    ASSERT_EQ(Input::Touches().size(), 1);
    EXPECT_EQ(Input::Touches()[0].phase, phase);
    EXPECT_EQ(Input::Touches()[0].position, Vec2(30, 40));
    EXPECT_EQ(Input::Pressed(MouseButton::Left), phase == TouchPhase::Began);
  }
  game.Frames();
  EXPECT_TRUE(Input::Touches().empty());
  EXPECT_FALSE(Input::Released(MouseButton::Left));
}

TEST_F(Inputs, FingersMoveApartAndOnlyTheFirstIsTheMouse) {
  Input::Post(TouchEvent{4, TouchPhase::Began, {100, 100}});
  Input::Post(TouchEvent{9, TouchPhase::Began, {900, 100}});
  game.Frames();
  Input::Post(TouchEvent{4, TouchPhase::Moved, {100, 130}});
  Input::Post(TouchEvent{9, TouchPhase::Ended, {880, 100}});
  game.Frames();
  // The finger that came second keeps its place at index 1. It went from 900 to 880, hence -20.
  EXPECT_EQ(Input::Touches()[1].delta, Vec2(-20, 0));
  // Thirty pixels give an axis of 3, a tenth of the way moved. The second finger's 20 pixels must
  // not appear in "Mouse X".
  EXPECT_FLOAT_EQ(Input::Axis("Mouse Y"), 3);
  EXPECT_EQ(Input::Axis("Mouse X"), 0);
  EXPECT_TRUE(Input::Held(MouseButton::Left));
}

TEST_F(Inputs, KeysFeedTheOnScreenLayerAndAreLetGoInTheBackground) {
  // Key names are accepted in either case here, and value() throws if a name is unknown.
  Input::Post(KeyEvent{KeyNamed("left").value(), true});
  Input::Post(KeyEvent{KeyNamed("Space").value(), true});
  game.Frames();
  EXPECT_EQ(OnScreenInput::Axis("Horizontal"), -1);
  EXPECT_TRUE(OnScreenInput::Pressed("Jump"));
  game.Frames();
  EXPECT_FALSE(OnScreenInput::Pressed("Jump"));
  // No key-up was posted, so going to the background must itself let go of the keys, or they would
  // stay held.
  game.Background(1);
  EXPECT_EQ(OnScreenInput::Axis("Horizontal"), 0);
  EXPECT_FALSE(OnScreenInput::Held("Jump"));
}

TEST_F(Inputs, EscapeFreesALockedPointerWhichOutlastsASceneLoad) {
  Input::SetPointerLocked(true);
  game.Frames();
  // The load is given two frames to take effect before the lock is checked.
  Scene::Load(0);
  game.Frames(2);
  EXPECT_TRUE(Input::IsPointerLocked());
  Input::Post(KeyEvent{Key::Escape, true});
  game.Frames();
  EXPECT_FALSE(Input::IsPointerLocked());
  // Letting go of the key must not lock the pointer again.
  Input::Post(KeyEvent{Key::Escape, false});
  game.Frames();
  EXPECT_FALSE(Input::IsPointerLocked());
}

// The game is made inside the loop, not by the fixture, because the kind of device is fixed at its
// start.
TEST(FireInput, IsTheLeftButtonOnADesktopButNotOnAPhone) {
  for (const bool mobile : {false, true}) {
    support::TestGame game([](Scene&) {}, {.mobile = mobile});
    Input::Post(MouseButtonEvent{MouseButton::Left, true});
    game.Frames();
    EXPECT_EQ(OnScreenInput::Held("Fire"), !mobile);
    Input::Post(MouseButtonEvent{MouseButton::Left, false});
    game.Frames();
    EXPECT_FALSE(OnScreenInput::Held("Fire"));
  }
}

}  // namespace
}  // namespace tumble
