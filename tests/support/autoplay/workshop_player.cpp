#include "plane_build/build_manager.h"
#include "plane_build/economy/plane_wallet.h"
#include "plane_build/economy/shop.h"
#include "plane_build/inventory.h"
#include "plane_build/ui_manager.h"
#include "plane_flight/flight_controller.h"
#include "plane_flight/launch/slingshot.h"
#include "platform/core/screen.h"
#include "platform/game/application.h"
#include "platform/graphics/camera.h"
#include "platform/input/input.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/interface.h"
#include "platform/ui/rect.h"
#include "support/autoplay/autoplayer.h"
#include "support/autoplay/hands.h"
#include "tutorial/hand_pointer.h"
#include "tutorial/tutorial_manager.h"

namespace tumble::support {
namespace {

using namespace plane_build;

/// Builds the plane workshop's plane: walks to the plot, buys a crate in the shop, and places every part in stock,
/// each beside the plane, through the tray, a tap on the platform and the confirm button. Then flies it once: pulls
/// the slingshot all the way, holds to the canyon's middle with the stick, and banks the coins on the crash panel.
/// While the guide runs it does only what the guide shows: it walks where the arrow points, taps where the hand's
/// fingertip is, and drags the slingshot back when asked to; then it flies on and banks as ever.
class WorkshopPlayer : public Autoplayer {
 public:
  void Play(Driver& game) override {
    // The ad that may follow a banked flight closes like any other.
    if (Application::IsCovered()) return TapIfThere(game, "Close") ? void() : game.Frames();
    if (const tutorial::TutorialManager* guide = Guide(); guide && guide->isRunning) return FollowGuide(game, *guide);
    // A flight under way, the guide's or one that a skip left to get ready, is flown and banked. The walker is put
    // away meanwhile.
    if (guided_ || !game.Player() || slingshot().isSlingshotActive || flight().isFlying) {
      flown_ = true;
      return Fly(game);
    }
    if (!AtThePlot()) return Walk(game);
    hands_.LetGo(game);
    // Whatever is open, a panel of its own or an offer that came up, is in the way of the platform.
    if (TapIfThere(game, "Close")) return;
    if (!bought_) return Shop(game);
    const std::optional<std::string> next = NextPart();
    if (!next) return Fly(game);
    PlaceOne(game, *next);
  }
  bool IsFinished() const override { return finished_; }
  void Stop(Driver& game) override {
    hands_.LetGo(game);
    if (pulling_) Input::Post(MouseButtonEvent{MouseButton::Left, false});
  }

 private:
  static constexpr float kPlotEdgeZ = -11;  ///< Metres: the near edge of the player's platform.
  static constexpr float kMostWalk = 8;     ///< Seconds: long enough to reach it from the start.

  const Build_Manager& builder() const { return *Scene::Active().Find<Build_Manager>(); }

  static const tutorial::TutorialManager* Guide() { return Scene::Active().Find<tutorial::TutorialManager>().Get(); }

  /// The arrow's head, the hand's fingertip, or the slingshot when the guide says to pull it.
  void FollowGuide(Driver& game, const tutorial::TutorialManager& guide) {
    if (const Ref<Object> arrow = guide.worldPointer->pointerObject; arrow && arrow->Find("ArrowHead")) {
      const Vec3 to = arrow->Find("ArrowHead")->transform().position() - Walker(game);
      hands_.Run(game, Normalized(Vec3(to.x, 0, to.z)));
      return game.Frames();
    }
    hands_.LetGo(game);
    if (const Ref<Rect> hand = guide.handPointer->handRect) {
      // The fingertip is the picture's top left corner. A refusal, such as too few coins on a second run, may stand
      // over it: that is closed first, as anyone would.
      const std::optional<Vec2> tip = hand->ToScreen({8, -8});
      const Ref<Object> under = tip ? Interface::HitTop(*tip) : nullptr;
      const Button* pointedAt = guide.currentStep ? guide.currentStep->targetButton.Get() : nullptr;
      if (pointedAt && under && !under->IsWithin(pointedAt->object()) && TapIfThere(game, "Close")) return;
      if (tip) game.Tap(*tip);
      return game.Wait(0.5f);
    }
    if (slingshot().isSlingshotActive) {
      guided_ = flown_ = true;
      return Pull(game);
    }
    game.Frames();
  }
  const InventoryManager& stock() const { return *Scene::Active().Find<InventoryManager>(); }
  Vec3 Walker(Driver& game) const { return game.Player()->transform().position(); }
  bool AtThePlot() const { return arrived_; }

  void Walk(Driver& game) {
    const Vec3 at = Walker(game);
    if (at.z > kPlotEdgeZ + 3 || ++walked_ > game.FramesIn(kMostWalk)) {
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

  const plane_flight::FlightController& flight() const {
    return *Scene::Active().Find<plane_flight::FlightController>();
  }
  const plane_flight::SlingshotController& slingshot() const {
    return *Scene::Active().Find<plane_flight::SlingshotController>();
  }

  /// One flight, from the start button to the crash panel's Collect and the plane back on the plot.
  void Fly(Driver& game) {
    if (!flown_) {
      if (!TapIfThere(game, "StartFlight")) return game.Frames();
      flown_ = true;
      return;
    }
    if (slingshot().isSlingshotActive) return Pull(game);
    if (flight().isFlying) return Steer(game);
    if (TapIfThere(game, "Collect")) return;
    if (!flight().planeAway && builder().uiManager->buildUI->activeSelf()) finished_ = true;
    game.Frames();
  }

  /// Presses on the plane, drags the pointer a long way back and lets go once the pull is full.
  void Pull(Driver& game) {
    const Ref<Camera> camera = Camera::Main();
    const Vec3 plane = flight().planeParent->transform().position();
    if (!pulling_) {
      Input::Post(MouseMoveEvent{Vec2(camera->ToScreen(plane)), {}});
      Input::Post(MouseButtonEvent{MouseButton::Left, true});
      game.Frames(2);
      Input::Post(MouseMoveEvent{Vec2(camera->ToScreen(plane - Vec3(0, 0, 8))), {}});
      pulling_ = true;
      return game.Wait(1);
    }
    Input::Post(MouseButtonEvent{MouseButton::Left, false});
    pulling_ = false;
    game.Frames(3);
  }

  /// Back towards the canyon's middle, turbo when there is one.
  void Steer(Driver& game) {
    const float x = flight().planeParent->transform().position().x;
    game.Stick({std::clamp(-x / 20, -1.0f, 1.0f), 0});
    TapIfThere(game, "Turbo");
    game.Frames(5);
  }

  Hands hands_;
  bool flown_ = false, pulling_ = false;
  bool guided_ = false;  ///< The guide's flight is the one to bank.
  bool arrived_ = false;
  int walked_ = 0;
  bool bought_ = false;
  std::vector<std::string> givenUp_;
  bool finished_ = false;
};

}  // namespace

std::unique_ptr<Autoplayer> MakeWorkshopPlayer() { return std::make_unique<WorkshopPlayer>(); }

}  // namespace tumble::support
