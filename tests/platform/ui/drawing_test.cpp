/*
 * Checks the mesh the interface builds for the screen, by its vertices, area, batches and texture.
 * The helpers collect the overlays afresh on each call, so an expectation sees the state after the
 * latest change. Tests alter images, groups and labels and compare the result with figures worked
 * out from the default 100 by 100 box at the middle of a 1920 by 1080 screen. The last one needs
 * no screen: it starts a driver without fonts and reads the error.
 */
#include "platform/ui/group.h"
#include "platform/ui/label.h"
#include "support/interface_test.h"

namespace tumble::support {
namespace {

class InterfaceDrawing : public InterfaceTest {
 protected:
  static const OverlayMesh& Drawn() { return *Interface::Get().CollectOverlays().onScreen.at(0); }

  static Bounds DrawnBounds() {
    Bounds bounds;
    for (const OverlayVertex& vertex : Drawn().vertices) bounds.Include(vertex.position);
    return bounds;
  }

  // Adds up the triangles, each half the length of the cross product of two sides. A plain box
  // gives 5000 + 5000 = 10,000; parts that overlap would count twice.
  static float DrawnArea() {
    const OverlayMesh& mesh = Drawn();
    const auto at = [&](size_t i) { return mesh.vertices[mesh.indices[i]].position; };
    float area = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) area += Length(Cross(at(i + 1) - at(i), at(i + 2) - at(i))) / 2;
    return area;
  }

