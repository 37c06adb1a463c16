/*
 * Switches a spawner off and on and checks that its props vanish, come back in distinct places and
 * stay within the maximum.
 */
#include "course_modes/object_spawner.h"

#include <set>

#include "support/plaza_game.h"

namespace tumble::course_modes {
namespace {

TEST(ObjectSpawner, ReplacesItsPropsAtEachEnableAndNeverStacksTwo) {
  support::PlazaGame game;
  auto& spawner = game.The<ObjectSpawner>();
  // The props follow the spawn points among the children, so that many are skipped.
  const auto props = [&] { return spawner.object().children().subspan(spawner.spawnPoints.size()); };
  for (const float noSpawnChance : {0, 0, 0, 0, 0, 0, 100}) {
    spawner.noSpawnChance = noSpawnChance;
    spawner.object().SetActive(false);
    EXPECT_TRUE(props().empty());
    spawner.object().SetActive(true);

    std::set<float> places;
    for (const Object* prop : props()) places.insert(prop->transform().position().x);
    // The set drops equal x values; matching sizes mean no two props share a place.
    EXPECT_EQ(places.size(), props().size());
    EXPECT_LE(std::ssize(places), spawner.maxObjectsToSpawn);
    EXPECT_EQ(places.empty(), noSpawnChance == 100);
  }
}

}  // namespace
}  // namespace tumble::course_modes
