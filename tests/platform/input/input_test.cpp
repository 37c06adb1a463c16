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
  EXPECT_EQ(Input::Touches()[1].delta, Vec2(-20, 0));
  EXPECT_FLOAT_EQ(Input::Axis("Mouse Y"), 3);
  EXPECT_EQ(Input::Axis("Mouse X"), 0);
  EXPECT_TRUE(Input::Held(MouseButton::Left));
}

TEST_F(Inputs, KeysFeedTheOnScreenLayerAndAreLetGoInTheBackground) {
  Input::Post(KeyEvent{KeyNamed("left").value(), true});
  Input::Post(KeyEvent{KeyNamed("Space").value(), true});
  game.Frames();
  EXPECT_EQ(OnScreenInput::Axis("Horizontal"), -1);
  EXPECT_TRUE(OnScreenInput::Pressed("Jump"));
  game.Frames();
  EXPECT_FALSE(OnScreenInput::Pressed("Jump"));
  game.Background(1);
  EXPECT_EQ(OnScreenInput::Axis("Horizontal"), 0);
  EXPECT_FALSE(OnScreenInput::Held("Jump"));
}

}  // namespace
}  // namespace tumble
