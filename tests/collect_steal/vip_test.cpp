/*
 * Runs a small scene with a save store, a VIP manager, two gates and an offer panel, and checks
 * what the status hides, that it is granted once and that it outlasts a restart. The status comes
 * in either through the stored preference or through a click on the offer. It is read back from
 * the manager, from whether the objects are active, and from the preference.
 */
#include "collect_steal/vip/vip.h"

#include "collect_steal/saving/save_manager_escape.h"
#include "platform/storage/preferences.h"
#include "support/test_game.h"

namespace tumble::collect_steal {
namespace {

/// The store, a manager with two gates, and the offer panel, as a scene wires them.
void BuildVipScene(Scene& scene) {
  scene.Add("Saves").Add<SaveManagerEscape>().enableLogging = false;
  auto& vip = scene.Add("VIP").Add<VIPManager>();
  // The empty entry stands between the gates, so a loop that stopped at it would leave Gate B
  // showing.
  vip.objectsToDisableOnVIP = {scene.Add("Gate A"), nullptr, scene.Add("Gate B")};
  scene.Add("Offer").Add<VIPShopUI>();
}

bool Shown(std::string_view name) { return Scene::Active().FindNamed(name, Search::IncludeInactive)->IsActive(); }

TEST(Vip, AStoredFlagHidesTheGatesAtOnceAndTheOfferAFrameLater) {
  support::TestGame game(BuildVipScene);
  Preferences::SetInt("RuvoriZozerer_VIPStatus", 1);
  // The scene was built before the flag was written, so it takes a restart to start with the flag
  // in place.
  game.Restart();
  EXPECT_TRUE(VIPManager::Instance->IsVIP());
  EXPECT_FALSE(Shown("Gate A") || Shown("Gate B"));
  game.Frames(2);
  EXPECT_FALSE(Shown("Offer"));
  VIPManager::Instance->DeactivateVIP();
  EXPECT_TRUE(Shown("Offer") && Shown("Gate A"));
}

TEST(Vip, IsGrantedOnceAndKeptAcrossARestart) {
  support::TestGame game(BuildVipScene);
  game.Frames(2);
  std::vector<bool> changes;
  VIPManager::Instance->OnVIPStatusChanged.Subscribe(Scene::Active().Add("Listener"),
                                                     [&](bool vip) { changes.push_back(vip); });
  Scene::Active().FindNamed("Offer")->Get<VIPShopUI>()->OnPurchaseClicked();
  // The click on the offer has already granted the status, so this purchase returns false and adds
  // no second entry to changes.
  EXPECT_FALSE(VIPManager::Instance->PurchaseVIP());
  EXPECT_EQ(changes, std::vector{true});
  EXPECT_FALSE(Shown("Offer") || Shown("Gate B"));
  game.Restart();
  game.Frames(2);
  EXPECT_TRUE(VIPManager::Instance->IsVIP());
  EXPECT_EQ(Preferences::GetInt("RuvoriZozerer_VIPStatus"), 1);
}

TEST(Vip, WithoutAStoreItIsNotVipAndSaysSo) {
  support::TestGame game([](Scene& scene) { scene.Add("VIP").Add<VIPManager>(); });
  EXPECT_FALSE(VIPManager::Instance->IsVIP());
  EXPECT_TRUE(game.Logged("[VIPManager] SaveManagerEscape is null, cannot load VIP status"));
  game.TakeFaults();
}

}  // namespace
}  // namespace tumble::collect_steal
