/*
 * Fills the menu's board with one tile per table row and builds the screen shown while a scene
 * loads. A tile's picture is baked from its diorama, and pressing the tile passes its build index
 * to the scene loader. The loader and the order controller live on one object and are created
 * first, because the tiles bind to the loader and are then listed with the controller. Modes whose
 * scene is absent get a disabled tile.
 */
#include "content/art/props.h"
#include "content/art/scenery.h"
#include "content/kits/screen_order.h"
#include "content/kits/wallet_kit.h"
#include "content/scenes/menu/menu.h"
#include "content/scenes/menu/mode_pictures.h"
#include "platform/graphics/baking/model_sprite.h"
#include "platform/ui/group.h"
#include "shell/menu/menu_manager.h"
#include "shell/menu/mode_order.h"
#include "shell/menu/progress_map.h"
#include "shell/menu/scene_loader.h"
#include "shell/widgets/motion.h"
#include "shell/widgets/widgets.h"

namespace tumble::scenes::menu {
namespace {

using namespace art;
using namespace art::palette;
using shell::MenuManager;

// Shared by the tiles and the grid's cells. Five lanes with gaps of 16 need 5 * 240 + 4 * 16 =
// 1264 in width.
constexpr Vec2 kTileSize{240, 230};

// The id names the tile's object and its diorama, and is also the key under which the tile is
// listed for ordering.
struct Mode {
  const char* id;
  int buildIndex;
  const char* title;
  uint32_t color;
  Model (*picture)();
  // Null means the tile has no progress bar, and then maxLevels is not read.
  const char* progressKey = nullptr;
  int maxLevels = 0;
};

/// In the default order.
constexpr Mode kModes[] = {
    {"Plane", 1, "Plane Workshop", 0x4FB8FF, pictures::PlaneWorkshop},
    {"DUVUdodivi", 2, "Wave Dash", 0x3FE0D0, pictures::WaveDash},
    {"Slap", 3, "Slap Summit", 0xFF7DBE, pictures::SlapSummit, "Slaplevel", 12},
    {"Hell", 4, "Spiral Spire", 0xFFB45E, pictures::SpiralSpire, "Helllevel", 20},
    {"ESCLava", 12, "Lava Looters", 0xB98CF2, pictures::LavaLooters},
    {"Rope", 6, "Rope Run", 0xFFD95E, pictures::RopeRun, "MaxDistancePercentage", 100},
    {"Jump", 5, "Boot Quest", 0x9BE86A, pictures::BootQuest, "MaxDistancePercentage", 100},
    {"Bridge", 7, "Glass Walk", 0x5B5BD6, pictures::GlassWalk},
    {"Fast", 8, "Speed Lane", 0x6FD0FF, pictures::SpeedLane, "Fastlevel", 20},
    {"Color", 9, "Colour Drop", 0xFFA9D4, pictures::ColourDrop},
    {"Enter", 10, "Jump Towers", 0x7FA8FF, pictures::JumpTowers},
    {"Lava", 11, "Lava Climb", 0x4FD6A0, pictures::LavaClimb},
    {"Lobby", 13, "Toy Trials", 0xFF9E7A, pictures::ToyTrials},
};

// Pointers to members let one function serve all the offers: which method a purchase calls and
// which field receives the badge are plain data. A row is matched to its tile by build index.
struct AdFreeOffer {
  shell::AdFreeMode mode;
  void (MenuManager::*unlock)();
  Ref<Object> MenuManager::*badge;
};

constexpr AdFreeOffer kAdFreeOffers[] = {
    {shell::kAdFreeSlap, &MenuManager::UnlockForeverSTIAP, &MenuManager::slaptowernoadsimage},
    {shell::kAdFreeTower, &MenuManager::UnlockForeverTHIAP, &MenuManager::towerofhellnoadsimage},
    {shell::kAdFreeRope, &MenuManager::UnlockForeverRope, &MenuManager::ropenoadsimage},
    {shell::kAdFreeBridge, &MenuManager::UnlockForeverBridge, &MenuManager::bridgenoadsimage},
};

void AddAdFreeOffer(Rect& face, const AdFreeOffer& offer, MenuManager& manager) {
  // Small on purpose: a child aiming at the tile must not land in the store.
  const Spot corner = Spot::At(anchor::kTopRight, {8, 8}, {72, 72});
  // The button and the badge share one spot, so the badge has to be added second to lie on top.
  Button& buy = ui::AddTile(face, fmt::format("NoAds-{}", offer.mode.key), corner, kVip);
  ui::AddHeadline(*buy.face, "No ads", Spot::Fill(8, 0, 8, 0), 22);
  // The callback outlives this call. It copies the method pointer but refers to the manager, which
  // must last as long as the button.
  kits::Sell(buy, offer.mode.productId, [&manager, unlock = offer.unlock] { (manager.*unlock)(); });

  // It covers the button once there is nothing left to buy.
  Image& badge = ui::AddCard(face, "AdFree", corner, kGo);
  ui::AddHeadline(badge, "Ad free", Spot::Fill(6, 0, 6, 0), 22);
  badge.object().SetActive(false);
  manager.*offer.badge = badge.object();
}

void AddProgress(Rect& face, const Mode& mode) {
  // The component sits on the tile's face and is handed the key, the maximum and the two widgets
  // it drives.
  auto& progress = face.object().Add<shell::ProgressMap>();
  progress.progressKey = mode.progressKey;
  progress.maxLevels = mode.maxLevels;
  progress.progressSlider = ui::AddBar(face, "Progress", Spot::At(anchor::kTopLeft, {12, -12}, {92, 36}));
  progress.percentText = ui::AddHeadline(*progress.progressSlider, "", Spot::Fill(), 22);
}

Object& AddTile(Object& grid, const Mode& mode, shell::SceneLoader& loader, MenuManager& manager) {
  Button& tile = ui::AddTile(grid, mode.id, {.size = kTileSize}, Color::Hex(mode.color));
  tile.Bind(loader, &shell::SceneLoader::OnLoadScene, mode.buildIndex);
  Rect& face = *tile.face;
  // The model is built inside the callback. Capturing by reference is fine because the rows of the
  // table are static.
  const Template diorama{mode.id, [&](Object& root) { Show(root, mode.picture()); }};
  // The yaw of 165 is nearly half a turn, as the dioramas face -z. The 40 left at the bottom is
  // for the title.
  ui::AddPicture(face, "Picture", Spot::Fill(8, 40, 8, 6),
                 ModelSprite(diorama, {.size = {224, 176}, .yaw = 165, .pitch = 22}));
  Label& title = ui::AddHeadline(face, mode.title, Spot::At(anchor::kBottom, {0, 4}, {212, 42}), 31);
  // The style is copied, changed and set again, so that the rest of the headline's look is kept.
  TextStyle oneLine = title.style();
  oneLine.wraps = false;
  title.SetStyle(oneLine);

  // "Soon" and the progress bar use the same top left corner, so a tile gets one or the other.
  if (!Scene::Exists(mode.buildIndex)) {
    tile.object().Add<Group>().interactable = false;
    ui::AddHeadline(face, "Soon", Spot::At(anchor::kTopLeft, {10, -10}, {84, 34}), 25).transform().Rotate({0, 0, 12});
  } else if (mode.progressKey) {
    AddProgress(face, mode);
  }
  for (const AdFreeOffer& offer : kAdFreeOffers) {
    // The second test keeps a missing mode from being offered for sale.
    if (offer.mode.buildIndex == mode.buildIndex && Scene::Exists(mode.buildIndex))
      AddAdFreeOffer(face, offer, manager);
  }
  return tile.object();
}

void AddLoadingScreen(Scene& scene, shell::SceneLoader& loader) {
  constexpr std::array kDrifting{"🎈", "🎪", "⭐", "🎡", "🍭", "🎠"};
  Object& screen = MakeScreenCanvas(scene.Add("Loading"), kits::order::kLoading).object();
  AddRect(screen, "Sky", Spot::Fill()).object().Add<Image>().SetColor(kSkyTop);
  // Two strips as wide as the screen lie end to end and move at the same speed, so the second
  // follows the first without a gap.
  for (const float x : {0.0f, 1920.0f}) {
    Rect& strip = AddRect(screen, "Strip", Spot::Centered({x, 290}, {1920, 300}));
    strip.object().Add<shell::MovingBackground>().speed = 40;
    // Six icons 320 apart fill exactly 1920. The last is at 1670 and the next strip's first at
    // 1990, so the spacing carries on across the seam.
    for (int i = 0; i < std::ssize(kDrifting); ++i) {
      ui::AddIcon(strip, kDrifting[i], Spot::At(anchor::kLeft, Vec2(320 * i + 70, i % 2 ? 50 : -30), {180, 180}));
    }
  }
  ui::AddHeadline(screen, "Loading", Spot::Centered({0, 0}, {900, 160}), 130);
  loader.progressBar = ui::AddBar(screen, "Progress", Spot::Centered({0, -150}, {900, 70}), kCoin);
  ui::AddHeadline(screen, "Tip", Spot::Centered({-50, -270}, {120, 60}), 46);
  auto& tip =
      ui::AddHeadline(screen, "", Spot::Centered({50, -270}, {100, 60}), 46).object().Add<shell::RandomNumberText>();
  tip.minValue = 1;
  tip.maxValue = 99;
  ui::AddHeadline(screen, "Your coins and progress save by themselves.", Spot::Centered({0, -340}, {1300, 70}), 48);
  // Hidden once built; the loader holds the reference it needs to show it.
  screen.SetActive(false);
  loader.loadingScreen = screen;
}

}  // namespace

void AddModeTiles(Scene& scene, Rect& board, MenuManager& manager) {
  Object& modes = scene.Add("Modes");
  auto& loader = modes.Add<shell::SceneLoader>();
  auto& order = modes.Add<shell::MainMenuModeOrderController>();
  AddLoadingScreen(scene, loader);

  Object& grid = AddRect(board.object(), "Tiles", Spot::Fill(16)).object();
  grid.Add<CellGrid>(GridShape{.cell = kTileSize, .spacing = {16, 16}, .lanes = 5, .align = anchor::kTopLeft});
  // Tiles are added in table order, and each is recorded with its id so that the controller can
  // tell them apart when arranging them.
  for (const Mode& mode : kModes) order.modeItems.push_back({mode.id, AddTile(grid, mode, loader, manager)});
}

}  // namespace tumble::scenes::menu
