#include "content/scenes/menu/menu.h"

#include "content/art/props.h"
#include "content/kits/promo_kit.h"
#include "content/kits/screen_order.h"
#include "content/kits/sound_kit.h"
#include "content/kits/wallet_kit.h"
#include "platform/core/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/cell_grid.h"
#include "platform/ui/group.h"
#include "services/launch.h"
#include "services/pausing.h"
#include "shell/menu/menu_manager.h"
#include "shell/menu/scene_loader.h"
#include "shell/menu/settings.h"
#include "shell/skins/skin_shop.h"
#include "shell/widgets/motion.h"
#include "shell/widgets/widgets.h"

namespace tumble::scenes {
namespace {

using namespace art;
using namespace art::palette;
using shell::MoneyManager;

void AddDeviceSetUp(Scene& scene) {
  Object& device = scene.Add("Device");
  device.Add<services::LocalizationManager>();
  device.Add<services::AndroidOptimization>().disableMultiTouch = false;
  device.Add<services::BannerAd>();
  device.Add<services::NativeReview>();
  device.Add<shell::BuildManager>();
}

/// Between the gear and the shop on the narrowest screen, and over the board on wider ones.
Spot TitleSpot(Vec2 size) {
  constexpr Vec2 kPlace{0.45f, 1};
  return {kPlace, kPlace, anchor::kCenter, {-96, -78}, size};
}

Rect& AddTitle(Object& playMenu) {
  struct Letter {
    const char* text;
    float width;
  };
  constexpr Letter kLetters[] = {{"T", 76}, {"u", 82}, {"m", 114}, {"b", 84}, {"l", 44}, {"e", 78},
                                 {" ", 40}, {"P", 78}, {"a", 84},  {"r", 62}, {"k", 74}};
  Rect& title = AddRect(playMenu, "Title", TitleSpot({816, 170}));
  title.transform().SetLocalScale(Vec3(0.88f));
  float x = 0;
  for (int i = 0; const auto& [text, width] : kLetters) {
    const float tumble = i % 2 == 0 ? 1 : -1;
    Label& letter =
        ui::AddHeadline(title, text, Spot::At(anchor::kLeft, {x + width / 2 - 90, 6 * tumble}, {180, 190}), 140);
    letter.SetColor(Lighter(props::Festive(i++), 0.2f));
    letter.transform().SetLocalRotation(Euler(0, 0, 6 * tumble));
    x += width;
  }
  return title;
}

Sprite Polka() {
  constexpr int kSide = 64;
  Bitmap dots({kSide, kSide}, kWhite.WithAlpha(0));
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x)
      dots.At(x, y) = kWhite.WithAlpha(0.3f * Clamp01(14 - Distance(Vec2(x, y), {32, 32})));
  }
  Texture& texture = Assets::Create<Texture>(std::move(dots));
  texture.repeats = true;
  return {.texture = texture};
}

/// Five tiles by three. It keeps left of the middle, so that the wider the screen, the more of the park shows.
const Spot kWideBoard{{0.2f, 0.5f}, {0.2f, 0.5f}, anchor::kLeft, {-232, -44}, {1296, 754}};

/// The game is made for landscape, but a desktop window can take any shape. In one too narrow for the board's five
/// columns, the tiles are dealt into three, the board stands in the middle between the top bar and the banner, and it
/// shrinks as far as it must to fit; either way the last row leaves two cells to the offers. The title shrinks into
/// the gap between the gear and the shop, and stays away when there is none.
class NarrowWindowFit : public Component {
 public:
  static constexpr float kNarrowest = 1440;  ///< Canvas units across, at 4:3: the five columns fit down to here.

  Ref<Rect> board, title;

 private:
  void OnStart() override {
    titleScale_ = title->transform().localScale();
    titleSpot_ = title->spot();
    Fit();
  }
  void OnLateFrame() override {
    if (Screen::Size() != fitted_) Fit();
  }

  void Fit() {
    fitted_ = Screen::Size();
    const float across = Canvas::kHeight * Screen::Aspect();
    FitTitle(across);
    CellGrid& tiles = *board->object().GetBelow<CellGrid>();
    if (across >= kNarrowest) return Lay(*board, tiles, kWideBoard, 5, 1);
    constexpr Vec2 kRoom{0, 790};  ///< Between the top bar and the banner.
    constexpr float kMargin = 24;
    float best = 0;
    int bestLanes = 5;
    for (const int lanes : {5, 3}) {
      const Vec2 size = SizeFor(tiles.shape(), lanes);
      const float scale = std::min({1.0f, (across - 2 * kMargin) / size.x, kRoom.y / size.y});
      if (scale > best) best = scale, bestLanes = lanes;
    }
    Lay(*board, tiles, Spot::Centered({0, -40}, SizeFor(tiles.shape(), bestLanes)), bestLanes, best);
  }

