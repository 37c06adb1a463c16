/*
 * Checks what can be seen on the course: skins and accessories, emojis, the mannequin's hair and
 * the lines drawn for designers. Chance is handled by setting percentages to 0 or 100, or by
 * repeating a step and checking a rule that must hold for whatever was picked. CountShown turns
 * most of these rules into a count of active objects.
 */
#include <set>

#include "bot_course.h"
#include "course/bots/link_aids.h"
#include "course/bots/overhead_signs.h"
#include "course/bots/random_outfits.h"
#include "platform/effects/ribbons.h"
#include "platform/graphics/mesh_renderer.h"
#include "support/designer_aids.h"

namespace tumble::course {
namespace {

using BotShow = BotCourse;

auto CountShown(const std::vector<Ref<Object>>& objects) {
  return std::ranges::count_if(objects, [](const auto& object) { return object->IsActive(); });
}

TEST_F(BotShow, EachNewSkinIsDressedByTheChances) {
  BotConntrollerMovingToPoints& bot = AddRoamer();
  Activator& outfit = *bot.activator;
  outfit.accessoriesBodyDiactivateFunk = true;
  outfit.accessoriesHeadPersentActivate = outfit.trailsPersentActivate = 100;
  bot.object().SetActive(true);
  game.Wait(1.1f);

  std::set<Animator*> worn;
  for (int round = 0; round < 12; ++round) {
    // Even rounds make the speed look certain and odd rounds rule it out, so each change of skin
    // must also undo the round before.
    const bool fast = round % 2 == 0;
    outfit.speedPersentActivate = fast ? 100 : 0;
    bot.UpdateMeshes();
    game.Wait(1.1f);
    // A set ignores repeats, so its size is the number of different skins seen; 12 rounds must
    // bring at least three.
    worn.insert(bot.animator.Get());
    EXPECT_EQ(CountShown(bot.skinsParent->Children()), 1);
    EXPECT_EQ(CountShown(outfit.accessoriesBody), 1);
    EXPECT_EQ(CountShown(outfit.accessoriesHead), 1);
    EXPECT_EQ(CountShown(outfit.trails), 1);
    // Compares two truths: the speed must equal fastSpeed in even rounds and differ from it in odd
    // ones.
    EXPECT_EQ(bot.agent->speed == outfit.fastSpeed, fast);
    EXPECT_EQ(outfit.speedBuff->IsActive(), fast);
  }
  EXPECT_GT(worn.size(), 2u);
}

TEST_F(BotShow, TwoThatMeetStopAndAnEmojiRises) {
  const auto emojis = Scene::Active().Find<EmojiAnimationController>();
  // Without a cooldown and with a 50 m radius, bots need not come close or wait before they react
  // to each other.
  for (const auto& bot : bots) bot->botReactionCooldown = 0, bot->botReactionRadius = 50;
  runners->object().SetActive(true);
  game.Wait(10);
  EXPECT_TRUE(std::ranges::any_of(bots, [](auto bot) { return bot->agent->stopped(); }));
  EXPECT_TRUE(game.WaitUntil([&] { return CountShown(emojis->bot1EmojiObjects) > 0; }, 30));
  EXPECT_TRUE(bots[0]->object().GetBelow<Label>()->text().starts_with("Игрок"));
}

TEST_F(BotShow, AnEmojiButtonRestartsThePlayersEmoji) {
  const auto emojis = Scene::Active().Find<EmojiAnimationController>();
  const Ref<Object> emoji = emojis->playerEmojiObjects[2];
  // The button cannot be tapped until the Emojis button has opened the way to it.
  EXPECT_ANY_THROW(game.Tap("Emoji3"));
  game.Tap("Emojis");
  game.Tap("Emoji3");
  game.Wait(0.7f);
  EXPECT_GT(emoji->transform().localPosition().y, 0.1f);
  EXPECT_LT(emoji->GetBelow<Label>()->color().a, 0.4f);

  // Tapped 0.7 s into the first run. A run is over within 1.1 s, so an emoji still showing 0.5 s
  // from now, 1.2 s after the first tap, must have started again.
  game.Tap("Emoji3");
  // Neither of these calls may cut the running emoji short or leave another one showing.
  emojis->PlayEmojiAnimation(6, 0);
  emojis->PlayEmojiAnimation(0, 5);
  game.Wait(0.5f);
  EXPECT_TRUE(emoji->IsActive());
  game.Wait(0.6f);
  EXPECT_EQ(CountShown(emojis->playerEmojiObjects), 0);
}

TEST_F(BotShow, TheMannequinWearsOneHairStyle) {
  ObjectManager& looks = *kits::AddMannequin(checkpoints->object(), {}).Get<ObjectManager>();
  game.Frames(2);
  // Asking for style 9 must end in the first style, with the head material that goes with it.
  looks.EnableHairsBoys(9);
  EXPECT_TRUE(looks.BoysHairs[0]->IsActive());
  EXPECT_EQ(looks.headRenderer->material(), looks.Head_Materials_Boys[0]);
  for (int i = 0; i < 10; ++i) {
    // Summed over both lists, so a change from one list to the other must also hide the old style.
    EXPECT_EQ(CountShown(looks.BoysHairs) + CountShown(looks.GirlsHairs), 1);
    looks.UpdateFacesForBots();
  }
}

TEST_F(BotShow, AHoveringLinkIsDrawnAsBrokenUntilItIsSnapped) {
  NavLink& link = *Scene::Active().Find<NavLink>();
  auto& gizmo = link.object().Add<NavMeshLinkGizmoColor>();
  auto& visualizer = link.object().Add<NavMeshLinkVisualizer>();
  const auto colorOf = [](const auto& aid) {
    // A fresh object for each drawing, so that the line found is the one just drawn and not an
    // earlier one.
    Object& sketch = Scene::Active().Add("Sketch");
    aid.Draw(sketch);
    return sketch.Get<TaperedLine>()->startColor;
  };
  link.to += kUp * 3.0f;
  EXPECT_EQ(colorOf(gizmo), gizmo.disconnectedColor);
  EXPECT_EQ(colorOf(visualizer), visualizer.invalidLinkColor);

  gizmo.SnapBothEndsToNavMesh();
  EXPECT_EQ(colorOf(gizmo), gizmo.connectedColor);
  // The two aids part ways here: the gizmo counts a disabled link as disconnected, while the
  // visualizer still calls it valid.
  link.SetEnabled(false);
  EXPECT_EQ(colorOf(gizmo), gizmo.disconnectedColor);
  EXPECT_EQ(colorOf(visualizer), visualizer.validLinkColor);
}

TEST_F(BotShow, TheDesignersAidsFollowEachBotsRadiiAndDrawEachLinkUntilSwitchedOff) {
  BotConntrollerMovingToPoints& bot = AddRoamer();
  bot.enableSlapSystem = true;
  bot.object().SetActive(true);
  game.Frames();
  const auto drawn = [] {
    const Ref<Object> aids = Scene::Active().FindNamed("DesignerAids");
    // The object may not exist while the aids are off, which counts as nothing drawn.
    return aids ? aids->GetAllBelow<TaperedLine>() : std::vector<Ref<TaperedLine>>{};
  };
  // A circle starts one radius from its centre.
  const auto roundTheBot = [&] {
    return std::ranges::count_if(drawn(), [&](const Ref<TaperedLine>& line) {
      const float away = Distance(line->points.front(), bot.transform().position());
      return std::abs(away - bot.slapReactionRadius) < 0.2f || std::abs(away - bot.botReactionRadius) < 0.2f;
    });
  };
  ASSERT_TRUE(support::ToggleDesignerAids(true));
  game.Frames(2);
  EXPECT_EQ(roundTheBot(), 6) << "the slap and the reaction radius, as three circles each";
  const float barWidth = NavMeshLinkGizmoColor().lineWidth;
  // Bars are told from the circles and other lines by their width, and there must be one for each
  // link in the scene.
  EXPECT_EQ(std::ranges::count(drawn(), barWidth, [](const auto& line) { return line->startWidth; }),
            std::ssize(Scene::Active().FindAll<NavLink>()));
  // Gives the bot time to walk on; circles left at its old place would no longer match its
  // position.
  game.Wait(1);
  EXPECT_EQ(roundTheBot(), 6) << "drawn where the bot is now";

  support::ToggleDesignerAids(false);
  game.Frames();
  EXPECT_TRUE(drawn().empty());
}

}  // namespace
}  // namespace tumble::course
