/*
 * Checks what a player's hands do: run a timed progress bar, take a pickup, show its picture at
 * the hold point of the current skin, and let go. The state of what is held changes at once, while
 * its picture is loaded and follows some frames later, so many tests run a few frames before
 * looking at it. The player starts 10 m from the pickup and is moved by setting its position,
 * after which frames must run for the trigger to notice.
 */
#include "collect_steal/carrying/hold_manager.h"
#include "collect_steal/catalogue_fixture.h"
#include "collect_steal/field/brainrot_spawner.h"
#include "platform/ui/image.h"
#include "support/test_game.h"

namespace tumble::collect_steal {
namespace {

/// A player with two skins beside a Rare pickup that stands alone, 10 m away.
struct Carrying : ::testing::Test {
  // Declared before the game, whose build function assigns them during its own initialisation.
  Ref<HoldManager> hands;
  Ref<BrainrotSpawner> pickup;
  Ref<Object> player, skinA, skinB;
  support::TestGame game{[this](Scene& scene) {
    TestCatalogue::Add(scene);
    player = AddWalker(scene, "Player", {10, 0, 0});
    hands = player->Add<HoldManager>();
    hands->enableLogging = false;
    skinA = player->AddChild("SkinA");
    skinB = player->AddChild("SkinB");
    skinB->SetActive(false);
    // The null entries keep their places, so the second skin has index 3, not 1. Hold points are
    // looked up by the same index.
    hands->playerSkins = {skinA, nullptr, nullptr, skinB};
    Object& field = scene.Add("Pickup");
    pickup = field.Add<BrainrotSpawner>();
    pickup->rarity = BrainrotRarity::Rare;
    pickup->brainrotImage = field.AddChild("Picture").Add<Image>();
  }};

