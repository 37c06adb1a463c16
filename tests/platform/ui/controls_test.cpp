/*
 * Sends finger events to the interface and checks what buttons, sliders and on-screen controls
 * make of them, and how much of a press the game world gets to see. The button tests subscribe
 * callbacks that append a word to one string; reading it through Heard() also empties it, so an
 * expectation covers just what happened since the last reading. Boxes added without a spot lie at
 * the middle of the screen, on top of one another in the order they were added.
 */
#include "platform/ui/controls/on_screen_controls.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/group.h"
#include "support/interface_test.h"

namespace tumble::support {
namespace {

using enum TouchPhase;

class InterfaceControls : public InterfaceTest {
 protected:
  /// One that notes what happens to it.
  Button& NewButton() {
    Button& button = Box(screen, "Button").Add<Button>();
    button.onPress.Subscribe(screen, [this] { heard += "down "; });
    button.onSlideOff.Subscribe(screen, [this] { heard += "off "; });
    button.onRelease.Subscribe(screen, [this] { heard += "up "; });
    button.onClick.Subscribe(screen, [this] { heard += "click "; });
    return button;
  }
  std::string Heard() { return std::exchange(heard, {}); }

  std::string heard;
};

TEST_F(InterfaceControls, BindingsRunFirstAndOutlastListeners) {
  Button& button = NewButton().Bind([this] { heard += "bound "; });
  // The icon lies over its button, so the tap lands on the child and has to find its way to the
  // parent, which is the one reported as last pressed.
  Box(button.object(), "Icon");
  // The interface has to respond in a paused game too.
  Time::SetScale(0);
  game.Tap("Button");
  EXPECT_EQ(Heard(), "down up bound click ");
  EXPECT_EQ(Interface::LastPressed().Get(), &button.object());

  button.onClick.Clear();
  button.object().SetActive(false);
  EXPECT_THROW(game.Tap("Button"), std::runtime_error);
  // A direct click reaches even the inactive button, and the binding is still there after the
  // listeners were cleared.
  button.Click();
  EXPECT_EQ(Heard(), "bound ");
  // A tap that hits no element also clears what was last pressed.
  game.Tap(kMiddle);
  EXPECT_FALSE(Interface::LastPressed());
}

TEST_F(InterfaceControls, APressThatSlidesOffOrIsCancelledDoesNotClick) {
  NewButton();
  Finger(Began, kMiddle);
  Finger(Moved, {10, 10});
  Finger(Ended, {10, 10});
  EXPECT_EQ(Heard(), "down off up ");
  Finger(Began, kMiddle);
  // Going to the background cancels the touch: the button is released, but there is no click.
  game.Background(1);
  EXPECT_EQ(Heard(), "down up ");
}

TEST_F(InterfaceControls, AHeldButtonIsReleasedOnceWhenHiddenOrDestroyed) {
  Button& button = NewButton();
  Finger(Began, kMiddle);
  // A second finger on a button already held adds no second "down", and hiding the screen gives a
  // single "up".
  Finger(Began, kMiddle, 1);
  screen.SetActive(false);
  EXPECT_EQ(Heard(), "down up ");
  screen.SetActive(true);
  // The fingers lift after the button has let go, so these ends must not be heard again.
  Finger(Ended, kMiddle);
  Finger(Ended, kMiddle, 1);
  EXPECT_EQ(Heard(), "");

  // Subscribed after the noting callback, so "down" is heard before the button destroys itself.
  // The release is still reported, without a click.
  button.onPress.Subscribe(screen, [&] { button.object().DestroyNow(); });
  game.Tap(kMiddle);
  EXPECT_EQ(Heard(), "down up ");
}

TEST_F(InterfaceControls, APressAnElementTookIsNotPassedOnToTheWorld) {
  // Like "Place", it hides itself once it has acted, so that at the release there is nothing over the world.
  Button& place = NewButton().Bind([this] { screen.SetActive(false); });
  // Asks in the several ways the world can learn of a press: touches, the emulated left mouse
  // button, and the drag axis.
  const auto worldSees = [] {
    return !Input::Touches().empty() || Input::Pressed(MouseButton::Left) || Input::Held(MouseButton::Left) ||
           Input::Released(MouseButton::Left) || Input::Axis("Mouse X") != 0;
  };
  Finger(Began, kMiddle);
  EXPECT_FALSE(worldSees());
  Finger(Ended, kMiddle);
  EXPECT_EQ(Heard(), "down up click ");
  EXPECT_FALSE(place.object().IsActive());
  EXPECT_FALSE(worldSees()) << "the release under a button that hid itself";
  // The full list still shows the ended touch, marked as taken, where the world's own list leaves
  // it out.
  ASSERT_EQ(Input::AllTouches().size(), 1);
  EXPECT_TRUE(Input::AllTouches()[0].taken);

  // A drag that begins on an element stays its own, wherever it goes.
  screen.SetActive(true);
  Finger(Began, kMiddle);
  Finger(Moved, kMiddle + Vec2(600, 0));
  EXPECT_FALSE(worldSees());
  Finger(Ended, kMiddle + Vec2(600, 0));
  EXPECT_FALSE(worldSees());
  EXPECT_EQ(Heard(), "down off up ");

  // Beside the button, the world has the press, its drag and its release.
  Finger(Began, {100, 100});
  EXPECT_TRUE(Input::Pressed(MouseButton::Left));
  Finger(Moved, {300, 100});
  EXPECT_EQ(Input::Touches().size(), 1);
  // The drag covers 200 pixels and the axis reads 20, a tenth of the distance.
  EXPECT_FLOAT_EQ(Input::Axis("Mouse X"), 20);
  Finger(Ended, {300, 100});
  EXPECT_TRUE(Input::Released(MouseButton::Left));
  EXPECT_EQ(Heard(), "");
}

TEST_F(InterfaceControls, ALockedButtonStopsThePressWithoutActing) {
  NewButton();
  Button& top = NewButton();
  top.SetInteractable(false);
  game.Tap(kMiddle);
  top.SetInteractable(true);
  // The second way to lock a button: its own flag is on again, but the group around it refuses.
  // Either way the button underneath must not get the press.
  top.object().Add<Group>().interactable = false;
  game.Tap(kMiddle);
  EXPECT_EQ(Heard(), "");
  EXPECT_TRUE(game.Buttons().empty());
}

TEST_F(InterfaceControls, ASliderKeepsItsDragOutsideItsTrack) {
  Slider& slider = Box(screen, "Slider", {.size = {400, 50}}).Add<Slider>();
  slider.handle = AddRect(slider.object(), "Handle");
  slider.SetRange(10, 20);
  Finger(Began, kMiddle);
  // The middle of the track is halfway between 10 and 20. A drag of 100 along the 400-wide track
  // then adds a quarter of the range, 2.5, and the 400 upwards counts for nothing.
  EXPECT_FLOAT_EQ(slider.value(), 15);
  Finger(Moved, kMiddle + Vec2(100, 400));
  EXPECT_FLOAT_EQ(slider.value(), 17.5f);
  EXPECT_THAT(slider.handle->transform().localPosition(), IsAt(100, 0));
}

TEST_F(InterfaceControls, StickLookAndJumpWorkAtOnceAndLetGoWhenHidden) {
  // The look pad fills the screen and is added first, so the stick and the button lie above it and
  // get their own presses.
  Box(screen, "Look", Spot::Fill()).Add<LookPad>();
  Box(screen, "Stick", Spot::At(anchor::kBottomLeft, {}, {400, 400})).Add<ScreenStick>();
  ScreenButton& jump = Box(screen, "Jump", Spot::At(anchor::kBottomRight, {}, {200, 200})).Add<ScreenButton>();
  jump.button = "Jump";
  jump.key = Key::E;

  Finger(Began, {200, 200}, 0);
  Finger(Began, kMiddle, 1);
  // Posted directly so that both moves count in the same frame as the press of finger 2. Look is
  // movement per frame, and a frame in between would have set it back to 0.
  Input::Post(TouchEvent{0, Moved, {200, 900}});
  Input::Post(TouchEvent{1, Moved, kMiddle + Vec2(30, 0)});
  Finger(Began, {1800, 100}, 2);
  // The finger is 700 above the stick's middle, far beyond its edge, and the axis stops at 1.
  EXPECT_FLOAT_EQ(OnScreenInput::Axis("Vertical"), 1);
  EXPECT_FLOAT_EQ(OnScreenInput::Axis("LookX"), 3);
  EXPECT_TRUE(OnScreenInput::Pressed("Jump") && Input::Pressed(Key::E));

  game.Frames();
  EXPECT_EQ(OnScreenInput::Axis("LookX"), 0);
  // The stick holds its deflection while the finger rests; only look falls back without new
  // movement.
  EXPECT_FLOAT_EQ(OnScreenInput::Axis("Vertical"), 1);
  screen.SetActive(false);
  EXPECT_EQ(OnScreenInput::Axis("Vertical"), 0);
  EXPECT_FALSE(OnScreenInput::Held("Jump") || Input::Held(Key::E));
}

}  // namespace
}  // namespace tumble::support
