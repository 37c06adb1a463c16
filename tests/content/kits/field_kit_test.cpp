/*
 * Builds the field, its waves, the speed shop and the rebirth panel into one running scene and
 * checks that they are wired together. FieldSite makes things in the order in which they refer to
 * each other: store, wallet and catalogue, then the player and the hands, then the field and the
 * managers. The tests find the managers through their Instance or by a search, and look at what
 * has been stocked, launched or bought.
 */
#include "content/kits/collect_steal/field_kit.h"

#include <set>
#include "collect_steal/field/brainrot_spawner.h"
#include "collect_steal/saving/save_manager_escape.h"
#include "collect_steal/speed/player_speed_manager.h"
#include "content/kits/brainrot_kit.h"
#include "content/kits/player_kit.h"
#include "content/kits/wallet_kit.h"
#include "course/kill_zones.h"
#include "platform/physics/collider.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/label.h"
#include "shell/widgets/button_3d_clicker.h"

#include "support/test_game.h"

namespace tumble::kits {
namespace {

/// The field, its waves, the speed board, the switch and the rebirth panel, wired as a scene wires them.
struct FieldSite {
  explicit FieldSite(WaveKind kind)
      : game([kind](Scene& scene) {
          scene.Add("Store").Add<collect_steal::SaveManagerEscape>().enableLogging = false;
          shell::MoneyManager& wallet = AddWallet(scene);
          AddBrainrotCatalogue(scene);
          // The box is 1 m thick and centred at -0.5, so its top lies at height 0. It runs from z
          // = -30 to 270, which puts the player's start at -8 on solid ground.
          scene.Add("Ground", {0, -0.5f, 120}).Add<BoxCollider>(Vec3(84, 1, 300));
          Rect& hud = art::ui::AddScreen(scene, "Hud");
          const PlayerRig player = AddPlayer(scene, hud, {0, 0, -8});
          auto& hands = player.root.Add<collect_steal::HoldManager>();
          hands.brainrotVisualPrefab = HandPicture();
          AddCarryBar(hud, hands);
          AddField(scene, player.root, hands);
          AddWaves(scene, kind);
          Object& managers = scene.Add("Managers");
          // Made before the rebirth and toggle managers because both refer to it; the toggle needs
          // the rebirth manager as well, so it comes last.
          auto& speed = managers.Add<collect_steal::PlayerSpeedManager>();
          speed.characterController = player.controller;
          speed.moneyManager = wallet;
          auto& rebirth = managers.Add<collect_steal::RebirthManager>();
          rebirth.speedManager = speed;
          auto& toggle = managers.Add<collect_steal::SpeedToggleManager>();
          toggle.speedManager = speed;
          toggle.characterController = player.controller;
          toggle.rebirthManager = rebirth;
          AddSpeedBoard(scene, {12, 2.5f, -6}, speed, wallet, &shell::MoneyManager::BuySpeedPointstsunami);
          AddSpeedToggle(hud, toggle);
          AddRebirthPanel(hud, rebirth);
        }) {
    // Lets the scene start up before a test reads anything from it.
    game.Frames(2);
  }

