/*
 * Drives the enemy pools and the difficulty service through whole arenas, by waiting out game
 * time, wounding enemies or raising the kill event directly. The static enemy counter and the
 * objects in the scene are checked side by side, because replacements are decided by the counter
 * and not by what stands in the field. Tests that stop time set its scale back before they end.
 */
#include "wizard_arena/enemies.h"

#include "platform/input/input.h"
#include "wizard_arena/arena_site.h"

namespace tumble::wizard_arena {
namespace {

using testing::ArenaSite;

TEST(Enemies, TheFirstWaveComesAfterThreeSecondsAndEachDeathBringsMoreKindsAsTheLevelRises) {
  struct Case {
    int level;
    int spawnedByADeath;
  };
  // Each death takes one enemy away and brings one from each kind the level has opened: at level 5
  // that is three, so 6 - 1 + 3 = 8 are out.
  for (const Case& each : {Case{1, 2}, Case{5, 3}, Case{15, 4}}) {
    SCOPED_TRACE(each.level);
    ArenaSite arena([&](ArenaSite& site, Scene&) { site.difficulty->Level = each.level; });
    EXPECT_EQ(*GlobalEventManager::countEnemy, 0);
    // At 2.5 s the field is still empty; the further second passes the 3 s mark.
    arena.game.Wait(2.5f);
    EXPECT_TRUE(ArenaSite::Living().empty());
    arena.game.Wait(1);
    EXPECT_EQ(*GlobalEventManager::countEnemy, 6);
    ASSERT_EQ(ArenaSite::Living().size(), 6u);
    for (const Ref<EnemyAI>& enemy : ArenaSite::Living()) {
      const Vec3 at = enemy->transform().position();
      // Spawn points lie on whole metres, which the comparison with the rounded x checks.
      EXPECT_TRUE(at.x >= -32 && at.x <= 31 && at.z >= -32 && at.z <= 31 && at.x == std::round(at.x))
          << at.x << " " << at.z;
    }

    // Far more than the 50 health an enemy has, so one blow kills.
    ArenaSite::Living().front()->TakeDamage(500);
    EXPECT_EQ(*GlobalEventManager::countEnemy, 6 - 1 + each.spawnedByADeath);
    EXPECT_EQ(static_cast<int>(ArenaSite::Living().size()), 6 - 1 + each.spawnedByADeath);
  }
}

TEST(Enemies, ACrowdOfFourteenBringsNoReplacementAndADeadEnemyDiesOnce) {
  ArenaSite arena;
  arena.game.Wait(3.5f);
  *GlobalEventManager::countEnemy = 15;
  // The counter was raised by hand to 15 with six enemies really out. The death brings it to 14,
  // still too many for a replacement, so five remain in the field.
  const Ref<EnemyAI> enemy = ArenaSite::Living().front();
  enemy->TakeDamage(100);
  EXPECT_EQ(*GlobalEventManager::countEnemy, 14);
  EXPECT_EQ(ArenaSite::Living().size(), 5u) << "no replacement above thirteen";
  // A second hit in the same step finds it back in its pool.
  enemy->TakeDamage(100);
  EXPECT_EQ(*GlobalEventManager::countEnemy, 14);
  EXPECT_EQ(arena.difficulty->_manaCount, 10) << "one kill's mana";
}

TEST(Enemies, ACloseEnemyHitsOnceASecondOfGameTimeAndNotWhileTheGameIsPaused) {
  ArenaSite arena;
  arena.game.Wait(3.5f);
  // Clears the first wave away, so that the damage counted below comes from one enemy alone.
  for (const Ref<EnemyAI>& enemy : ArenaSite::Living()) enemy->object().SetActive(false);
  EnemyAI& enemy = arena.one->pool->GetFreeElement();
  enemy.transform().SetPosition({2, 0, 0});
  const int health = arena.player->Health;
  // Three hits of 4 take 12 health; the extra 0.05 s keeps the third hit off the edge of the wait.
  arena.game.Wait(3.05f);
  EXPECT_EQ(arena.player->Health, health - 3 * enemy.damage);
  Time::SetScale(0);
  // Frames still run here, but no game time passes at scale 0, so the time to the next hit does
  // not run down.
  arena.game.Wait(3);
  EXPECT_EQ(arena.player->Health, health - 3 * enemy.damage);
  Time::SetScale(1);
}

TEST(LevelOfDifficulty, TheFifthKillFillsTheBarPausesForTwoCardsAndAsksTwentyMoreNextTime) {
  ArenaSite arena;
  Input::SetPointerLocked(true);
  // Four kills make 40 mana of the 50 needed. The event is raised without any enemy dying, which
  // keeps the pools out of this test.
  for (int kill = 1; kill <= 4; ++kill) GlobalEventManager::SendEnemyKilled();
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(arena.cards->alpha(), 0);
  GlobalEventManager::SendEnemyKilled();
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(arena.cards->alpha(), 1);
  EXPECT_TRUE(arena.cards->blocksInput);
  EXPECT_FALSE(Input::IsPointerLocked()) << "the cards are pressed with the pointer";
  EXPECT_EQ(arena.difficulty->_manaCount, 0);
  EXPECT_EQ(arena.difficulty->_requirementMana, 70);
  EXPECT_NE(arena.spells->abilityFirst, arena.spells->abilitySecond);
  // The map's level is below the notice's.
  EXPECT_FALSE(arena.difficulty->_textNewLocation->activeSelf());
  // Choosing a card is what ends the pause and hides the panel.
  arena.spells->SelectAbilityFirst();
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(arena.cards->alpha(), 0);
}

}  // namespace
}  // namespace tumble::wizard_arena
