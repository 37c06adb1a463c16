/*
 * Checks that UIBlocker keeps presses off chosen elements, dims what lies behind, and gives
 * everything back when unblocked. The tests block through the fixture's blocker, then ask
 * Pressable whether a touch would still arrive, or compare a captured pixel.
 */
#include "tutorial/blocker.h"

#include "platform/ui/group.h"
#include "platform/ui/label.h"
#include "support/interface_test.h"

namespace tumble::tutorial {
namespace {

using support::InterfaceTest;

struct Blocking : InterfaceTest {
  UIBlocker& blocker = Scene::Active().Add("Guide").Add<UIBlocker>();
  Canvas& canvas = *screen.Get<Canvas>();

  Button& AddButton(Object& parent, std::string name, Vec2 at) {
    Object& box = Box(parent, std::move(name), Spot::Centered(at, {200, 120}));
    return box.Add<Button>();
  }
  // A button counts only if it is usable and is itself the topmost hit at its centre, so a cover
  // over it and an image that takes no hits both make this false.
  bool Pressable(const Button& button) {
    return button.IsUsable() &&
           Interface::HitTop(*button.rect().ToScreen(button.rect().area().Center())) == Ref<Object>(button.object());
  }
};

TEST_F(Blocking, LetsTouchesThroughToAllButTheHeldElements) {
  Button& free = AddButton(screen, "Free", {300, 0});
  Button& held = AddButton(screen, "Held", {-300, 0});
  blocker.BlockSpecificElements({held.object()}, kBlack.WithAlpha(0.5f), canvas);
  game.Frames();
  ASSERT_TRUE(blocker.blockingPanel);
  // The first sibling is drawn first, so the dimming lies under both buttons and leaves the free
  // one within reach.
  EXPECT_EQ(blocker.blockingPanel->SiblingIndex(), 0);
  EXPECT_TRUE(Pressable(free));
  EXPECT_FALSE(Pressable(held));
  blocker.UnblockAll();
  game.Frames();
  EXPECT_FALSE(blocker.blockingPanel);
  EXPECT_TRUE(Pressable(held));
}

using BlockingDrawing = Blocking;

// The alias gives this test a suite name of its own over the same fixture.
TEST_F(BlockingDrawing, DimsBehindTheInterfaceUntilUnblocked) {
  const Color32 before = game.Capture().At(960, 100);
  blocker.BlockSpecificElements({}, kBlack.WithAlpha(0.5f), canvas);
  game.Frames();
  // Red must fall by more than 20 levels, which rules out a rounding difference.
  EXPECT_LT(game.Capture().At(960, 100).r + 20, before.r) << "the screen is dimmed";
  blocker.UnblockAll();
  game.Frames();
  EXPECT_EQ(game.Capture().At(960, 100).r, before.r);
}

TEST_F(Blocking, GivesBackEveryGraphicOfABlockedPanelAsItWas) {
  Object& panel = Box(screen, "Panel", Spot::Centered({}, {800, 500}));
  Button& inside = AddButton(panel, "Inside", {0, 0});
  Label& caption = AddRect(panel, "Caption", Spot::Centered({0, 200}, {400, 60})).object().Add<Label>();
  // Set before blocking, so that unblocking must restore the remembered value and not simply turn
  // hits on everywhere.
  caption.takesHits = false;
  // The second round shows that the first left no stale record: a wrongly saved state would now
  // come back as the original.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    blocker.BlockSpecificElements({panel}, kClear, nullptr);
    EXPECT_FALSE(Pressable(inside));
    EXPECT_FALSE(inside.object().Get<Image>()->takesHits);
    blocker.UnblockAll();
    EXPECT_TRUE(Pressable(inside)) << "a button inside the panel works again";
    EXPECT_FALSE(caption.takesHits) << "and a text that let presses through still does";
    EXPECT_TRUE(panel.Get<Group>()->interactable);
  }
}

TEST_F(Blocking, BlocksAndGivesBackOneElementAtATime) {
  Button& button = AddButton(screen, "One", {});
  blocker.BlockElement(button.object());
  // Blocking twice must leave one entry, and a single unblock must then be enough.
  blocker.BlockElement(button.object());
  EXPECT_EQ(blocker.blockedElements.size(), 1u);
  EXPECT_FALSE(blocker.blockingPanel) << "no dimming for a single element";
  EXPECT_FALSE(Pressable(button));
  blocker.UnblockElement(button.object());
  EXPECT_TRUE(Pressable(button));
  EXPECT_TRUE(blocker.blockedElements.empty());
}

TEST_F(Blocking, DimsTheMainCanvasWhenGivenNone) {
  Canvas& over = MakeScreenCanvas(Scene::Active().Add("Over"), 5);
  // With no canvas given the blocker picks one itself, and here that is the new canvas, not the
  // fixture's screen.
  blocker.BlockSpecificElements({}, kBlack.WithAlpha(0.3f), nullptr);
  ASSERT_TRUE(blocker.blockingPanel);
  EXPECT_EQ(blocker.blockingPanel->parent(), Ref<Object>(over.object()));
  blocker.SetDimColor(kBlack);
  EXPECT_EQ(blocker.blockingImage->color(), kBlack);
}

}  // namespace
}  // namespace tumble::tutorial
