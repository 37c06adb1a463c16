/*
 * Checks the three kinds of cue that point a player at something: the highlight around an
 * interface element, the hand that glides beside it, and the line, arrow or box drawn in the
 * world, along with the zone that reports a player's arrival. Cues tests the first two on a
 * screen, and InTheWorld tests the rest in a bare scene. Most tests show a cue, let frames pass so
 * that its animation can act, and then read the objects it made.
 */
#include "platform/effects/ribbons.h"
#include "platform/graphics/material.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/physics/collider.h"
#include "platform/ui/cell_grid.h"
#include "support/interface_test.h"
#include "tutorial/hand_pointer.h"
#include "tutorial/highlighter.h"
#include "tutorial/world_pointer.h"

namespace tumble::tutorial {
namespace {

using support::InterfaceTest;
using Type = HighlightAnimationType;

// Members are built in the order they are declared, so the guide must come before the two
// components that are added to it.
struct Cues : InterfaceTest {
  Object& guide = Scene::Active().Add("Guide");
  UIHighlighter& highlighter = guide.Add<UIHighlighter>();
  UIHandPointer& hand = guide.Add<UIHandPointer>();
  Rect& target = Box(screen, "Target", Spot::Centered({100, 50}, {300, 150})).Get<Rect>().operator*();

