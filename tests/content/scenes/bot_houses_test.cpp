/*
 * Leaves the bots of two scenes alone for 120 seconds and checks that they store something new.
 * The ids in their houses' slots are collected before and after, and one id missing from the first
 * set is enough to pass.
 */
#include <set>

#include "collect_steal/bots/bot_storage_point.h"
#include "content/scenes/survive_lava/survive_lava.h"
#include "content/scenes/tsunami/tsunami.h"
#include "support/test_game.h"

namespace tumble::scenes {
namespace {

struct Mode {
  const char* name;
  void (*build)(Scene&);
};

class BotHouses : public ::testing::TestWithParam<Mode> {};

TEST_P(BotHouses, BotsFetchFindsAndFillThem) {
  support::TestGame game(GetParam().build, {.size = {1280, 720}});
  const auto held = [] {
    std::set<std::string> ids;
    for (const auto& slot : Scene::Active().FindNamed("Bot houses")->GetAllBelow<collect_steal::BotStoragePoint>()) {
      if (slot->HasBrainrot()) ids.insert(slot->BrainrotId());
    }
    return ids;
  };
  const std::set<std::string> before = held();
  game.Wait(120);
  std::set<std::string> brought;
  // Needs sorted input, which std::set provides. Ids held from the start do not count: {a} before
  // and {a, b} after leave {b}.
  std::ranges::set_difference(held(), before, std::inserter(brought, brought.end()));
  EXPECT_FALSE(brought.empty()) << "what the bots carried home has ids of its own";
}

INSTANTIATE_TEST_SUITE_P(Each, BotHouses,
                         ::testing::Values(Mode{"WaveDash", BuildTsunami}, Mode{"LavaLooters", BuildSurviveLava}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tumble::scenes
