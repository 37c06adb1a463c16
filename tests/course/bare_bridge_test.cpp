#include "content/art/ui_theme.h"
#include "content/kits/player_kit.h"
#include "course/glass_bridge.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/physics/character_motor.h"
#include "player/yard.h"
#include "support/test_game.h"

namespace tumble::course {
namespace {

/// A ledge at height 50, three rows of glass beyond it whose real tiles zigzag, and a floor at 30: the bridge as it
/// is served to a player without a course player's state.
struct BareBridge : Yard, ::testing::Test {
  Ref<CheckInUpdate> walker;
  std::array<std::array<Ref<Platform>, 2>, 3> tiles;
  support::TestGame game{[this](Scene& scene) { Build(scene); }};

  Vec3 Feet() const { return walker->kcm->position(); }
  void StandOn(const Platform& tile) {
    game.PlacePlayer(tile.transform().position() + kUp * 0.05f);
    game.Wait(0.3f);
  }
  /// Through row 1's fake tile, from its real neighbour in row 0.
  void Fall() {
    StandOn(*tiles[0][0]);
    StandOn(*tiles[1][0]);
    ASSERT_TRUE(game.WaitUntil([&] { return Feet().y < CheckInUpdate::kLowestHeight; }, 2));
  }

 private:
  void Build(Scene& scene) {
    Block({0, 49.5f, 0}, {6, 1, 6});
    Block({0, 29.5f, 0}, {200, 1, 200});
    Object& rows = scene.Add("Rows");
    for (int row = 0; row < 3; ++row) {
      Object& plat = rows.AddChild("Row", {6 + 5.5f * static_cast<float>(row), 50, 0});
      auto& glassRow = plat.Add<Plat>();
      for (int slot = 0; slot < 2; ++slot) {
        Object& tile = plat.AddChild("Tile", {0, 0, slot == 0 ? -2.25f : 2.25f});
        auto& glass = tile.Add<Platform>();
        glass.real = slot == row % 2;
        glass.BoxCollider = tile.Add<BoxCollider>(Vec3(3, 0.2f, 3), kDown * 0.1f);
        glass.BoxColliderRealCheck = tile.Add<BoxCollider>(Vec3(2.8f, 0.5f, 2.8f), kUp * 0.25f);
        glass.BoxColliderRealCheck->SetTrigger(true);
        glass.BoxColliderRealCheck->SetEnabled(false);
        glass.Renderer = tile.Add<MeshRenderer>();
        glassRow.plits[slot] = tile;
        tiles[row][slot] = glass;
      }
    }
    const kits::PlayerRig rig = kits::AddPlayer(scene, art::ui::AddScreen(scene, "Hud"), {0, 50, 0});
    walker = rig.root.Add<CheckInUpdate>();
    walker->kcm = rig.motor;
    walker->Startpoint = scene.Add("Startpoint", {0, 50, 0});
    walker->ui = scene.Add("FallPanel");
    walker->ui->SetActive(false);
    walker->PlitkiParentGM = rows;
    walker->once = true;
  }
};

TEST_F(BareBridge, ARealTileIsRememberedAndAFallOffersThePanelOnceASecondLater) {
  ASSERT_EQ(walker->Plitki_Mas().size(), 3u);
  EXPECT_EQ(walker->Plitki_Mas()[2]->Index_In_Mas, 2);
  Fall();
  EXPECT_EQ(walker->PlatGM, Ref<Object>(tiles[0][0]->object()));
  game.Wait(0.1f);
  EXPECT_TRUE(walker->isChecking());
  game.Wait(0.8f);
  EXPECT_FALSE(walker->ui->IsActive());
  ASSERT_TRUE(game.WaitUntil([&] { return walker->ui->IsActive(); }, 0.3f));

  // Once shown, it is not offered again until the player has taken a way back.
  walker->ui->SetActive(false);
  game.Wait(3);
  EXPECT_FALSE(walker->ui->IsActive());
  EXPECT_FALSE(walker->once);

  walker->MoveToActualPlitka();
  game.Wait(0.3f);
  EXPECT_LT(Distance(Feet(), tiles[0][0]->transform().position()), 0.1f);
  EXPECT_TRUE(walker->once);
}

TEST_F(BareBridge, AResetGoesBackToTheStartAndForgetsTheRealTile) {
  Fall();
  ASSERT_TRUE(game.WaitUntil([&] { return walker->ui->IsActive(); }, 1.5f));
  walker->Reset();
  game.Wait(0.3f);
  EXPECT_FALSE(walker->ui->IsActive());
  EXPECT_LT(Distance(Feet(), walker->Startpoint->transform().position()), 0.1f);
  EXPECT_FALSE(walker->PlatGM);

  // Without a real tile, the way back onto the glass is the way to the start.
  Fall();
  walker->PlatGM = nullptr;
  walker->MoveToActualPlitka();
  game.Wait(0.3f);
  EXPECT_LT(Distance(Feet(), walker->Startpoint->transform().position()), 0.1f);
}

TEST_F(BareBridge, TheHintSkipsTheRowsBeyondTheLast) {
  StandOn(*tiles[1][1]);
  walker->DestroyNewForPlitas();
  EXPECT_TRUE(tiles[2][1]->IsBroken());
  EXPECT_FALSE(tiles[0][1]->IsBroken());
  walker->DelActual(3);
}

}  // namespace
}  // namespace tumble::course
