/*
 * Plays scenes with seeded random input and compares checksums of the game afterwards, to show
 * that the seed alone decides the course of play. Each run makes a new game, so nothing carries
 * over between the runs compared.
 */
#include "support/checksum.h"
#include "support/monkey.h"
#include "support/park_game.h"
#include "support/proving_ground.h"

namespace tumble {
namespace {

uint64_t ChecksumAfterPlay(const SceneTable& scenes, int buildIndex, uint64_t seed, bool draw) {
  support::ParkGame game({.scenes = scenes, .seed = seed, .size = {320, 180}});
  game.LoadScene(buildIndex);
  // Wraps each frame that the monkey runs. It must call runFrame itself, and draws only after it,
  // on every 20th frame.
  const auto drawNowAndThen = [&](const std::function<void()>& runFrame) {
    runFrame();
    if (draw && game.framesRun() % 20 == 0) game.Draw();
  };
  game.AroundEachFrame(drawNowAndThen, [&] { support::Monkey(game, 8, seed); });
  return support::Checksum();
}

/// Calls `check` for each scene that is built, in the park and on the proving ground.
void ForEachScene(const std::function<void(const SceneTable&, int)>& check) {
  for (const SceneTable& scenes : {SceneTable{support::ProvingGround()}, scenes::ParkScenes()}) {
    for (int index = 0; index < std::ssize(scenes); ++index) {
      // Scenes without a build function are skipped, but the index still counts them, since
      // LoadScene goes by place in the table.
      if (!scenes[index].build) continue;
      SCOPED_TRACE(scenes[index].name);
      check(scenes, index);
    }
  }
}

TEST(Determinism, OneSeedGivesOneGame) {
  ForEachScene([](const SceneTable& scenes, int index) {
    const uint64_t first = ChecksumAfterPlay(scenes, index, 5, false);
    EXPECT_EQ(ChecksumAfterPlay(scenes, index, 5, false), first);
    // Without this a checksum that missed the play altogether would pass.
    EXPECT_NE(ChecksumAfterPlay(scenes, index, 6, false), first);
  });
}

TEST(DeterminismDrawing, DrawingChangesNothingInTheGame) {
  ForEachScene([](const SceneTable& scenes, int index) {
    // The seed is the same, so a difference can only come from drawing, for instance if it took a
    // number from the game's random stream.
    EXPECT_EQ(ChecksumAfterPlay(scenes, index, 5, true), ChecksumAfterPlay(scenes, index, 5, false));
  });
}

}  // namespace
}  // namespace tumble