  Label& NewLabel(std::string_view text, Vec2 size, const TextStyle& style) {
    Label& label = AddRect(screen, "Label", {.size = size}).object().Add<Label>();
    label.SetText(text);
    label.SetStyle(style);
    return label;
  }
};

TEST_F(InterfaceDrawing, EveryKindOfChangeReachesTheMesh) {
  Object& holder = AddRect(screen, "Holder").object();
  Object &red = Box(holder, "Red"), &white = Box(holder, "White");
  Group& group = holder.Add<Group>();
  // Builds the mesh once up front, so that the changes below have to reach one that already
  // exists.
  Drawn();
  red.Get<Image>()->SetColor({1, 0, 0});
  EXPECT_EQ(Drawn().vertices.front().color.g, 0);
  red.SetSiblingIndex(1);
  // Siblings are drawn in order, so the red box moves from the first vertices to the last.
  EXPECT_EQ(Drawn().vertices.back().color.g, 0);
  group.SetAlpha(0.5f);
  // Half of 255 is 127.5, rounded up.
  EXPECT_EQ(Drawn().vertices.back().color.a, 128);
  // Done twice, since a change must be noticed again after the mesh has been rebuilt for the one
  // before.
  for (const float scale : {2.0f, 3.0f}) {
    white.transform().SetLocalScale(Vec3(scale));
    EXPECT_FLOAT_EQ(DrawnBounds().Size().x, 100 * scale);
  }
  white.DestroyNow();
  EXPECT_FLOAT_EQ(DrawnBounds().Size().x, 100);
  red.SetParent(nullptr);
  // The holder draws nothing itself, so without its two boxes no overlay is left at all.
  EXPECT_TRUE(Interface::Get().CollectOverlays().onScreen.empty());
}

TEST_F(InterfaceDrawing, FillsClipsAndAspectCutTheRightShare) {
  Object& window = AddRect(screen, "Window").object();
  Image& image = *Box(window, "Image").Get<Image>();
  for (const FillDirection direction : {FillDirection::Leftward, FillDirection::Upward, FillDirection::Clockwise}) {
    image.SetFillDirection(direction);
    for (const float fill : {0.875f, 0.25f}) {
      image.SetFill(fill);
      EXPECT_NEAR(DrawnArea(), 10'000 * fill, 1);
    }
  }
  // The last pass was a clockwise quarter. It starts at the top and covers the upper right, so its
  // lowest corner is the middle of the box.
  EXPECT_THAT(DrawnBounds().min, IsAt(960, 540));

  image.SetFill(1);
  image.SetSprite({.texture = Assets::Create<Texture>(), .size = {40, 20}, .border = Vec4(5)});
  image.SetKeepsAspect(true);
  // A 40 by 20 sprite that keeps its shape in a 100 by 100 box fills 100 by 50.
  EXPECT_NEAR(DrawnArea(), 5000, 1);
  image.rect().SetOffset({70, 0});
  window.Add<Clipper>();
  // Shifted by 70, the image spans 20 to 120 from the window's middle. The window ends at 50,
  // which leaves 30 by 50.
  EXPECT_NEAR(DrawnArea(), 1500, 1);
}

TEST_F(InterfaceDrawing, TextWrapsAlignsAndShrinksToFit) {
  Label& label = NewLabel("Jump over the lava", {330, 60}, {.size = 50, .align = anchor::kTopRight});
  // The text takes two lines of 60 each at this size, twice the height of its box, because no
  // smaller size is allowed yet.
  EXPECT_FLOAT_EQ(label.TextSize().y, 120);
  EXPECT_NEAR(DrawnBounds().max.x, 960 + 165, 5);
  EXPECT_NEAR(DrawnBounds().max.y, 540 + 30, 12);

  label.SetStyle({.size = 50, .minSize = 10});
  // A text that can wrap, a single long word that offers no space to break at, and one with an
  // empty line between two letters.
  for (const char* text : {"Jump over the lava", "Достопримечательность", "a\n\nb"}) {
    label.SetText(text);
    EXPECT_LE(label.TextSize().x, 330.01f) << text;
    EXPECT_LE(label.TextSize().y, 60.01f) << text;
  }
}

TEST_F(InterfaceDrawing, LettersEmojiAndCornersShareOneBatch) {
  Box(screen, "Box").Get<Image>()->SetBox({.corner = 20, .rim = 4, .lip = 8});
  Label& label = NewLabel("Ёж ×2 🪙❤️", {900, 100}, {.outline = 0.1f});
  ASSERT_EQ(Drawn().batches.size(), 1u);
  // Looks for an opaque yellow pixel: the coin has to be in the shared texture in its own colours,
  // not as a plain letter shape.
  const auto isGold = [](Color32 pixel) { return pixel.a == 255 && pixel.r > 200 && pixel.g > 150 && pixel.b < 100; };
  EXPECT_TRUE(std::ranges::any_of(Drawn().batches[0].texture->bitmap().pixels, isGold));
  EXPECT_FALSE(game.Logged("No font has"));

  // A character the fonts lack, followed by a byte that is not valid UTF-8. The log has to name
  // the first by its code point.
  label.SetText("漢\xff");
  Drawn();
  EXPECT_TRUE(game.Logged("U+6F22"));
}

TEST_F(InterfaceDrawing, AFullAtlasMakesRoomWithoutLosingALetter) {
  const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  for (const float size : {160.0f, 120.0f}) NewLabel(letters, {1900, 1000}, {.size = size, .outline = 0.1f});
  // 52 letters in two labels, two quads to an outlined letter and four vertices to a quad: 832. A
  // letter dropped when the atlas filled up would lower the count.
  EXPECT_EQ(Drawn().vertices.size(), letters.size() * 2 * 2 * 4);
}

TEST(InterfaceStartup, AMissingFontNamesItsPackage) {
  const TemporaryFolder empty;
  const char* configured = std::getenv("TUMBLEPARK_FONTS");
  // Copied into a string, because the pointer from `getenv` may not survive the `setenv` below.
  const std::string before = configured ? configured : "";
  setenv("TUMBLEPARK_FONTS", empty.path().c_str(), 1);
  EXPECT_THAT([] { Driver driver({}); }, testing::ThrowsMessage<StartupError>(testing::HasSubstr("fonts-comfortaa")));
  setenv("TUMBLEPARK_FONTS", before.c_str(), 1);
}

}  // namespace
}  // namespace tumble::support