  void Walk(Vec3 to) { player->transform().SetPosition(to); }
  // Dereferences without a check, so the skin must have an entry in the list that is not null.
  Object& HoldPoint(int skin) { return *hands->holdPoints[skin]; }
};

TEST_F(Carrying, RunsOneBarAtATimeThatOnlyItsSourceOrAnyoneWithoutOneCancels) {
  // Any component can serve as a source here: the bar compares who started it, so a collider does
  // as well as a real slot.
  Component& slot = *skinA->parent()->Get<Collider>();
  Component& other = *pickup;
  int completed = 0, cancelled = 0;
  const auto count = [](int& counter) { return [&counter] { ++counter; }; };

  ASSERT_TRUE(hands->StartProgress(0, count(completed), count(cancelled), &slot));
  EXPECT_FLOAT_EQ(hands->currentProgressDuration, 1) << "0 takes the default";
  EXPECT_FALSE(hands->StartProgress(1, count(completed), {}, &other)) << "busy";
  hands->CancelProgress(&other);
  EXPECT_TRUE(hands->IsBusy()) << "a foreign source cannot end it";
  hands->CancelProgress(nullptr);
  EXPECT_FALSE(hands->IsBusy());
  EXPECT_EQ(cancelled, 1);

  hands->defaultProgressDuration = 0;
  // Neither the requested -1 nor the default of 0 is a usable duration, so the last fallback of 1
  // second applies.
  ASSERT_TRUE(hands->StartProgress(-1, count(completed), count(cancelled), nullptr));
  EXPECT_FLOAT_EQ(hands->currentProgressDuration, 1) << "a default of 0 still gives a second";
  hands->CancelProgress(&slot);
  EXPECT_FALSE(hands->IsBusy()) << "a bar without a source ends for anyone";
  EXPECT_EQ(cancelled, 2);

  bool idleAtCompletion = false;
  // The callback itself looks at the hands: they must already be idle when it runs, so that a
  // completion can start another bar.
  ASSERT_TRUE(hands->StartProgress(
      0.5f, [&] { idleAtCompletion = !hands->IsBusy(); }, count(cancelled), &slot));
  game.Wait(0.45f);
  EXPECT_TRUE(hands->IsBusy());
  // 0.45 s was short of the half second; 0.45 + 0.1 = 0.55 s passes it.
  game.Wait(0.1f);
  EXPECT_TRUE(idleAtCompletion);
  // Still 2 from the earlier cancellations: finishing normally does not call the cancel callback
  // as well.
  EXPECT_EQ(cancelled, 2);
}

TEST_F(Carrying, TakesAPickupAfterASecondInsideAndStartsAgainAfterLeaving) {
  // The pickup needs a few frames before it has an image key.
  game.Frames(2);
  const std::string key = pickup->GetImageKey();
  ASSERT_FALSE(key.empty());
  Walk({1, 0, 0});
  game.Wait(0.6f);
  EXPECT_TRUE(hands->IsBusy());
  Walk({10, 0, 0});
  game.Frames(2);
  EXPECT_FALSE(hands->IsBusy()) << "leaving cancels";
  EXPECT_FALSE(hands->HasBrainrot());

  Walk({1, 0, 0});
  // Both visits add up to 1.2 s, yet nothing is taken, so the time of the first visit is not
  // carried over. The 0.5 s that follow bring this visit to 1.1 s.
  game.Wait(0.6f);
  EXPECT_FALSE(hands->HasBrainrot()) << "a new full second";
  game.Wait(0.5f);
  EXPECT_EQ(hands->GetCurrentBrainrotId(), "Rare_" + key);
  EXPECT_EQ(hands->GetCurrentLevel(), 1);
  EXPECT_FLOAT_EQ(hands->GetCurrentIncomePerSecond(), pickup->GetIncomePerSecond());
  EXPECT_FALSE(pickup->object().activeSelf()) << "taken pickups leave the field";
  // The id and income are there at once, but the picture may still be loading, so it gets up to
  // half a second.
  ASSERT_TRUE(game.WaitUntil([&] { return static_cast<bool>(hands->currentVisualInstance()); }, 0.5f));
  EXPECT_TRUE(hands->currentVisualInstance()->IsWithin(HoldPoint(0)));
}

TEST_F(Carrying, AWhollyNewCatchReplacesWhatIsCarried) {
  // The replacement is checked through a log line, which the fixture otherwise switches off.
  hands->enableLogging = true;
  hands->SetHeldBrainrot("Common_common_a", BrainrotRarity::Common, "common_a", 1.5f, 0);
  EXPECT_EQ(hands->GetCurrentLevel(), 1) << "level 0 is stored as 1";
  game.Frames(2);
  pickup->object().SetActive(false);
  pickup->object().SetActive(true);
  pickup->InitializeSpawner(BrainrotRarity::Rare);
  hands->PickupBrainrot(pickup.Get());
  EXPECT_EQ(hands->GetCurrentBrainrotId(), "Rare_" + pickup->GetImageKey());
  EXPECT_TRUE(game.Logged("[HoldManager] Replacing current brainrot Common_common_a with Rare_"));
  // Levels below 1 are raised to 1, negative ones included, and the id is stored as given,
  // whatever its form.
  hands->SetHeldBrainrot("bot_1234abcd", BrainrotRarity::Legendary, "legendary_a", 30, -3);
  EXPECT_EQ(hands->GetCurrentLevel(), 1);
  EXPECT_EQ(hands->GetCurrentBrainrotId(), "bot_1234abcd");
}

TEST_F(Carrying, APictureThatComesAfterTheHandsChangedShowsNothing) {
  hands->SetHeldBrainrot("Mystic_mystic_a", BrainrotRarity::Mystic, "mystic_a", 12, 1);
  // Empties the hands while the picture is still loading, so its late arrival finds nothing to
  // belong to.
  hands->RemoveBrainrot();
  game.Frames(3);
  EXPECT_FALSE(hands->currentVisualInstance()) << "empty hands show no picture";

  hands->SetHeldBrainrot("Cosmic_cosmic_a", BrainrotRarity::Cosmic, "cosmic_a", 50, 1);
  // Two loads are now under way for the same hands. The result of the first must be discarded, or
  // the hold point would end up with two children or the wrong picture.
  hands->SetHeldBrainrot("Cosmic_cosmic_b", BrainrotRarity::Cosmic, "cosmic_b", 60, 1);
  game.Frames(3);
  ASSERT_TRUE(hands->currentVisualInstance());
  EXPECT_EQ(HoldPoint(0).children().size(), 1u) << "one picture, the last one's";
  const auto image = hands->currentVisualInstance()->GetBelow<Image>();
  ASSERT_TRUE(image);
  const auto expected = BrainrotAssetManager::Instance;
  std::optional<Sprite> b;
  expected->LoadBrainrotSprite("cosmic_b", [&](std::optional<Sprite> sprite) { b = sprite; });
  // No frame runs between the request and this check, so it relies on the picture being cached and
  // the callback being called immediately.
  ASSERT_TRUE(b);
  EXPECT_EQ(image->sprite().texture, b->texture);
}

TEST_F(Carrying, MovesThePictureToTheHoldPointOfTheSkinPutOn) {
  hands->SetHeldBrainrot("Rare_rare_a", BrainrotRarity::Rare, "rare_a", 5, 2);
  game.Frames(3);
  ASSERT_TRUE(hands->currentVisualInstance());
  // One skin goes off before the other comes on, and the change is picked up on the next frame.
  skinA->SetActive(false);
  skinB->SetActive(true);
  game.Frames(1);
  EXPECT_EQ(hands->currentSkinIndex(), 3);
  EXPECT_TRUE(hands->currentVisualInstance()->IsWithin(HoldPoint(3)));

  // Leaves indices 0 and 1, so skin 3 falls back to the first hold point. Switching to the first
  // skin and back makes the hands choose a hold point again with the shortened list.
  hands->holdPoints.resize(2);
  skinB->SetActive(false);
  skinA->SetActive(true);
  game.Frames(1);
  skinA->SetActive(false);
  skinB->SetActive(true);
  game.Frames(1);
  EXPECT_TRUE(hands->currentVisualInstance()->IsWithin(HoldPoint(0))) << "skin 3 has no hold point now";
}

TEST_F(Carrying, PopsThePicturesUpWhereAPickupWasTaken) {
  game.Frames(2);
  hands->PickupBrainrot(pickup.Get());
  game.Frames(2);
  const Ref<Object> popUp = Scene::Active().FindNamed("SpawnVisual");
  ASSERT_TRUE(popUp);
  // The later size is measured against this one, since the picture's own scale is not known here.
  // About 0.48 s on it has grown to 1.2 times as much.
  const float start = popUp->transform().localScale().x;
  game.Wait(0.48f);
  EXPECT_NEAR(popUp->transform().localScale().x, 1.2f * start, 0.05f);
  game.Wait(0.6f);
  // The reference turns false once its object is destroyed, which has happened a little over a
  // second after the pop-up was found.
  EXPECT_FALSE(popUp);
}

TEST_F(Carrying, ADeathStopsTheBarSoThatNothingCompletesForTheDead) {
  game.Frames(2);
  Walk({1, 0, 0});
  game.Wait(0.5f);
  ASSERT_TRUE(hands->IsBusy());
  hands->DropEverything();
  // Together with the half second before, this would have been enough to finish the bar. The
  // player still stands at the pickup, which stays on the field.
  game.Wait(1);
  EXPECT_FALSE(hands->HasBrainrot());
  EXPECT_TRUE(pickup->object().activeSelf());
}

}  // namespace
}  // namespace tumble::collect_steal
