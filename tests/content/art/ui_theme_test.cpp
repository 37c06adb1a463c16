/*
 * Works an interface with taps, drags and the wheel, and checks which texts are shown and which
 * buttons can be pressed. The panel test opens a panel over the screen's own buttons and closes it
 * again. The list test posts raw finger events, one a frame, since a drag cannot be made out of
 * taps.
 */
#include "content/art/ui_theme.h"

#include "platform/audio/audio_source.h"
#include "support/interface_test.h"

namespace tumble::art {
namespace {

using support::TestGame;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

std::vector<std::string> Pressable(TestGame& game) {
  std::vector<std::string> names;
  for (const support::PressableButton& button : game.Buttons()) names.push_back(button.name);
  return names;
}

TEST(InterfaceTheme, APanelCoversTheScreenUntilItIsClosed) {
  TestGame game([](Scene& scene) {
    Rect& hud = ui::AddScreen(scene, "Hud");
    const ui::Panel shop = ui::AddPanel(hud, "Shop", {1300, 920});
    ui::LabelOf(ui::AddButton(shop.body, "Buy", {.size = ui::kButtonSize}, ui::Role::Coins)).SetText("250");
    ui::AddRoundButton(hud, "Open", "🛒", Spot::At(anchor::kLeft, {}, ui::kRoundSize)).Bind(shop.Opener());
    ui::AddJumpButton(hud);
  });
  EXPECT_THAT(game.Texts(), Not(Contains("Shop")));
  game.Tap("Open");
  EXPECT_THAT(game.Texts(), Contains("Shop"));
  EXPECT_THAT(Pressable(game), ElementsAre("Buy", "Close"));
  // Tap throws when it cannot press the button, and the open panel covers Jump.
  EXPECT_THROW(game.Tap("Jump"), std::runtime_error);
  // The button named Buy is reached through its label here.
  game.Tap("250");
  game.Wait(1);
  game.Tap("Close");
  EXPECT_TRUE(Scene::Active().Find<AudioSource>()->IsPlaying()) << "the click outlasts its button";
  EXPECT_THAT(Pressable(game), ElementsAre("Open", "Jump"));
}

TEST(InterfaceTheme, DraggingAnItemScrollsItsListInsteadOfClicking) {
  for (const bool sideways : {false, true}) {
    // Declared outside game because the buttons hold a reference to it.
    int clicks = 0;
    TestGame game([&](Scene& scene) {
      // The list is exactly one cell in size, so one item shows at a time and the visible name
      // tells how far it has scrolled.
      Rect& items = ui::AddScrollList(ui::AddScreen(scene, "Hud"), "List", {.size = {300, 300}},
                                      {.cell = {300, 300}, .sideways = sideways});
      for (const char* name : {"A", "B", "C"}) ui::AddButton(items, name, {}).Bind([&] { ++clicks; });
    });
    EXPECT_THAT(game.Texts(), ElementsAre("A"));

    Vec2 finger = game.Buttons().at(0).point;
    Input::Post(TouchEvent{0, TouchPhase::Began, finger});
    // Six steps of 30 move the finger by 180. The sixth is the release, so the finger is still
    // moving when it lifts.
    for (int i = 0; i < 6; ++i) {
      game.Frames();
      finger += sideways ? Vec2(-30, 0) : Vec2(0, 30);
      Input::Post(TouchEvent{0, i < 5 ? TouchPhase::Moved : TouchPhase::Ended, finger});
    }
    game.Wait(2);
    EXPECT_EQ(clicks, 0);
    EXPECT_THAT(Pressable(game), ElementsAre("C")) << "the fling carries it to the end, and no further";

    // The wheel acts where the pointer is, so the pointer is put over the list first.
    Input::Post(MouseMoveEvent{{640, 360}});
    Input::Post(WheelEvent{10});
    game.Frames();
    game.Tap("A");
    // The tap counts once, so the drag before it has not left the list deaf to clicks.
    EXPECT_EQ(clicks, 1);
  }
}

}  // namespace
}  // namespace tumble::art
