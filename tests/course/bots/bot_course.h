/*
 * Builds a small course with baked navigation for tests that need runners, checkpoints and a
 * player. Build lays the floors and links, bakes the mesh and adds the runners, keeping references
 * to them in the fixture's members. A test then switches on the whole group, a single runner
 * through Solo, or an extra bot made by AddRoamer.
 */
#pragma once

#include "content/art/ui_theme.h"
#include "content/kits/bot_kit.h"
#include "course/bots/link_movers.h"
#include "course/checkpoints.h"
#include "platform/graphics/camera.h"
#include "platform/navigation/nav_markers.h"
#include "platform/navigation/navigation.h"
#include "support/test_game.h"

namespace tumble::course {

/// A rising row of pads along +x, with a block and two linked gaps between each pair, and the five runners.
class BotCourse : public testing::Test {
 protected:
  static constexpr int kFinish = 8;
  // The step from one pad to the next: pad 2 stands at (24, 3.2, 0).
  static constexpr Vec3 kStage{12, 1.6f, 0};

  static Vec3 Pad(int index) { return kStage * static_cast<float>(index); }
  static Vec3 PositionOf(const Component& component) { return component.transform().position(); }
  static bool IsCrossing(const BotConntrollerMovingToPoints& bot) {
    return bot.object().Get<LinkMover>()->IsOnOffMeshLinkTransition();
  }
  static bool IsNear(const Component& component, Vec3 point) { return Distance(PositionOf(component), point) < 0.7f; }

  /// Switches on one runner alone.
  BotConntrollerMovingToPoints& Solo(int index) {
    // The group's manager is disabled before its object becomes active, so that it cannot bring on
    // the other runners.
    runners->SetEnabled(false);
    runners->object().SetActive(true);
    runners->Bots[index]->SetActive(true);
    return *bots[index];
  }

  /// Slaps fell bots, which would hide what a test watches for.
  void KeepHandsDown() {
    for (const auto& bot : bots) bot->enableSlapSystem = false;
  }

  /// A bot that starts on the first pad, with that pad's neighbour as its only point. It is still inactive.
  BotConntrollerMovingToPoints& AddRoamer(int index = 0) {
    BotConntrollerMovingToPoints& bot =
        kits::AddBot(checkpoints->object(), index, player, checkpoints->CheckPoints[0]->object());
    // Being inactive, the bot can still have its looks and settings changed before it first runs.
    bot.Points = {checkpoints->CheckPoints[1]->object()};
    return bot;
  }

  Ref<CheckPoints_Manager> checkpoints;
  Ref<BotManagerInPoints> runners;
  Ref<Object> player;
  std::vector<Ref<BotConntrollerMovingToPoints>> bots;
  // Must stay the last data member. Members are initialised in the order they are declared, and
  // this one's initialiser calls Build, which assigns to those above.
  support::TestGame game{[this](Scene& scene) { Build(scene); }};

 private:
  void Build(Scene& scene) {
    Object& course = scene.Add("Course");
    checkpoints = course.Add<CheckPoints_Manager>();
    checkpoints->SetEnabled(false);  // The tests set its level by hand.
    checkpoints->MaxLevelIndex = kFinish;
    checkpoints->level = 3;

    std::vector<Vec3> walkable;
    const auto addFloor = [&](Vec3 top, float size) {
      // The box is 1 m thick and shifted down by half of that, so its upper face lies exactly at
      // the given point.
      course.AddChild("Floor", top).Add<BoxCollider>(Vec3(size, 1, size), kDown * 0.5f).AppendTriangles(walkable);
    };
    const auto addLink = [&](Vec3 from, Vec3 to) {
      auto& link = course.AddChild("Link").Add<NavLink>();
      link.from = from;
      link.to = to;
    };
    for (int i = 0; i <= kFinish; ++i) {
      addFloor(Pad(i), 5);
      checkpoints->CheckPoints.emplace_back(course.AddChild("Checkpoint", Pad(i)).Add<CheckPoint>());
      // The last pad has no successor, so nine pads get eight blocks between them.
      if (i == kFinish) break;
      const Vec3 block = Pad(i) + kStage * 0.5f;
      addFloor(block, 3);
      // From pad 0, whose edge is at x = 2.5, to the block, whose edge is at 4.5, the link runs
      // from 1.9 to 5.1. Each end lies 0.6 m inside its floor, more than the 0.4 m bake margin.
      addLink(Pad(i) + kRight * 1.9f, block - kRight * 0.9f);
      addLink(block + kRight * 0.9f, Pad(i + 1) - kRight * 1.9f);
    }
    Navigation::Bake(walkable, {.margin = 0.4f});

    Object& finish = course.AddChild("Finish", Pad(kFinish));
    finish.Add<BoxCollider>(Vec3(5, 3, 5), kUp * 1.5f).SetTrigger(true);
    finish.Add<ResetBots>().checkpointsManager = checkpoints;

    scene.Add("Camera", {0, 3, -8}).Add<Camera>();
    player = scene.Add("Player", {0, 0, -20});
    // Comes after the loop, because the start is the first checkpoint that the loop created.
    runners = kits::AddRunners(scene, {.checkpoints = checkpoints,
                                       .player = player,
                                       .start = checkpoints->CheckPoints[0]->object(),
                                       .hud = art::ui::AddScreen(scene, "Hud")});
    bots = runners->object().Get<BotListManager>()->GetBots();
  }
};

}  // namespace tumble::course
