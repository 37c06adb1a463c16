/*
 * Brings the player to a treasure chest in a loaded scene and checks that it throws five bodies
 * once, then shuts and clears them away.
 */
#include "course_modes/treasure.h"

#include "platform/physics/body.h"
#include "support/park_game.h"

namespace tumble::course_modes {
namespace {

TEST(TreasureChest, ThrowsItsLootOnceAndClosesAgain) {
  support::ParkGame game;
  Preferences::SetInt("Helllevel", 20);
  game.Wait(0.5f);
  game.LoadScene(4);
  game.Wait(0.5f);
  auto& chest = game.The<ChestController>();
  const Quat closed = chest.lidTransform->transform().localRotation();
  const auto bodies = [] { return Scene::Active().FindAll<Body>().size(); };
  const size_t before = bodies();

  // Beside the chest, 4 m further off, then back: the second approach must add nothing to the
  // five.
  for (const float away : {0, 4, 0}) {
    game.PlacePlayer(chest.transform().ToWorld({0, 0, 1.4f + away}));
    game.Wait(0.6f);
  }
  EXPECT_FALSE(chest.isClosed());
  EXPECT_EQ(bodies(), before + 5);

  game.Wait(15);
  EXPECT_TRUE(chest.isClosed());
  EXPECT_LT(Distance(chest.lidTransform->transform().localRotation() * kUp, closed * kUp), 0.01f);
  EXPECT_EQ(bodies(), before);
}

}  // namespace
}  // namespace tumble::course_modes