  void FitTitle(float across) {
    constexpr float kGearEdge = 180, kShopEdge = 520;  ///< From the left and from the right.
    constexpr float kOverhang = 50;                    ///< Of the tumbling letters beyond the title's rectangle.
    constexpr float kSmallest = 0.35f;                 ///< Of its own size; below it, it is no title.
    if (across >= kNarrowest) {
      title->Place(titleSpot_);
      title->transform().SetLocalScale(titleScale_);
      return title->object().SetActive(true);
    }
    const float gap = across - kGearEdge - kShopEdge;
    const float scale = std::min(titleScale_.x, gap / (titleSpot_.size.x + 2 * kOverhang));
    title->object().SetActive(scale >= kSmallest);
    Spot between = titleSpot_;
    between.anchorMin = between.anchorMax = anchor::kTopLeft;
    between.offset.x = kGearEdge + gap / 2;
    title->Place(between);
    title->transform().SetLocalScale(Vec3(scale, scale, 1));
  }

  static void Lay(Rect& board, CellGrid& tiles, const Spot& spot, int lanes, float scale) {
    board.Place(spot);
    board.transform().SetLocalScale(Vec3(scale, scale, 1));
    GridShape shape = tiles.shape();
    shape.lanes = lanes;
    tiles.SetShape(shape);
  }

  /// The board's size for the thirteen tiles and the two cells of offers, inside the tiles' margin.
  static Vec2 SizeFor(const GridShape& shape, int lanes) {
    constexpr int kCells = 15;
    constexpr float kInset = 16;
    const int rows = (kCells + lanes - 1) / lanes;
    const auto length = [](int count, float cell, float spacing) { return count * cell + (count - 1) * spacing; };
    return {length(lanes, shape.cell.x, shape.spacing.x) + 2 * kInset,
            length(rows, shape.cell.y, shape.spacing.y) + 2 * kInset};
  }

  IVec2 fitted_{};
  Vec3 titleScale_{1};
  Spot titleSpot_;
};

Rect& AddBoard(Object& playMenu) {
  Rect& board = ui::AddCard(playMenu, "Board", kWideBoard, Lighter(kBlue, 0.45f)).rect();
  Image& dots = ui::AddPicture(board, "Dots", Spot::At(anchor::kBottomRight, {-14, 14}, {504, 236}), Polka());
  dots.SetKeepsAspect(false);
  dots.SetWindow({{}, dots.rect().size() / 70.0f});
  dots.object().Add<shell::ImageScroller>()._scrollSpeed = 0.25f;
  return board;
}

/// In the two cells that thirteen tiles leave free.
void AddOffers(Rect& board, MoneyManager& wallet) {
  Rect& corner = AddRect(board.object(), "Offers", Spot::At(anchor::kBottomRight, {-16, 16}, {496, 232}));
  float x = 0;
  const auto badge = [&](const char* name, const char* emoji, const shell::Booster& booster, auto give) -> Object& {
    Button& button = ui::AddRoundButton(corner, name, emoji, Spot::At(anchor::kTopLeft, {x, 0}, {112, 112}), kVip);
    x += 128;
    kits::Sell(button, booster.productId, [&wallet, give] { (wallet.*give)(shell::Paid::InStore); });
    auto& shake = button.object().Add<shell::ShakeZ>();
    shake.useShakeWithPause = true;
    shake.frequency = 3;
    shake.pauseDuration = 3 + x / 128;
    return button.object();
  };
  wallet.offerkovrik = badge("CarpetOffer", "🧞", shell::kCarpet, &MoneyManager::GiveKovrik);
  wallet.offerspeed = badge("SpeedOffer", "⚡", shell::kSpeedPad, &MoneyManager::GiveSpeed);
  wallet.offerjump = badge("BootsOffer", "👢", shell::kJumpBoots, &MoneyManager::GiveJump);
  wallet.offerruka = badge("HandOffer", "🖐", shell::kSlapHand, &MoneyManager::GiveRuka);

  Button& free = kits::AddFreeCoinsButton(corner, Spot::At(anchor::kBottomLeft, {}, {240, 112}), wallet);
  auto& pulse = free.object().Add<shell::ButtonPulse>();
  pulse.targetButton = free.object();
  pulse.scaleAmount = 1.03f;
  Object& sparkle = ui::AddIcon(*free.face, "✨", Spot::At(anchor::kTopRight, {14, 18}, {48, 48})).object();
  sparkle.Add<Group>();
  sparkle.Add<shell::BlinkingImage>().blinkSpeed = 3;
}