  support::TestGame game;
};

TEST(FieldKit, StocksEightZonesOfEightPointsWithPickupsThatCarryTheirWholePanel) {
  FieldSite site(WaveKind::Water);
  auto& field = *collect_steal::BrainrotSpawnManager::Instance;
  EXPECT_EQ(field.maxActiveSpawners, 24);
  // Three of the eight zones stand for all of them.
  for (const Ref<Object>& zone : {field.commonSpawnZone, field.mysticSpawnZone, field.secretSpawnZone}) {
    ASSERT_EQ(zone->children().size(), 8u);
    const auto points = zone->Children();
    for (const auto& a : points) {
      for (const auto& b : points) {
        if (a != b) {
          // Triggers that reach 3 m each touch at 3 + 3 = 6 m. Points any closer would let a
          // player stand in two at once.
          EXPECT_GT(Distance(a->transform().position(), b->transform().position()), 6.0f) << "3 m triggers";
        }
      }
    }
  }
  // At one pickup every half second, 8 s make 16, still below the limit of 24 active ones.
  site.game.Wait(8);
  const auto pickups = field.GetActiveSpawners();
  ASSERT_GE(pickups.size(), 16u) << "one every half second";
  for (const auto& pickup : pickups) {
    EXPECT_TRUE(pickup->brainrotImage && pickup->timerText && pickup->incomeText);
    EXPECT_EQ(pickup->rarityIndicators.size(), 8u);
    EXPECT_FALSE(pickup->GetImageKey().empty());
    EXPECT_TRUE(pickup->brainrotImage->sprite().texture) << pickup->GetImageKey();
  }
}

TEST(FieldKit, WavesOfEachKindCarryTheirOwnKindAndKill) {
  for (const WaveKind kind : {WaveKind::Water, WaveKind::Lava}) {
    // Each kind gets a new scene, so Instance below is the manager of this site and not of the one
    // before.
    FieldSite site(kind);
    auto& waves = *collect_steal::WaveSpawnManager::Instance;
    EXPECT_FLOAT_EQ(waves.speedSuperSlow, 2);
    EXPECT_FLOAT_EQ(waves.speedEpic, 20);
    // Hard and Epic are held back until the first slow wave has crossed, so they are launched by
    // hand. The other two kinds must come from the manager itself, or the count of four below
    // fails.
    for (const auto type : {collect_steal::WaveType::Hard, collect_steal::WaveType::Epic}) waves.SpawnWave(type);
    std::set<collect_steal::WaveType> types;
    for (const auto& wave : waves.GetActiveWaves()) {
      types.insert(wave->Type());
      EXPECT_TRUE(wave->object().Get<course::kill>());
      EXPECT_TRUE(wave->audioSource && wave->waveSound);
      const auto box = wave->object().Get<BoxCollider>();
      ASSERT_TRUE(box && box->isTrigger());
      // The height of the trigger tells the kinds apart: 11.7 for water, 1.2 for lava.
      EXPECT_FLOAT_EQ(box->size().y, kind == WaveKind::Water ? 11.7f : 1.2f);
    }
    EXPECT_EQ(types.size(), 4u);
  }
}

TEST(FieldKit, ASpeedCardThatCannotBePaidOpensItsFreeOfferAndTheCrossClosesIt) {
  FieldSite site(WaveKind::Lava);
  auto& board = *Scene::Active().Find<collect_steal::SpeedShopUI>();
  site.game.Wait(2.2f);
  collect_steal::SpeedPurchaseCardUI& card = board.card5;
  EXPECT_EQ(card.priceText->text(), "500");
  // The price is 500 and the wallet has earned nothing, so the click must open the offer instead
  // of buying.
  card.purchaseButton->Click();
  ASSERT_TRUE(card.Nomaoney->activeSelf()) << "no coins yet";
  // As a child of the offer, the button appears and disappears with it.
  EXPECT_TRUE(card.iapButton->object().IsWithin(*card.Nomaoney));
  // Pressing it takes two steps, the clicker's pointer event and then the button's click. Together
  // they must leave 5 points, so the reward may not be given by both.
  card.iapButton->object().Get<shell::Button3DClicker>()->onPointerDown.Raise();
  card.iapButton->Click();
  EXPECT_EQ(collect_steal::PlayerSpeedManager::Instance->SpeedPoints(), 5);
  // The cross is looked up by name among the buttons below the offer. If none were called Close,
  // nothing would be clicked and the check after the loop would fail.
  for (const Ref<Button>& button : card.Nomaoney->GetAllBelow<Button>()) {
    if (button->object().name == "Close") button->Click();
  }
  EXPECT_FALSE(card.Nomaoney->activeSelf());
}

}  // namespace
}  // namespace tumble::kits
