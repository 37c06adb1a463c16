#include "plane_build/build_manager.h"
#include "plane_build/economy/plane_wallet.h"
#include "plane_build/economy/shop.h"
#include "plane_build/inventory.h"
#include "platform/core/screen.h"
#include "platform/game/application.h"
#include "platform/graphics/camera.h"
#include "support/autoplay/autoplayer.h"
#include "support/autoplay/hands.h"

namespace tumble::support {
namespace {

using namespace plane_build;

/// Builds the plane workshop's plane: walks to the plot, buys a crate in the shop, and places every part in stock,
/// each beside the plane, through the tray, a tap on the platform and the confirm button.
class WorkshopPlayer : public Autoplayer {
 public:
  void Play(Driver& game) override {
    if (Application::IsCovered()) return game.Frames();
    if (!AtThePlot()) return Walk(game);
    hands_.LetGo(game);
    // Whatever is open, a panel of its own or an offer that came up, is in the way of the platform.
    if (TapIfThere(game, "Close")) return;
    if (!bought_) return Shop(game);
    const std::optional<std::string> next = NextPart();
    if (!next) {
      finished_ = true;
      return game.Frames();
    }
    PlaceOne(game, *next);
  }
  bool IsFinished() const override { return finished_; }
  void Stop(Driver& game) override { hands_.LetGo(game); }

 private:
  static constexpr float kPlotEdgeZ = -11;  ///< Metres: the near edge of the player's platform.
  static constexpr int kMostWalk = 60 * 8;  ///< Frames: long enough to reach it from the start.

  const Build_Manager& builder() const { return *Scene::Active().Find<Build_Manager>(); }
  const InventoryManager& stock() const { return *Scene::Active().Find<InventoryManager>(); }
  Vec3 Walker(Driver& game) const { return game.Player()->transform().position(); }
  bool AtThePlot() const { return arrived_; }

  void Walk(Driver& game) {
    const Vec3 at = Walker(game);
    if (at.z > kPlotEdgeZ + 3 || ++walked_ > kMostWalk) {
      arrived_ = true;
      return hands_.LetGo(game);
    }
    hands_.Run(game, Normalized(Vec3(-at.x, 0, kPlotEdgeZ + 4 - at.z)));
    game.Frames();
  }

  /// One crate for coins, the cheapest part, when there are coins for it.
  void Shop(Driver& game) {
    bought_ = true;
    if (!TapIfThere(game, "PartShop")) return;
    TapIfThere(game, "Buy Cube");
  }

  std::optional<std::string> NextPart() const {
    for (const auto& [key, count] : stock().GetInventory()) {
      if (count > 0 && !std::ranges::count(givenUp_, key)) return key;
    }
    return std::nullopt;
  }

  /// Tries the free cells nearest the plane's middle, a few for each part, and gives up on a kind that fits nowhere.
  void PlaceOne(Driver& game, const std::string& key) {
    if (builder().selectedItemType != key && !TapIfThere(game, key)) {
      givenUp_.push_back(key);
      return;
    }
    const IVec3 cells = builder().ConfigOf(key)->Cells();
    const int before = stock().GetItemCount(key);
    for (const IVec3 cell : FreeCells(cells)) {
      TapCell(game, cell);
      if (!builder().lastCanPlace || !TapIfThere(game, "Place")) continue;
      if (stock().GetItemCount(key) < before) return;
    }
    givenUp_.push_back(key);
  }

  /// Free footprints on the floor nearest the plane's middle, among those that show in the clear middle of the
  /// screen, above the tray and below the warnings.
  std::vector<IVec3> FreeCells(IVec3 cells) const {
    const BuildGrid& grid = builder().grid();
    std::vector<IVec3> free;
    for (int z = -8; z <= 9; ++z) {
      for (int x = -7; x <= 7; ++x) {
        const IVec3 min = MinFromCell({x, 0, z}, cells);
        if (!grid.FitsInBounds(min, cells) || !grid.IsAreaFree(min, cells)) continue;
        const Vec2 point = ScreenPointOf({x, 0, z});
        const Vec2 size = Vec2(Screen::Size());
        if (point.x > size.x * 0.3f && point.x < size.x * 0.7f && point.y > size.y * 0.42f && point.y < size.y * 0.6f)
          free.push_back({x, 0, z});
      }
    }
    std::ranges::sort(free, {}, [](IVec3 cell) { return std::abs(cell.x) + std::abs(cell.z - 1); });
    if (free.size() > 6) free.resize(6);
    return free;
  }

  Vec2 ScreenPointOf(IVec3 cell) const {
    const Build_Manager& build = builder();
    const Transform& platform = build.spawnZone->transform();
    const Vec3 world = platform.ToWorld((Vec3(cell) + Vec3(0.5f, 0.01f, 0.5f)) * build.cellSize);
    const Ref<Camera> camera = build.buildCamera ? build.buildCamera : Camera::Main();
    return Vec2(camera->ToScreen(world));
  }

  void TapCell(Driver& game, IVec3 cell) {
    game.Tap(ScreenPointOf(cell));
    game.Frames(3);
  }

  Hands hands_;
  bool arrived_ = false;
  int walked_ = 0;
  bool bought_ = false;
  std::vector<std::string> givenUp_;
  bool finished_ = false;
};

}  // namespace

std::unique_ptr<Autoplayer> MakeWorkshopPlayer() { return std::make_unique<WorkshopPlayer>(); }

}  // namespace tumble::support