  /// Everything about the overlay and its extras that an animation may change.
  std::string Look() const {
    std::string look;
    highlighter.highlightOverlay->Visit(Search::ActiveOnly, [&](Object& each) {
      const Transform& pose = each.transform();
      const Ref<Image> image = each.Get<Image>();
      // One text holds scale, turn, offset and colour, so a change in any one of them gives a new
      // look. Alpha and red are added together, and a part without an image counts as 0.
      look += fmt::format("{} {} {} {} {};", each.name, pose.localScale().x, EulerAngles(pose.localRotation()).z,
                          each.Get<Rect>()->offset().x, image ? image->color().a + image->color().r : 0);
      return true;
    });
    return look;
  }
};

TEST_F(Cues, EveryAnimationMovesTheOverlayUntilCleared) {
  for (const Type type : {Type::Pulse, Type::Glow, Type::Bounce, Type::Scale, Type::Shine, Type::Particles,
                          Type::Rainbow, Type::Wave, Type::Shake, Type::Breathing, Type::Rotate, Type::Neon}) {
    SCOPED_TRACE(static_cast<int>(type));
    highlighter.HighlightElement(target, type, kWhite.WithAlpha(0.7f), 1, 1);
    ASSERT_TRUE(highlighter.highlightOverlay);
    EXPECT_TRUE(highlighter.animationCoroutine.IsRunning());
    // The set keeps distinct looks only. A still overlay would leave one entry and a single jump
    // two, so more than three means that it really moves.
    std::set<std::string> looks;
    for (int frame = 0; frame < 150; ++frame) {
      game.Frames();
      looks.insert(Look());
    }
    EXPECT_GT(looks.size(), 3u);
    // The references are copied before clearing, because the highlighter's own may be let go with
    // the highlight. A copied reference turns false once its object is gone.
    const std::vector<Ref<Object>> made = highlighter.additionalEffects;
    const Ref<Object> overlay = highlighter.highlightOverlay;
    highlighter.ClearHighlight();
    game.Frames();
    EXPECT_FALSE(overlay);
    for (const Ref<Object>& effect : made) EXPECT_FALSE(effect);
    EXPECT_FALSE(highlighter.animationCoroutine.IsRunning());
  }
}

TEST_F(Cues, TheOverlaySitsJustBeneathItsTargetAndTakesNoPress) {
  struct Case {
    float alpha, shown;
  };
  // A faint colour is raised and others are kept: 0.2 is shown as 0.6, while 0.3 already stays
  // 0.3.
  for (const Case& each : {Case{0.2f, 0.6f}, Case{0.3f, 0.3f}, Case{0.9f, 0.9f}}) {
    highlighter.HighlightElement(target, Type::None, kWhite.WithAlpha(each.alpha), 1, 2);
    EXPECT_FLOAT_EQ(highlighter.highlightImage->color().a, each.shown);
  }
  // The overlay is the sibling just before its target, so it is drawn right under it.
  EXPECT_EQ(highlighter.highlightOverlay->SiblingIndex() + 1, target.object().SiblingIndex());
  // The last argument sets the margin: 2 gives 20 percent, so 300 by 150 becomes 360 by 180. The
  // next test passes 1 and gets 10 percent.
  EXPECT_THAT(highlighter.highlightRect->size(), support::IsAt(300 * 1.2f, 150 * 1.2f));
  EXPECT_FALSE(highlighter.highlightImage->takesHits);
  EXPECT_FALSE(highlighter.animationCoroutine.IsRunning());
  game.Frames();
  EXPECT_EQ(
      std::ranges::count_if(screen.children(), [](const Object* child) { return child->name == "TutorialHighlight"; }),
      1)
      << "each highlight replaces the last";
}

TEST_F(Cues, AStretchedTargetGetsACentredOverlayOfItsOwnSize) {
  // The margins are unequal, so the band's centre is not the screen's, and an overlay centred on
  // the screen would fail.
  Rect& band = Box(screen, "Band", Spot::Fill(100, 700, 300, 200)).Get<Rect>().operator*();
  highlighter.HighlightElement(band, Type::None, kWhite, 1, 1);
  EXPECT_THAT(highlighter.highlightRect->size(), support::IsAt(band.size().x * 1.1f, band.size().y * 1.1f));
  EXPECT_LT(Distance(highlighter.highlightRect->transform().position(), band.transform().position()), 0.01f);
}

TEST_F(Cues, AnOverlayInAGridLeavesTheOthersInTheirPlaces) {
  Object& row = AddRect(screen, "Row", Spot::Centered({}, {900, 200})).object();
  row.Add<CellGrid>(GridShape{.cell = {200, 200}, .lanes = 3});
  std::vector<Ref<Rect>> cells;
  for (int i = 0; i < 3; ++i) cells.emplace_back(*Box(row, fmt::format("Cell{}", i)).Get<Rect>());
  // The grid needs a frame to place its cells before their offsets are worth recording.
  game.Frames();
  const Vec2 last = cells[2]->offset();
  // The overlay joins the row ahead of the middle cell. If the grid counted it as a cell, the last
  // one would be pushed on by one place.
  highlighter.HighlightElement(cells[1], Type::None, kWhite, 1, 1);
  game.Frames();
  EXPECT_THAT(cells[2]->offset(), support::IsAt(last.x, last.y));
  EXPECT_THAT(highlighter.highlightRect->offset(), support::IsAt(cells[1]->offset().x, cells[1]->offset().y));
}

TEST_F(Cues, ACustomHighlightTakesTheTemplateBeforeTheClip) {
  const Template sparkle{"Sparkle", [](Object& root) { AddRect(root, "Star"); }};
  auto clip = std::make_shared<AnimationClip>(AnimationClip{
      .tracks = {{.bone = "", .motion = [](float phase) { return BonePose{.scale = Vec3(1 + phase)}; }}}});
  // Both a template and a clip are given, and only the template is used.
  highlighter.HighlightElement(target, Type::Custom, kWhite, 1, 1, sparkle, clip);
  ASSERT_EQ(highlighter.additionalEffects.size(), 1u);
  EXPECT_EQ(highlighter.additionalEffects[0]->name, "Sparkle");
  EXPECT_FALSE(highlighter.highlightOverlay->Get<HighlightClipPlayer>());

  highlighter.HighlightElement(target, Type::Custom, kWhite, 2, 1, {}, clip);
  // A quarter of a second at speed 2 brings the clip to phase 0.5, hence a scale of 1.5. At speed
  // 1 it would be 1.25, well outside the tolerance.
  game.Wait(0.25f);
  EXPECT_NEAR(highlighter.highlightOverlay->transform().localScale().x, 1.5f, 0.05f) << "the clip plays at twice";
  // With neither template nor clip there is nothing to play, and the clip of the highlight before
  // must not run on.
  highlighter.HighlightElement(target, Type::Custom, kWhite, 1, 1);
  EXPECT_FALSE(highlighter.animationCoroutine.IsRunning());
}

TEST_F(Cues, TheHandFadesInAtItsTargetAndGlidesTheWayItIsTold) {
  const Sprite picture;
  hand.ShowHandPointer(target, picture, 30, 1, {10, 0}, HandMoveDirectionX::Right, HandMoveDirectionY::Down, 0, {0, 0},
                       true, false);
  ASSERT_TRUE(hand.handRect);
  game.Frames();
  EXPECT_THAT(hand.handRect->size(), support::IsAt(120, 120));
  EXPECT_EQ(hand.handRect->transform().localScale().x, -1) << "mirrored";
  // One frame in, the hand is still nearly invisible. Half a second later it must be fully opaque.
  EXPECT_LT(hand.handImage->color().a, 0.2f);
  // As the last sibling the hand is drawn over everything else on the screen.
  EXPECT_EQ(hand.handObject->SiblingIndex() + 1, static_cast<int>(screen.children().size()));
  game.Wait(0.5f);
  EXPECT_FLOAT_EQ(hand.handImage->color().a, 1);
  const Vec2 centre = UIHandPointer::TargetCentre(target) + Vec2(10, 0);
  Vec2 furthest = centre;
  // The frame advances after each reading, and only x decides which point is furthest. The y of
  // that same point is then checked with it.
  for (int frame = 0; frame < 60; ++frame, game.Frames()) {
    if (hand.handRect->offset().x > furthest.x) furthest = hand.handRect->offset();
  }
  // Down is negative y. The mirroring turns the picture by a scale of -1 and must not turn the
  // glide to the left.
  EXPECT_THAT(furthest - centre, support::IsAt(30, -30)) << "to the right and down, for all the mirroring";
  hand.HideHandPointer();
  EXPECT_FALSE(hand.handObject);
}

TEST_F(Cues, NoHandWithoutACanvas) {
  // This parent is a plain scene object with no canvas above it, so the hand has nowhere to be
  // drawn.
  Rect& loose = AddRect(Scene::Active().Add("Loose"), "Loose");
  hand.ShowHandPointer(loose, {}, 30, 1, {}, HandMoveDirectionX::Left, HandMoveDirectionY::Up, 0, {1, 1}, false, false);
  EXPECT_FALSE(hand.handObject);
  EXPECT_FALSE(hand.animationCoroutine.IsRunning());
}

struct InTheWorld : ::testing::Test {
  // It must be declared first: its constructor boots the scene that the members below add to. It
  // is also destroyed last, and then fails the test for any fault not taken.
  support::TestGame game{[](Scene&) {}};
  WorldPointer3D& pointer = Scene::Active().Add("Guide").AddChild("WorldPointer").Add<WorldPointer3D>();
  Object& player = Scene::Active().Add("Player", {0, 0, 0});
  Object& goal = Scene::Active().Add("Goal", {0, 0, 10});
};

TEST_F(InTheWorld, ALineAndAnArrowFollowTheirEnds) {
  pointer.ShowPointer(player, goal, PointerType::Arrow, nullptr, kWhite, 0.2f);
  ASSERT_TRUE(pointer.lineRenderer);
  // The line narrows to half the given width, from 0.2 to 0.1.
  EXPECT_FLOAT_EQ(pointer.lineRenderer->endWidth, 0.1f);
  player.transform().SetPosition({4, 0, 0});
  goal.transform().SetPosition({4, 0, 20});
  game.Frames();
  // The line leaves from 1 above the player's position but ends exactly at the goal's.
  EXPECT_THAT(pointer.lineRenderer->points, testing::ElementsAre(Vec3(4, 1, 0), Vec3(4, 0, 20)));
  const Ref<Object> head = pointer.pointerObject->Find("ArrowHead");
  ASSERT_TRUE(head);
  EXPECT_EQ(head->transform().position(), Vec3(4, 0, 20));
  EXPECT_FLOAT_EQ(head->transform().localScale().x, 1);

  // With one end gone the pointer must neither fail nor vanish by itself. Only HidePointer removes
  // it, along with its arrow head.
  goal.Destroy();
  game.Frames(2);
  EXPECT_TRUE(pointer.pointerObject) << "it stays where it was until hidden";
  pointer.HidePointer();
  game.Frames();
  EXPECT_FALSE(head);
}

TEST_F(InTheWorld, ABoxIsSeeThroughAndKeepsItsLastTurnWhenTheEndsMeet) {
  Material& given = Assets::Create<Material>(kWhite);
  pointer.ShowPointer(player, goal, PointerType::Cube, given, kWhite, 0.1f);
  ASSERT_TRUE(pointer.cubeRenderer);
  // The pointer halves the alpha of the very material it was given, so the caller's material
  // changes too.
  EXPECT_FLOAT_EQ(given.color().a, 0.5f);
  EXPECT_FALSE(pointer.cubeObject->Get<Collider>());
  // The start is raised by 1 to (0, 1, 0), so the length is exactly 10. Measured from the player's
  // feet it would be about 10.05 and miss the tolerance.
  goal.transform().SetPosition({10, 1, 0});
  game.Frames();
  const Quat turned = pointer.cubeObject->transform().rotation();
  EXPECT_NEAR(pointer.cubeObject->transform().localScale().z, 10, 0.001f);
  // The goal now meets the raised start. There is no direction to face, so the box shrinks to
  // length 0 and keeps its last turn.
  goal.transform().SetPosition({0, 1, 0});
  game.Frames();
  EXPECT_FLOAT_EQ(pointer.cubeObject->transform().localScale().z, 0);
  EXPECT_EQ(pointer.cubeObject->transform().rotation(), turned);
}

TEST_F(InTheWorld, AZoneTellsOfThePlayerOnlyWhileActive) {
  Object& zone = Scene::Active().Add("Zone", {0, 0, 10});
  zone.Add<BoxCollider>(Vec3(2));
  auto& trigger = zone.Add<TutorialTriggerZone>();
  // The test never makes the collider a trigger, so the zone must have done it.
  EXPECT_TRUE(zone.Get<Collider>()->isTrigger());
  std::vector<std::string> entered;
  trigger.onPlayerEntered.Subscribe(trigger, [&](Object& who) { entered.push_back(who.name); });
  Object& bot = Scene::Active().Add("Bot", {0, 0, 30});
  bot.tag = "Bot";
  player.tag = "Player";
  for (Object* each : {&player, &bot}) each->Add<CapsuleCollider>();
  // Each visit ends outside the zone, with frames for physics to notice, so that the next one
  // counts as a new entry.
  const auto visit = [&](Object& who) {
    who.transform().SetPosition({0, 0, 10});
    game.Frames(3);
    who.transform().SetPosition({0, 0, 30});
    game.Frames(3);
  };
  // This visit comes before Activate and must not be heard. Of the three after it, the bot's is
  // ignored for its tag and both of the player's count, so an entry does not switch the zone off.
  visit(player);
  trigger.Activate();
  visit(bot);
  visit(player);
  visit(player);
  EXPECT_THAT(entered, testing::ElementsAre("Player", "Player"));
}

}  // namespace
}  // namespace tumble::tutorial
