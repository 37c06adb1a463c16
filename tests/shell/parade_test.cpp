/*
 * Builds a small parade of models and follows it by the clock, along one leg to the corner and
 * another to the end. Later it removes a model and watches whether the others still take their
 * turns.
 */
#include "shell/menu/parade.h"

#include <set>

#include "platform/scene/scene.h"
#include "support/test_game.h"

namespace tumble {
namespace {

TEST(Parade, OneModelAtATimeWalksThroughTheWaypointAndRestsAtTheEnd) {
  Ref<Object> models;
  support::TestGame game([&](Scene& scene) {
    models = scene.Add("Models");
    auto& parade = scene.Add("Parade").Add<shell::MeshCycle>();
    for (const char* name : {"A", "B", "C"}) parade.meshes = {models->AddChild(name)};
    parade.skinsParent = models;
    parade.StartPos = scene.Add("Start");
    parade.waypoints = {scene.Add("Corner", {6, 0, 0})};
    parade.EndPos = scene.Add("End", {6, 0, 6});
    parade.waveAmplitudeY = 0;
  });
  // Counts the active models on each call, so every look at the walker also checks that it walks
  // alone.
  const auto walker = [&]() -> Object& {
    EXPECT_EQ(std::ranges::count_if(models->children(), &Object::activeSelf), 1);
    return **std::ranges::find_if(models->children(), &Object::activeSelf);
  };

  game.Wait(1.5f);
  EXPECT_NEAR(walker().transform().position().y, 0.225f, 0.01f);
  // Six metres in three seconds, facing along x. The second leg is as long, so by 6.5 seconds the
  // model has arrived and stands still.
  game.Wait(1.5f);
  EXPECT_LT(Distance(walker().transform().position(), {6, 0, 0}), 0.1f);
  EXPECT_GT(walker().transform().forward().x, 0.9f);
  game.Wait(3.5f);
  EXPECT_LT(Distance(walker().transform().position(), {6, 0, 6}), 0.001f);

  // Losing a model, even in mid-walk, does not end the parade.
  ASSERT_TRUE(game.WaitUntil([&] { return walker().transform().position().z < 1; }, 3));
  walker().DestroyNow();
  // Collects names over two minutes: three models less the destroyed one leaves two.
  std::set<std::string> seen;
  for (int second = 0; second < 120; ++second) {
    game.Wait(1);
    for (const Object* model : models->children()) {
      if (model->activeSelf()) seen.insert(model->name);
    }
  }
  EXPECT_EQ(seen.size(), 2);
}

}  // namespace
}  // namespace tumble
