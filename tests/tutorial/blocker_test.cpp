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
  bool Pressable(const Button& button) {
    return button.IsUsable() &&
           Interface::HitTop(*button.rect().ToScreen(button.rect().area().Center())) == Ref<Object>(button.object());
  }
};

TEST_F(Blocking, DimsBehindTheInterfaceAndLetsTouchesThrough) {
  Button& free = AddButton(screen, "Free", {300, 0});
  Button& held = AddButton(screen, "Held", {-300, 0});
  const Color32 before = game.Capture().At(960, 100);
  blocker.BlockSpecificElements({held.object()}, kBlack.WithAlpha(0.5f), canvas);
  game.Frames();
  ASSERT_TRUE(blocker.blockingPanel);
  EXPECT_EQ(blocker.blockingPanel->SiblingIndex(), 0);
  EXPECT_LT(game.Capture().At(960, 100).r + 20, before.r) << "the screen is dimmed";
  EXPECT_TRUE(Pressable(free));
  EXPECT_FALSE(Pressable(held));
  blocker.UnblockAll();
  game.Frames();
  EXPECT_FALSE(blocker.blockingPanel);
  EXPECT_TRUE(Pressable(held));
}

}  // namespace
}  // namespace tumble::tutorial
