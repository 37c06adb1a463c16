/*
 * Follows a spell from the cards to its effects: drawing two, hanging the chosen one, upgrading
 * it, and what passive bonuses, clouds and shields do once they are in the scene. Choosing goes
 * through AbilitySystem, which raises OnLevelUpdated on an upgrade; effects can be tested apart by
 * adding their components by hand. The arena gives each spell a damage of 20, on which the sums
 * here rest.
 */
#include "wizard_arena/spells.h"

#include "wizard_arena/arena_site.h"

namespace tumble::wizard_arena {
namespace {

using testing::ArenaSite;

TEST(AbilitySystem, AChosenSpellIsHungOnceThenEachChoiceUpgradesItAndAResetPutsItBack) {
  ArenaSite arena;
  const Ref<AbilitiesInfo> spell = arena.catalogue[0];
  // Set by hand in place of a random draw. Selecting does not draw again, so the second choice
  // below meets the same spell and upgrades it.
  arena.spells->abilityFirst = spell;
  arena.spells->SelectAbilityFirst();
  ASSERT_EQ(arena.spells->playerArsenal.size(), 1u);
  EXPECT_EQ(arena.spells->_placeToSpell->children().size(), 1u);

  int heard = 0;
  Object& ear = Scene::Active().Add("Ear");
  GlobalEventManager::OnLevelUpdated->Subscribe(ear, [&](const AbilitiesInfo& upgraded) {
    ++heard;
    // The event goes out before the damage changes: handlers see 20, and after the call it is 30.
    // A handler that wants the new value has to work it out.
    EXPECT_EQ(upgraded.Damage, 20) << "handlers see the old damage";
  });
  arena.spells->SelectAbilityFirst();
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(spell->AbilityLevel, 1);
  EXPECT_EQ(spell->Damage, 30);
  EXPECT_EQ(arena.spells->_placeToSpell->children().size(), 1u) << "an owned spell is not hung again";

  arena.spells->ResetData();
  EXPECT_EQ(spell->AbilityLevel, 0);
  EXPECT_EQ(spell->Damage, 20);
}

TEST(AbilitySystem, TheTwoCardsAreAlwaysTwoSpellsAndACatalogueOfOneOffersNone) {
  {
    // The inner block ends this arena before the next one is built, so two games do not share the
    // active scene.
    ArenaSite arena({}, 2);
    // With two spells, independent draws would match half the time, so twenty differing pairs in a
    // row would come about by luck once in some million runs.
    for (int draw = 0; draw < 20; ++draw) {
      ASSERT_TRUE(arena.spells->GetRandomAbility());
      EXPECT_NE(arena.spells->abilityFirst, arena.spells->abilitySecond);
      EXPECT_EQ(arena.spells->_firstCard->text(), arena.spells->abilityFirst->AbilityName[0]);
    }
  }
  ArenaSite arena({}, 1);
  // Too few spells is reported in the log and not as a fault, and the game plays on.
  EXPECT_EQ(arena.game.TakeFaults(), 0);
  EXPECT_TRUE(arena.game.Logged("the spell cards need two spells at least"));
  // Fifty mana would fill the bar and pause the game if there were cards to show.
  for (int kill = 0; kill < 5; ++kill) GlobalEventManager::SendEnemyKilled();
  EXPECT_EQ(Time::Scale(), 1) << "no cards, no pause";
  EXPECT_EQ(arena.cards->alpha(), 0);
}

TEST(Spells, HealthAndSpeedGrowAtEachLaterUpgradeOfAnySpell) {
  ArenaSite arena;
  Object& owned = Scene::Active().Add("Owned");
  owned.Add<HealthAdd>();
  owned.Add<SpeedBonus>();
  // Read after both bonuses are added, so that just the upgrades count: three times 20 health and
  // three times 0.2 speed. The upgraded spells are not the bonuses themselves.
  const int health = arena.player->Health;
  const float speed = arena.lobbyWalker->MaxStableMoveSpeed;
  for (int upgrade = 0; upgrade < 3; ++upgrade) arena.spells->UpgradeAbility(*arena.catalogue[upgrade]);
  EXPECT_EQ(arena.player->Health, health + 60) << "above its maximum";
  EXPECT_NEAR(arena.lobbyWalker->MaxStableMoveSpeed, speed + 0.6f, 1e-4f);
}

TEST(Spells, APopUpShowsNearThePlayerHidesAndComesBackAndItsTouchHurtsOnEachEntry) {
  ArenaSite arena;
  // More than 10 m from the origin, so a cloud that ignored the player would miss the 4 m radius
  // checked below.
  arena.player->transform().SetPosition({10, 0, -4});
  Object& spell = Scene::Active().Add("Blizzard");
  Object& cloud = spell.AddChild("Cloud");
  cloud.Add<SphereCollider>(1.0f).SetTrigger(true);
  auto& hurt = cloud.Add<SpellDamage>();
  hurt._ability = arena.catalogue[0];
  // Hidden beforehand, so that finding it active shows Blizzard turned it on.
  cloud.SetActive(false);
  auto& blizzard = spell.Add<Blizzard>();
  blizzard._objectToRespawn = cloud;
  blizzard._spawnRadius = 4;
  blizzard._timeToHide = 5;
  blizzard._spawnInterval = 1;
  blizzard._positionY = 0;
  arena.game.Frames(1);
  ASSERT_TRUE(cloud.activeSelf());
  const Vec3 at = cloud.transform().position();
  // Measured on the ground plane, as the cloud's height is a setting of its own; the 0.001 covers
  // rounding.
  EXPECT_LE(Distance(Vec3(at.x, 0, at.z), Vec3(10, 0, -4)), 4.001f);
  arena.game.Wait(5.1f);
  EXPECT_FALSE(cloud.activeSelf());
  EXPECT_TRUE(arena.game.WaitUntil([&] { return cloud.activeSelf(); }, 16)) << "back within fifteen seconds";

  // An enemy that walks into it twice is hurt twice.
  EnemyAI& enemy = arena.one->pool->GetFreeElement();
  // Kept 30 m off during its first frame, so that no touch is counted before its health is set.
  enemy.transform().SetPosition(cloud.transform().position() + Vec3(30, 0, 0));
  arena.game.Frames(1);  // its start restores its health
  ASSERT_EQ(enemy.Health, 50);
  // Two frames inside and two outside make each round a separate entry. 50 - 2 * 20 leaves 10, so
  // the enemy lives through both and does not return to its pool.
  for (int entry = 0; entry < 2; ++entry) {
    enemy.transform().SetPosition(cloud.transform().position());
    arena.game.Frames(2);
    enemy.transform().SetPosition(cloud.transform().position() + Vec3(30, 0, 0));
    arena.game.Frames(2);
  }
  EXPECT_EQ(enemy.Health, 50 - 2 * 20);
}

TEST(Spells, AShieldGoesWithThePlayer) {
  ArenaSite arena;
  Object& spell = Scene::Active().Add("KnifeSpell");
  spell.Add<Shield>();
  spell.Add<KnifeSpell>();
  arena.game.Frames(1);
  // The spell was added at the root of the scene; by its first frame it hangs on the player, half
  // a metre below the player's origin.
  EXPECT_EQ(spell.parent().Get(), &arena.player->object());
  EXPECT_EQ(spell.transform().localPosition(), Vec3(0, -0.5f, 0));
}

}  // namespace
}  // namespace tumble::wizard_arena
