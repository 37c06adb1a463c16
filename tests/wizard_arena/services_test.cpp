/*
 * Tests the plumbing that the arena stands on, without an arena: the service locator, the global
 * events and the component pool. Each test starts an empty game for a live scene and adds the few
 * objects it needs. The locator and the events are reached through static calls, so the tests set
 * up or rely on a fresh start before they count anything.
 */
#include "wizard_arena/services.h"

#include "support/test_game.h"
#include "wizard_arena/pool.h"

namespace tumble::wizard_arena {
namespace {

// Two empty kinds are enough, as services are kept by type and the type's name appears in the log.
class Lantern : public Component, public IService {};
class Compass : public Component, public IService {};

TEST(ServiceLocator, KeepsTheFirstOfTwoUnderOneNameAndForgetsAllOnAFreshStart) {
  support::TestGame game([](Scene&) {});
  Object& shelf = Scene::Active().Add("Shelf");
  Lantern& first = shelf.Add<Lantern>();
  Lantern& second = shelf.AddChild("Other").Add<Lantern>();
  ServiceLocator::Initialize();
  ServiceLocator::Current().Register(&first);
  // The second is refused with a log entry and not an exception, and the first stays in place.
  ServiceLocator::Current().Register(&second);
  EXPECT_TRUE(game.Logged(
      "Attempted to register service of type Lantern which is already registered with the ServiceLocator."));
  EXPECT_EQ(ServiceLocator::Current().Get<Lantern>().Get(), &first);

  // One registered empty is found, and empty.
  ServiceLocator::Current().Register<Compass>(nullptr);
  // A type registered with null does not throw when asked for, unlike one that was not registered
  // at all, as Lantern shows below.
  EXPECT_FALSE(ServiceLocator::Current().Get<Compass>());

  ServiceLocator::Initialize();
  EXPECT_THROW(ServiceLocator::Current().Get<Lantern>(), std::logic_error);
  EXPECT_TRUE(game.Logged("Lantern not registered with ServiceLocator"));
}

TEST(GlobalEventManager, RaisesOnlyToWhoListensAndCountsTheEnemies) {
  support::TestGame game([](Scene&) {});
  Object& ear = Scene::Active().Add("Ear");
  int heard = 0;
  GlobalEventManager::SendPlayerAttacked(5);  // nobody listens yet
  // The subscription belongs to ear and ends with it, so nobody has to unsubscribe.
  GlobalEventManager::OnPlayerAttacked->Subscribe(ear, [&](int damage) { heard += damage; });
  GlobalEventManager::SendPlayerAttacked(5);
  ear.Destroy();
  game.Frames(1);
  GlobalEventManager::SendPlayerAttacked(5);
  // Of the three hits of 5, the first came before the subscription and the last after ear was
  // gone.
  EXPECT_EQ(heard, 5);

  // The argument is a change and not a total: from zero, 3 and then -1 make 2.
  GlobalEventManager::SendEnemyUpdate(3);
  GlobalEventManager::SendEnemyUpdate(-1);
  EXPECT_EQ(*GlobalEventManager::countEnemy, 2);
}

class Token : public Component {};

TEST(PoolMono, ServesTheEarliestFreeCopyGrowsOnlyWhenAllowedAndNamesTheKindWhenItCannot) {
  support::TestGame game([](Scene&) {});
  Object& shelf = Scene::Active().Add("Shelf");
  // The three copies are made at once, inactive, under shelf.
  PoolMono<Token> pool({"Token", [](Object& root) { root.Add<Token>(); }}, 3, shelf);
  ASSERT_EQ(pool.pool().size(), 3u);
  for (const auto& copy : pool.pool()) EXPECT_FALSE(copy->object().activeSelf());

  std::vector<Token*> taken;
  for (int i = 0; i < 3; ++i) taken.push_back(&pool.GetFreeElement());
  // Free copies are searched from the front, so the order of the list decides which one is served.
  EXPECT_EQ(taken[0], pool.pool()[0].Get());
  for (Token* token : taken) EXPECT_TRUE(token->object().IsActive());
  try {
    // All three are active and growing is off by default, so this has to throw; the next line is
    // reached if it does not.
    pool.GetFreeElement();
    ADD_FAILURE() << "a fourth from a pool of three";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Нету свободных элементов в пуле, тип Token");
  }

  pool.autoExpand = true;
  // The new copy is added to the list, handed out already active and put under the same parent as
  // the others.
  Token& fourth = pool.GetFreeElement();
  EXPECT_EQ(pool.pool().size(), 4u);
  EXPECT_TRUE(fourth.object().IsActive());
  EXPECT_EQ(fourth.object().parent().Get(), &shelf);
  // Given back by its owner, a copy is the first one out again.
  taken[1]->object().SetActive(false);
  // Being inactive is all that marks a copy as free, so the list stays at four.
  EXPECT_EQ(&pool.GetFreeElement(), taken[1]);
  EXPECT_EQ(pool.pool().size(), 4u);
}

}  // namespace
}  // namespace tumble::wizard_arena
