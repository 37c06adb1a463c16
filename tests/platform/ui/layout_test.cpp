/*
 * Checks where rectangles end up and which of them lie under a point. The layout tests resize,
 * move, turn and reparent rectangles or reorder a grid's children, and compare positions with
 * figures worked out by hand; a screen resize or a change to the grid is given a frame to settle
 * first. The hit tests stack named boxes on screen and world canvases and compare the names found
 * at a point, topmost first.
 */
#include "platform/core/screen.h"
#include "platform/graphics/camera.h"
#include "platform/ui/cell_grid.h"
#include "platform/ui/group.h"
#include "support/interface_test.h"

namespace tumble::support {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class InterfaceLayout : public InterfaceTest {};

class InterfaceHitOrder : public InterfaceTest {
 protected:
  static std::vector<std::string> Under(Vec2 point) {
    std::vector<std::string> names;
    for (const Ref<Object>& object : Interface::HitAll(point)) names.push_back(object->name);
    return names;
  }
};

TEST_F(InterfaceLayout, AnchorsHoldThroughAResizeAndAMoveByTheTransform) {
  Rect& frame = AddRect(screen, "Frame", Spot::Fill(20));
  Rect& corner = AddRect(frame.object(), "Corner", Spot::At(anchor::kTopRight, {-10, -10}, {100, 60}));
  // The frame's corner is at (1900, 1060). Ten inwards and then half of 100 by 60 gives the middle
  // of the box, (1840, 1020).
  EXPECT_THAT(corner.transform().position(), IsAt(1840, 1020));

  corner.transform().SetPosition({1800, 1020, 0});
  // The offset runs from the anchor to the pivot: 1800 - 1900 and 1020 - 1060.
  EXPECT_THAT(corner.offset(), IsAt(-100, -40));
  Screen::Get().Resize({720, 540});
  game.Frames();
  // At half the height the canvas scales by 0.5 and is 1440 by 1080 units. Less 20 on each side,
  // that is 1400 by 1040.
  EXPECT_THAT(frame.size(), IsAt(1400, 1040));
  EXPECT_THAT(corner.transform().position(), IsAt(660, 510));

  corner.object().SetParent(screen);
  EXPECT_THAT(corner.transform().position(), IsAt(660, 510));
  // The box stays in place while its anchor becomes the screen's own corner, so the offset is
  // counted from (1440, 1080): 1320 - 1440 and 1020 - 1080.
  EXPECT_THAT(corner.offset(), IsAt(-120, -60));
}

TEST_F(InterfaceLayout, TurnsAnticlockwiseAndScalesAboutItsPivot) {
  Rect& hand = AddRect(screen, "Hand", {.pivot = anchor::kLeft, .size = {100, 10}});
  hand.transform().SetLocalRotation(Euler(0, 0, 90));
  // The zero depth must not matter to a flat rectangle. Turned upwards and doubled, the hand
  // reaches 200 above its pivot, so 190 is still on it.
  hand.transform().SetLocalScale({2, 2, 0});
  EXPECT_TRUE(hand.Contains(kMiddle + Vec2(0, 190)));
  EXPECT_FALSE(hand.Contains(kMiddle + Vec2(50, 0)));
  // Scaled to nothing, it holds no point, not even its pivot.
  hand.transform().SetLocalScale({});
  EXPECT_FALSE(hand.Contains(kMiddle));
}

TEST_F(InterfaceLayout, GridFollowsItsChildrenWithinTheFrame) {
  Rect& shelf = AddRect(screen, "Shelf", {.pivot = anchor::kTop, .size = {250, 0}});
  shelf.object().Add<CellGrid>(GridShape{.cell = {100, 100}, .spacing = {10, 10}, .grows = true});
  Object &a = Box(shelf.object(), "A"), &b = Box(shelf.object(), "B"), &c = Box(shelf.object(), "C");
  game.Frames();
  // Two cells and a gap take 210 of the 250, and a third would need 320, so C starts the second
  // row. Two rows and a gap also make the height 210.
  EXPECT_THAT(c.transform().localPosition(), IsAt(-55, -160));
  EXPECT_EQ(shelf.size().y, 210);

  c.SetSiblingIndex(0);
  a.Destroy();
  // C now leads and A is gone after the frame, so C and B share one row and the shelf shrinks to
  // 100.
  game.Frames();
  EXPECT_THAT(c.transform().localPosition(), IsAt(-55, -50));
  EXPECT_THAT(b.transform().localPosition(), IsAt(55, -50));
  EXPECT_EQ(shelf.size().y, 100);
}

TEST_F(InterfaceHitOrder, IsSortingOrderThenCanvasThenSiblings) {
  Object& first = Box(screen, "First");
  Box(first, "Child");
  Object& lifted = Box(first, "Lifted");
  Box(screen, "Second");
  Box(MakeScreenCanvas(Scene::Active().Add("Later")).object(), "Later");
  Box(MakeScreenCanvas(Scene::Active().Add("Low"), -1).object(), "Low");
  Canvas& nested = lifted.Add<Canvas>();
  // A canvas with a higher order comes first, then the one added later, then the later sibling.
  // The nested canvas has no order of its own yet, so Lifted stays among its siblings.
  EXPECT_THAT(Under(kMiddle), ElementsAre("Later", "Second", "Lifted", "Child", "First", "Low"));

  // With order 5 it rises above the other canvases too, and falls back among its siblings once its
  // canvas is disabled.
  nested.SetOrder(5);
  first.SetSiblingIndex(1);
  EXPECT_THAT(Under(kMiddle), ElementsAre("Lifted", "Later", "Child", "First", "Second", "Low"));
  nested.SetEnabled(false);
  EXPECT_EQ(Interface::HitTop(kMiddle)->name, "Later");
}

TEST_F(InterfaceHitOrder, HeedsFlagsGroupsAndClipsButNotAlpha) {
  Object& window = Box(screen, "Window");
  Box(window, "Wide", {.size = {400, 100}});
  Group& group = window.Add<Group>();
  group.SetAlpha(0);
  window.Get<Image>()->takesHits = false;
  EXPECT_THAT(Under(kMiddle), ElementsAre("Wide"));
  // The 400-wide box reaches 200 to the side, well past its 100-wide parent, and can be hit there
  // until the clipper cuts it off.
  EXPECT_THAT(Under(kMiddle + Vec2(150, 0)), ElementsAre("Wide"));
  window.Add<Clipper>();
  EXPECT_THAT(Under(kMiddle + Vec2(150, 0)), IsEmpty());
  group.blocksInput = false;
  EXPECT_THAT(Under(kMiddle), IsEmpty());
}

TEST_F(InterfaceHitOrder, PutsTheScreenBeforeTheWorldAndNearBeforeFar) {
  for (const auto& [name, z] : {std::pair("Near", 5.0f), {"Far", 9.0f}, {"Behind", -1.0f}}) {
    Box(MakeWorldCanvas(Scene::Active().Add(name, {0, 0, z}), {200, 200}).object(), name, Spot::Fill());
  }
  Box(screen, "Overlay");
  // Without a camera the world canvases cannot be hit at all.
  EXPECT_THAT(Under(kMiddle), ElementsAre("Overlay"));

  Scene::Active().Add("Camera").Add<Camera>();
  Scene::Active().FindNamed("Far")->transform().Rotate({0, 180, 0});
  // Far has been turned round and is still hit from its back; Behind lies behind the camera and is
  // not.
  EXPECT_THAT(Under(kMiddle), ElementsAre("Overlay", "Near", "Far"));
  // The ray through x = 0.9 at depth 5 is at 1.62 by depth 9, past the edge of Far.
  EXPECT_THAT(Under(Vec2(Camera::Main()->ToScreen({0.9f, 0, 5}))), ElementsAre("Near"));
}

TEST_F(InterfaceHitOrder, ShowsASignTheRightWayRoundFromBehind) {
  Scene::Active().Add("Camera").Add<Camera>();
  Canvas& sign = MakeWorldCanvas(Scene::Active().Add("Sign", {0, 0, 5}), {200, 100});
  // Covers the left half of the sign, from -100 to 0.
  Box(sign.object(), "Start", Spot::Centered({-50, 0}, {100, 100}));
  const Vec2 left = Vec2(Camera::Main()->ToScreen({-0.5f, 0, 5})), right = Vec2(Camera::Main()->ToScreen({0.5f, 0, 5}));
  ASSERT_LT(left.x, right.x);
  EXPECT_THAT(Under(left), ElementsAre("Start"));
  EXPECT_EQ(sign.Mirror(), Mat4());

  sign.transform().Rotate({0, 180, 0});
  // Half a turn would carry Start to the viewer's right. The mirror brings it back to the left,
  // for hits as well.
  EXPECT_THAT(Under(left), ElementsAre("Start"));
  EXPECT_THAT(Under(right), IsEmpty());
  EXPECT_NE(sign.Mirror(), Mat4());
}

}  // namespace
}  // namespace tumble::support
