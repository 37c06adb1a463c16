/*
 * Checks how a slingshot's upgrade level turns into launch values, prices, card texts and button
 * state, and how a purchase moves coins, level and saved data. Card builds a workshop whose
 * callbacks store the starting coins and level in Preferences and wire a slingshot, an upgrade
 * card and the workshop's wallet to one another. From there a test presses the button through
 * onClick, calls its handler directly, or sets currentLevel by hand and then calls RefreshUI where
 * the button has to follow. The wallet is shared: a purchase takes coins from it, and a change of
 * its balance redraws the card.
 */
#include "plane_flight/launch/slingshot_upgrades.h"

#include "plane_build/workshop.h"
#include "plane_flight/launch/slingshot.h"
#include "platform/graphics/material.h"
#include "platform/ui/image.h"
#include "support/temporary_folder.h"

namespace tumble::plane_flight {
namespace {

using plane_build::Workshop;
using plane_build::WorkshopOptions;

/// The workshop's wallet beside a slingshot and its upgrade card, with as many rope materials as asked for and the
/// coins and level given.
struct Card {
  explicit Card(int coins, int level = 0, int ropes = 0, std::filesystem::path data = {})
      : shop({.prepare =
                  [=] {
                    Preferences::SetInt("Bucks", coins);
                    // Level 0 leaves the key unwritten. A reopened card can then read the level
                    // already in its data folder, and a test can tell "never saved" from a saved
                    // value.
                    if (level) Preferences::SetInt(SlingshotUpgradeSystem::kLevelKey, level);
                  },
              .data = std::move(data),
              .after =
                  [this, ropes](Workshop& workshop) {
                    Scene& scene = Scene::Active();
                    slingshot = scene.Add("Slingshot").Add<SlingshotController>();
                    Object& card = scene.Add("UpgradeCard");
                    upgrades = card.Add<SlingshotUpgradeSystem>();
                    // The links run both ways: the card charges the wallet, and the wallet redraws
                    // the card when its balance changes. Without the link back, the button would
                    // keep its old state after coins come in.
                    upgrades->slingshotController = slingshot;
                    upgrades->moneyManager = workshop.wallet;
                    workshop.wallet->upgradeSystem = upgrades;
                    upgrades->levelText = card.AddChild("Level").Add<Label>();
                    upgrades->priceText = card.AddChild("Price").Add<Label>();
                    Object& button = card.AddChild("Buy");
                    upgrades->upgradeButton = button.Add<Button>();
                    upgrades->buttonImage = button.Add<Image>();
                    // A colour picked for the button, so that the flash test has a definite
                    // resting colour to compare with.
                    upgrades->buttonImage->SetColor({0.2f, 0.4f, 0.8f, 1});
                    for (auto& pip : upgrades->upgradeImages) pip = card.AddChild("Pip").Add<Image>();
                    for (int i = 0; i < ropes; ++i)
                      upgrades->ropeMaterials.push_back(Assets::Create<Material>(Color{0.1f * i, 0, 0, 1}));
                  }}) {}

  int LitPips() const {
    // A pip counts as lit when its colour equals activeColor exactly, so the count follows what is
    // drawn and not the level itself.
    return static_cast<int>(std::ranges::count_if(
        upgrades->upgradeImages, [this](const Ref<Image>& pip) { return pip->color() == upgrades->activeColor; }));
  }

