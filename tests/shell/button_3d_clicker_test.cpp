/*
 * Presses a button in the world through simulated fingers and mouse events, and checks the clicks
 * and the pointer events that follow. The fixture writes each event as a word into one string, so
 * a comparison shows order and number at once. Clicks are counted apart, because they come from
 * the button and not from the clicker.
 */
#include "shell/widgets/button_3d_clicker.h"

#include "platform/graphics/camera.h"
#include "support/interface_test.h"

namespace tumble::shell {
namespace {

/// A button on a panel 5 m in front of the camera, which counts what it is told.
class WorldButton : public support::InterfaceTest {
 protected:
  WorldButton() {
    Scene::Active().Add("Camera").Add<Camera>();
    Object& panel =
        Box(MakeWorldCanvas(Scene::Active().Add("Panel", {0, 0, 5}), {200, 200}).object(), "Buy", Spot::Fill());
    button = panel.Add<Button>().Bind([this] { ++clicks; });
    clicker = panel.Add<Button3DClicker>();
    clicker->onPointerDown.Subscribe(panel, [this] { entries += "down "; });
    clicker->onPointerUp.Subscribe(panel, [this] { entries += "up "; });
    clicker->onPointerExit.Subscribe(panel, [this] { entries += "exit "; });
    // Lets the new scene settle before a test sends its first press.
    game.Frames();
  }

  Ref<Button> button;
  Ref<Button3DClicker> clicker;
  int clicks = 0;
  std::string entries;
};

TEST_F(WorldButton, ActsOnThePressOnceThoughATapIsBothATouchAndTheMouse) {
  Finger(TouchPhase::Began, kMiddle);
  EXPECT_TRUE(Input::AllTouches().front().taken) << "the button has the press, which is the mouse's too";
  EXPECT_FALSE(Input::Pressed(MouseButton::Left));
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(clicker->isPointerDown);
  Finger(TouchPhase::Ended, kMiddle);
  EXPECT_EQ(clicks, 1) << "not again on the release";

  // The mouse is moved first so that the press lands on the button. Frames between press and
  // release let each be seen by itself.
  Input::Post(MouseMoveEvent{kMiddle, {}});
  Input::Post(MouseButtonEvent{MouseButton::Left, true});
  game.Frames();
  Input::Post(MouseButtonEvent{MouseButton::Left, false});
  game.Frames();
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(entries, "down up down up ");
  EXPECT_FALSE(clicker->isPointerDown);
}

TEST_F(WorldButton, APanelOrControlOnTheScreenInFrontTakesThePress) {
  // The 300 by 300 box covers the middle of the screen, where the finger goes down.
  Object& overlay = Box(screen, "Stick", Spot::Centered({}, {300, 300}));
  Finger(TouchPhase::Began, kMiddle);
  Finger(TouchPhase::Ended, kMiddle);
  EXPECT_EQ(clicks, 0);
  overlay.SetActive(false);
  Finger(TouchPhase::Began, kMiddle, 1);
  Finger(TouchPhase::Ended, kMiddle, 1);
  EXPECT_EQ(clicks, 1) << "a second finger presses it too";
}

TEST_F(WorldButton, SlidingOffEndsTheHoverAndALockedButtonTakesNothing) {
  Finger(TouchPhase::Began, kMiddle);
  // 600 to the side is off the button: the hover ends there, but the press lasts until the finger
  // lifts.
  Finger(TouchPhase::Moved, kMiddle + Vec2(600, 0));
  EXPECT_FALSE(clicker->isPointerOver);
  EXPECT_TRUE(clicker->isPointerDown);
  Finger(TouchPhase::Ended, kMiddle + Vec2(600, 0));
  EXPECT_EQ(entries, "down exit up ");

  button->SetInteractable(false);
  // No event may be added either, so the string must stay as it was.
  Finger(TouchPhase::Began, kMiddle);
  Finger(TouchPhase::Ended, kMiddle);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(entries, "down exit up ");
}

}  // namespace
}  // namespace tumble::shell