/// An icon over a value between two arrows. Returns the value's spot.
Spot AddSelector(Object& drawer, const std::string& name, const char* emoji, float top, Ref<Button>& more,
                 Ref<Button>& less) {
  const auto at = [&](float below, Vec2 size) { return Spot::At(anchor::kTop, {0, -top - below}, size); };
  const auto arrow = [&](std::string direction, const char* sign, float below) -> Button& {
    Button& button = ui::AddTile(drawer, name + direction, at(below, {120, 110}), kBlue);
    ui::AddHeadline(*button.face, sign, Spot::Fill(), 76);
    return button;
  };
  ui::AddIcon(drawer, emoji, at(0, {72, 72}));
  more = arrow("Up", "+", 76);
  less = arrow("Down", "–", 242);
  return at(188, {140, 52});
}

void AddSettings(Rect& screen, const kits::SceneSound& sound) {
  Button& gear = ui::AddRoundButton(screen, "Settings", "⚙", Spot::At(anchor::kTopLeft, {}, ui::kRoundSize));

  const Spot spot{anchor::kLeft, anchor::kLeft, anchor::kLeft, {-160, 50}, {160, 930}};
  Object& drawer = ui::AddCard(*screen.object().parent(), "SettingsDrawer", spot, kPanel).object();
  auto& slide = drawer.Add<shell::ONorOffPanel>();
  slide.targetObject = drawer;
  slide.moveSpeed = 700;
  gear.Bind(slide, &shell::ONorOffPanel::Open);
  ui::AddCloseButton(drawer, Spot::At(anchor::kTop, {0, -20}, {116, 116})).Bind(slide, &shell::ONorOffPanel::Close);

  auto& volume = drawer.Add<shell::SoundSettings>();
  volume.audioSources = {sound.music, sound.clicks};
  const Spot percent = AddSelector(drawer, "Volume", "🔊", 160, volume.rightButton, volume.leftButton);
  volume.volumeText = ui::AddText(drawer, "", percent, 38);

  // A higher level is a plainer picture.
  auto& graphics = drawer.Add<shell::GraphicsSettings>();
  const Spot level = AddSelector(drawer, "Quality", "🎨", 548, graphics.leftButton, graphics.rightButton);
  for (const char* name : {"High", "Medium", "Low"})
    graphics.qq.push_back(ui::AddText(drawer, name, level, 34).object());
}

}  // namespace

void BuildMenu(Scene& scene, kits::QaConsole console) {
  kits::AddLongLivedServices(scene, console);
  AddDeviceSetUp(scene);
  MoneyManager& wallet = kits::AddWallet(scene, {.minigame = false});
  const kits::SceneSound sound = kits::AddMusicAndClicks(scene);

  Rect& screen = ui::AddScreen(scene, "Menu", kits::order::kScene);
  Object& playMenu = AddRect(screen.object(), "PlayMenu", Spot::Fill()).object();
  auto& manager = wallet.object().Add<shell::MenuManager>();
  manager.PlayMenu = manager.levelmenu = playMenu;
  manager.targetObject = menu::AddFairground(scene);
  manager.moveSpeed = 10;

  Rect& board = AddBoard(playMenu);
  Rect& title = AddTitle(playMenu);
  menu::AddModeTiles(scene, board, manager);
  AddOffers(board, wallet);
  auto& fit = playMenu.Add<NarrowWindowFit>();
  fit.board = board;
  fit.title = title;
  kits::AddPromoBanners(playMenu, TitleSpot({780, 160}), wallet);

  const ui::Panel shop = kits::AddCoinShop(screen, wallet);
  const auto addShopButton = [&](Object& parent) -> Object& {
    const Spot besidePurse = Spot::At(anchor::kTopRight, {-330, 6}, {120, 120});
    return ui::AddRoundButton(parent, "Shop", "🛒", besidePurse, kCoin).Bind(shop.Opener()).object();
  };
  addShopButton(playMenu);

  shell::SkinsManager& wardrobe = menu::AddWardrobe(scene, screen, board, manager, wallet);
  manager.money = addShopButton(*manager.CustomizationMenu);
  // A gift that is bought from here is unlocked behind the shop.
  shop.close.Bind(wardrobe, &shell::SkinsManager::UpdateLocks);
  menu::AddDailyRewards(screen, wardrobe);
  AddSettings(screen, sound);
  menu::AddPrompts(scene, wallet);
}

}  // namespace tumble::scenes