  // Filled while the workshop is built.
  Ref<SlingshotController> slingshot;
  Ref<SlingshotUpgradeSystem> upgrades;
  // Declared last because members are initialised in this order: the callback run by this
  // constructor fills the two references above, and were they declared below, their own
  // initialisation would come afterwards and empty them again. It is also destroyed first, while
  // they still exist.
  Workshop shop;
};

TEST(SlingshotUpgradeSystem, EachLevelPushesItsValuesRopeAndPipsIntoTheSlingshot) {
  struct Case {
    int level;
    int ropes;
    float pull, force, spring, shortest, longest, width;
    int rope, pips;
    const char* label;
    const char* price;
  };
  // Values grow evenly with the level. At 7 the pull is 5 + 7 × 0.5 = 8.5 and the shortest boost 5
  // + 7 × 0.2 = 6.4. Five levels belong to a rope, so 7 gives rope 7 / 5 = 1 with 7 % 5 = 2 pips,
  // and 20 gives rope 4 with no pips. The label shows level + 1 out of five times the ropes: 8/15
  // for three.
  const Case cases[] = {
      {0, 3, 5, 50, 100, 5, 10, 0.1f, 0, 0, "1/15", "100"},
      {7, 3, 8.5f, 85, 170, 6.4f, 12.1f, 0.17f, 1, 2, "8/15", "1.71K"},
      {20, 5, 15, 150, 300, 9, 16, 0.3f, 4, 0, "21/25", "332.53K"},
  };
  for (const Case& expected : cases) {
    SCOPED_TRACE(expected.level);
    Card card(0, expected.level, expected.ropes);
    const SlingshotController& slingshot = *card.slingshot;
    EXPECT_FLOAT_EQ(slingshot.maxPullBackDistance, expected.pull);
    EXPECT_FLOAT_EQ(slingshot.launchForceMultiplier, expected.force);
    EXPECT_FLOAT_EQ(slingshot.springForce, expected.spring);
    EXPECT_NEAR(slingshot.currentBoostDurationMin, expected.shortest, 1e-4f);
    EXPECT_NEAR(slingshot.currentBoostDurationMax, expected.longest, 1e-4f);
    EXPECT_NEAR(slingshot.ropeWidth, expected.width, 1e-5f);
    EXPECT_EQ(slingshot.ropeMaterial, card.upgrades->ropeMaterials[expected.rope]);
    EXPECT_EQ(card.LitPips(), expected.pips);
    EXPECT_EQ(card.upgrades->levelText->text(), expected.label);
    EXPECT_EQ(card.upgrades->priceText->text(), expected.price);
    // The parameter's own current value has to agree with what was pushed into the slingshot.
    EXPECT_FLOAT_EQ(card.upgrades->launchForceMultiplierParam.currentValue, expected.force);
  }
}

TEST(SlingshotUpgradeSystem, PricesGrowByHalfALevelRoundingHalvesToEven) {
  Card card(0);
  // The price is 100 × 1.5^level, rounded to whole coins. Level 3 gives 337.5, which goes to its
  // even neighbour 338; level 4 gives 506.25, hence 506; level 10 gives 5766.504, hence 5767.
  const std::pair<int, int> prices[] = {{0, 100}, {1, 150},  {2, 225},   {3, 338},
                                        {4, 506}, {7, 1709}, {10, 5767}, {25, 2'525'117}};
  for (const auto& [level, price] : prices) {
    card.upgrades->currentLevel = level;
    EXPECT_EQ(card.upgrades->GetUpgradeCost(), price) << level;
  }
  // Below a thousand the number stands as it is; above, it is cut to two rounded decimals with a
  // suffix, so 5767 becomes 5.77K.
  EXPECT_EQ(SlingshotUpgradeSystem::PriceText(999), "999");
  EXPECT_EQ(SlingshotUpgradeSystem::PriceText(5767), "5.77K");
  EXPECT_EQ(SlingshotUpgradeSystem::PriceText(2'525'117), "2.53M");
}

TEST(SlingshotUpgradeSystem, BuyingWithTheExactPriceTakesItRaisesTheLevelAndKeepsItOnTheDiskAtOnce) {
  const support::TemporaryFolder played, crashed;
  {
    Card card(100, 0, 0, played.path());
    EXPECT_TRUE(card.upgrades->upgradeButton->interactable());
    card.upgrades->upgradeButton->onClick.Raise();
    EXPECT_EQ(card.shop.wallet->Bucks, 0);
    EXPECT_EQ(card.upgrades->currentLevel, 1);
    EXPECT_FLOAT_EQ(card.slingshot->maxPullBackDistance, 5.5f);
    // Without rope materials the label counts to 25, as it does with five of them.
    EXPECT_EQ(card.upgrades->levelText->text(), "2/25");
    EXPECT_EQ(card.upgrades->priceText->text(), "150");
    EXPECT_FALSE(card.upgrades->upgradeButton->interactable()) << "nothing left to pay with";
    EXPECT_EQ(card.LitPips(), 1);
    // The copy is made while the card is still alive, so it holds only what the purchase itself
    // wrote; a save made on closing would come too late to be in it. Called without options, copy
    // takes the files directly in the folder and leaves out those in subfolders.
    std::filesystem::copy(played.path(), crashed.path());
  }
  // The coins are set to 0 again, but the level passed is 0 and so is not written: the 1 read
  // below can come only from the copied files.
  Card reopened(0, 0, 0, crashed.path());
  EXPECT_EQ(reopened.upgrades->currentLevel, 1);
  EXPECT_FLOAT_EQ(reopened.slingshot->maxPullBackDistance, 5.5f);
}

TEST(SlingshotUpgradeSystem, TheButtonFollowsTheBalanceAndAShortPurseShowsTheNoticeAndChangesNothing) {
  // One coin short of the 150 that level 1 costs.
  Card card(149);
  card.upgrades->currentLevel = 1;
  card.upgrades->RefreshUI();
  EXPECT_FALSE(card.upgrades->upgradeButton->interactable());
  // The disabled button cannot be tapped; its handler still refuses.
  card.upgrades->OnUpgradeButtonClicked();
  EXPECT_TRUE(card.shop.wallet->NotEnoughMoney->activeSelf());
  EXPECT_EQ(card.shop.wallet->Bucks, 149);
  EXPECT_EQ(card.upgrades->currentLevel, 1);
  // The fallback -1 comes back because neither the refusal nor the fixture wrote the level.
  EXPECT_EQ(Preferences::GetInt(SlingshotUpgradeSystem::kLevelKey, -1), -1);

  // 149 + 1 is exactly the price. RefreshUI is not called here, so the button can open only
  // through the wallet's link to the card.
  card.shop.wallet->AddCurrency(1);
  EXPECT_TRUE(card.upgrades->upgradeButton->interactable()) << "the wallet redraws the card";
}

TEST(SlingshotUpgradeSystem, TheTopLevelReadsAsTheLastAndClosesBuying) {
  {
    // Level 24 costs about 1.68 million and level 25 would cost 2,525,117, so ten million covers
    // both and the second refusal is not for lack of coins.
    Card card(10'000'000, 24);
    card.upgrades->upgradeButton->onClick.Raise();
    EXPECT_EQ(card.upgrades->currentLevel, 25);
    EXPECT_EQ(card.upgrades->levelText->text(), "25/25");
    EXPECT_FALSE(card.upgrades->upgradeButton->interactable());
    // Read after the first purchase, so that any later charge would show.
    const int coins = card.shop.wallet->Bucks;
    card.upgrades->OnUpgradeButtonClicked();
    EXPECT_EQ(card.upgrades->currentLevel, 25);
    EXPECT_EQ(card.shop.wallet->Bucks, coins);
  }

  // A stored level past the end is still usable: two ropes make ten levels, the label stops at
  // 10/10, and the rope index 40 / 5 = 8 is held to the last one, 1. The force would be 50 + 40 ×
  // 5 = 250 but stops at 200.
  Card beyond(10'000'000, 40, 2);
  EXPECT_EQ(beyond.upgrades->levelText->text(), "10/10");
  EXPECT_FLOAT_EQ(beyond.slingshot->launchForceMultiplier, 200) << "clamped by its most";
  EXPECT_EQ(beyond.slingshot->ropeMaterial, beyond.upgrades->ropeMaterials[1]);
  EXPECT_FALSE(beyond.upgrades->upgradeButton->interactable());
}

TEST(SlingshotUpgradeSystem, WithEveryValueAtItsMostTheButtonIsClosedEvenWithCoins) {
  Card card(1'000'000);
  // Switching off these five leaves the rope width as the one value that can still grow, so it
  // alone decides whether buying stays open.
  for (UpgradeParameter* each :
       {&card.upgrades->maxPullBackDistanceParam, &card.upgrades->launchForceMultiplierParam,
        &card.upgrades->springForceParam, &card.upgrades->boostDurationMinParam, &card.upgrades->boostDurationMaxParam})
    each->enableUpgrade = false;
  // At 19 the width is 0.29 and the next level would bring it to 0.3; the button is closed from
  // here, while 18 leaves it open. A million coins covers the price at both levels, about 222
  // thousand and 148 thousand.
  card.upgrades->currentLevel = 19;  // Rope width reaches its most at 20.
  card.upgrades->RefreshUI();
  EXPECT_FALSE(card.upgrades->upgradeButton->interactable());
  card.upgrades->currentLevel = 18;
  card.upgrades->RefreshUI();
  EXPECT_TRUE(card.upgrades->upgradeButton->interactable());
}

TEST(SlingshotUpgradeSystem, TwoQuickPurchasesLeaveTheButtonAsItWas) {
  Card card(1000);
  const Color resting = card.upgrades->buttonImage->color();
  card.upgrades->upgradeButton->onClick.Raise();
  card.shop.game.Wait(0.1f);
  EXPECT_NE(card.upgrades->buttonImage->color(), resting) << "flashing";
  EXPECT_GT(card.upgrades->upgradeButton->transform().localScale().x, 1) << "pulsing";
  // The second purchase lands while the first flash and pulse are still running. If it took the
  // colour and scale of that moment as the resting ones, the button would stay tinted and
  // enlarged.
  card.upgrades->upgradeButton->onClick.Raise();
  card.shop.game.Wait(0.6f);
  EXPECT_EQ(card.upgrades->currentLevel, 2);
  EXPECT_EQ(card.upgrades->buttonImage->color(), resting);
  EXPECT_EQ(card.upgrades->upgradeButton->transform().localScale(), Vec3(1));
}

TEST(SlingshotUpgradeSystem, APurchaseBurstsSpritesThatRiseFadeAndGo) {
  Card card(1000);
  Rect& burst = AddRect(card.upgrades->object(), "Burst");
  card.upgrades->uiEffectParent = burst;
  card.upgrades->effectSprites = {Sprite{}, Sprite{}};
  card.upgrades->upgradeButton->onClick.Raise();
  // Searches afresh at each call, because the sprites are destroyed as the burst ends and an
  // earlier list would hold references to objects that are gone.
  const auto sprites = [&] {
    std::vector<Ref<Image>> found;
    for (const Ref<Object>& child : burst.object().Children())
      if (child->name == "UpgradeSprite") found.push_back(child->Get<Image>());
    return found;
  };
  const auto risen = sprites();
  ASSERT_GE(risen.size(), 3u);
  ASSERT_LE(risen.size(), 7u);
  // No frame has passed since the click, so these are the starting offsets, spread within 50 of
  // the parent. The extra 0.01 allows for rounding.
  for (const auto& sprite : risen) EXPECT_LE(Length(sprite->object().Get<Rect>()->offset()), 50.01f);
  card.shop.game.Wait(0.35f);
  for (const auto& sprite : sprites()) EXPECT_LT(sprite->color().a, 0.7f);
  // 0.85 s after the click in all.
  card.shop.game.Wait(0.5f);
  EXPECT_TRUE(sprites().empty());
}

}  // namespace
}  // namespace tumble::plane_flight
