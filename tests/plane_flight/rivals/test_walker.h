#pragma once

#include <fmt/format.h>

#include "plane_flight/rivals/rival_walker.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"

namespace tumble::plane_flight::testing {

/// Makes `bot` a rival's walker as its template has it: an agent, a kinematic capsule and four skins, roaming `points`
/// from `start` and facing `rotateTarget` while it stands.
inline BotConntrollerMovingToPointsBP& MakeTestWalker(Object& bot, std::vector<Ref<Object>> points, Ref<Object> start,
                                                      Ref<Object> rotateTarget) {
  bot.tag = "Bot";
  bot.Add<NavAgent>().speed = 4;
  bot.Add<CapsuleCollider>(0.5f, 2, Vec3(0, 1, 0));
  bot.Add<Body>().SetKinematic(true);
  auto& walker = bot.Add<BotConntrollerMovingToPointsBP>();
  walker.MeshBot = bot.AddChild("MeshBot", {0, 1, 0});
  for (int skin = 0; skin < 4; ++skin) {
    Object& look = walker.MeshBot->AddChild(fmt::format("Skin{}", skin));
    look.Add<Animator>();
    walker.meshes.push_back(look);
  }
  walker.Points = std::move(points);
  walker.StartPos = start;
  walker.RotateTarget = rotateTarget;
  return walker;
}

}  // namespace tumble::plane_flight::testing
