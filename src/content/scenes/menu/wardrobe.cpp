/*
 * Builds the wardrobe: the figure with its turning pad and buy buttons, and a cabinet of tabbed
 * pages for skins and accessories. Tiles and buttons are bound to the shop, which finds their
 * locks, prices and models through lists filled here in numerical order. The wallet must be set
 * before the figure is built, and the skin page must come before the accessory pages. Pictures are
 * baked when first shown, and opening or closing the screen also turns the figure.
 */
#include "content/art/characters/accessory_models.h"
#include "content/kits/built_when_shown.h"
#include "content/kits/character_kit.h"
#include "content/kits/wallet_kit.h"
#include "content/scenes/menu/menu.h"
#include "platform/graphics/baking/model_sprite.h"
#include "platform/graphics/mesh_renderer.h"
#include "shell/menu/menu_manager.h"
#include "shell/skins/skin_shop.h"
#include "shell/widgets/widgets.h"

namespace tumble::scenes::menu {
namespace {

using namespace art;
using namespace art::palette;
using shell::MenuManager;
using shell::SkinsManager;

/// Nothing for the two that are free and the three that the store sells.
constexpr std::array<int, kSkinCount> kSkinPrices{0, 0, 0, 0, 0, 1'500, 3'000, 5'000, 8'000, 12'000, 20'000};
/// They come with something else, and are not for sale.
constexpr std::array kGifts{7, 12, 30, 38, 52};
// Negative to keep it apart from 0, which is a free or store skin. Neither gets a price label, but
// this value also selects the gift sign.
constexpr int kNotForSale = -1;

/// From the middle of the screen to the figure, once the camera has moved aside.
constexpr float kFigureX = -450;
// Used for the tabs and for the space above the pages; a page starts 8 below its tab.
constexpr float kTabHeight = 116;
// Towards the camera in each of its two places.
constexpr float kYawInMenu = 205;
constexpr float kYawInWardrobe = 155;
/// Dark enough for what is white to show on it.
constexpr Color kTileColor = Lighter(kSkyTop, 0.68f);

// The skins tab leaves takeOff null, since a figure always has some skin; the accessory pages bind
// it to their "None" button.
struct Tab {
  const char* emoji;
  Color color;
  void (SkinsManager::*takeOff)() = nullptr;
};

constexpr Tab kSkinTab{"🙂", kPink};
/// In the order of the shop's categories.
constexpr Tab kAccessoryTabs[] = {{"🎒", kGo, &SkinsManager::DisableBags},
                                  {"💎", kVip, &SkinsManager::DisableJewelry},
                                  {"🎩", kCoin, &SkinsManager::DisableHats},
                                  {"👓", kWater, &SkinsManager::DisableGlasses},
                                  {"🎭", kBlue, &SkinsManager::DisableMasks}};

// The maker is copied into the component and runs later, so it must not refer to a caller's
// locals. The callers capture just a number.
void AddLazyPicture(Rect& face, const Spot& spot, std::function<Sprite()> picture) {
  ui::AddPicture(face, "Picture", spot).object().Add<kits::BuiltWhenShown>([=](Object& shown) {
    shown.Get<Image>()->SetSprite(picture());
  });
}

/// What stands between the player and the thing on a tile: a sign, and a price if it has one.
Object& AddLock(Rect& face, const char* emoji, int price) {
  // The sign and the price hang under one rect, so hiding the returned object removes both.
  Rect& lock = AddRect(face.object(), "Lock", Spot::Fill());
  ui::AddIcon(lock, emoji, Spot::At(anchor::kTopRight, {-4, -6}, {40, 40}));
  if (price > 0) {
    ui::AddHeadline(lock, std::to_string(price), Spot::At(anchor::kBottomRight, {-10, 0}, {120, 38}), 30,
                    anchor::kRight)
        .SetColor(kCoin);
  }
  return lock.object();
}

/// A tab and its page. Returns the page's grid, which leaves `footer` free below it.
Object& AddPage(Rect& cabinet, const std::string& name, const Tab& tab, Vec2 cell, float footer, MenuManager& manager) {
  // Taken before the page is pushed, so it equals the page's place in the list and is what the tab
  // passes to ShowPanel. Index 0 is the page that starts visible.
  const auto index = static_cast<int>(manager.panels.size());
  // Tabs are 122 wide and 130 apart. The sixth starts at 14 + 650 = 664 and ends at 786, inside
  // the cabinet's 800.
  const Spot spot = Spot::At(anchor::kTopLeft, Vec2(14 + 130 * index, 0), {122, kTabHeight});
  Button& button = ui::AddTile(cabinet, name, spot, tab.color).Bind(manager, &MenuManager::ShowPanel, index);
  ui::AddIcon(*button.face, tab.emoji, Spot::Fill(10));

  Object& page =
      ui::AddCard(cabinet, name + "Page", Spot::Fill(0, 0, 0, kTabHeight + 8), Lighter(tab.color, 0.5f)).object();
  page.SetActive(index == 0);
  manager.panels.push_back(page);
  Object& grid = AddRect(page, "Grid", Spot::Fill(16, footer, 16, 16)).object();
  // The gaps are not part of this division, so cell widths must leave room for them. In a grid 768
  // wide, 250 gives 3 lanes taking 766 with gaps, and 186 gives 4 taking exactly 768.
  const int lanes = FloorToInt(grid.Get<Rect>()->size().x / cell.x);
  grid.Add<CellGrid>(GridShape{.cell = cell, .spacing = {8, 8}, .lanes = lanes, .align = anchor::kTopLeft});
  return grid;
}

void AddSkinPage(Rect& cabinet, SkinsManager& shop, MenuManager& manager) {
  constexpr Vec2 kCell{186, 218};
  Object& grid = AddPage(cabinet, "Skins", kSkinTab, kCell, 16, manager);
  for (int skin = 0; skin < kSkinCount; ++skin) {
    Button& tile =
        ui::AddTile(grid, SkinName(skin), {.size = kCell}, kTileColor).Bind(shop, &SkinsManager::ShowSkin, skin);
    // The skin is captured by value because the picture is made after the loop has ended.
    AddLazyPicture(*tile.face, Spot::Fill(4), [skin] { return SkinPicture(skin, {192, 224}); });
    // Pushed in skin order, so a lock's index is its skin number.
    shop.skinLocks.push_back(AddLock(*tile.face, "🔒", kSkinPrices[skin]));
  }
}

void AddAccessoryTile(Object& grid, Vec2 size, int number, int price, SkinsManager& shop) {
  Button& tile = ui::AddTile(grid, AccessoryOf(number).name, {.size = size}, kTileColor);
  // One press sends both the number and the price, so the shop is told what to show and what it
  // costs.
  tile.Bind(shop, &SkinsManager::Show3d, number).Bind(shop, &SkinsManager::Price, price);
  AddLazyPicture(*tile.face, Spot::Fill(10, 2, 34, 2), [number] { return AccessoryPicture(number); });
  // These three lists grow together, one entry per tile, and must stay in step.
  shop.accessoryButtons.push_back(tile);
  shop.locks.push_back(AddLock(*tile.face, price == kNotForSale ? "🎁" : "🔒", price));
  shop.locks2.push_back(ui::AddIcon(*tile.face, "🚫", Spot::Centered({-12, 0}, {84, 84})).object());
}

void AddAccessoryPages(Rect& cabinet, SkinsManager& shop, MenuManager& manager) {
  for (int category = 0; const Tab& tab : kAccessoryTabs) {
    const auto& [name, first, last] = shop.accessoryRanges.at(category++);
    // Up to nine accessories get large cells, three by three; more get small ones, four by four.
    // The grid is 552 high, and the rows take 544 or 548 with their gaps. The range includes its
    // last number, so 0 to 8 is nine items and 8 < 9 holds.
    const Vec2 cell = last - first < 9 ? Vec2(250, 176) : Vec2(186, 131);
    Object& grid = AddPage(cabinet, name, tab, cell, 136, manager);
    for (int number = first; number <= last; ++number) {
      // Gifts are listed by overall number, while a price depends on the place within the
      // category: the third item costs 200 + 100 * 2 = 400.
      const bool gift = std::ranges::count(kGifts, number) > 0;
      AddAccessoryTile(grid, cell, number, gift ? kNotForSale : 200 + 100 * (number - first), shop);
    }
    // The grid's parent is the page, so the button lies in the 136 kept free below the tiles and
    // is hidden along with the page.
    ui::AddButton(*grid.parent(), "None", Spot::At(anchor::kBottomLeft, {16, 16}, {260, 112}), ui::Role::Plain)
        .Bind(shop, tab.takeOff)
        .Bind(shop, &SkinsManager::diactivatebuybtn);
  }

  // One button serves all the accessory pages, so it hangs on the cabinet and not on a page.
  Button& buy =
      ui::AddButton(cabinet, "BuyAccessory", Spot::At(anchor::kBottomRight, {-16, 16}, {380, 112}), ui::Role::Coins);
  buy.Bind(shop, &SkinsManager::PurchaseAccessory);
  shop.accessoryBuyButton = buy.object();
  shop.accessoryPriceText = ui::LabelOf(buy);
  // The offer would lie over the last of the skins.
  cabinet.object().Find("Skins")->Get<Button>()->Bind(shop, &SkinsManager::diactivatebuybtn);
}

Object& AddSkinBuyButton(Object& screen, int skin, SkinsManager& shop) {
  // Left of the banner ad.
  const Spot spot = Spot::Centered({kFigureX - 44, -446}, {330, 120});
  // An empty product means the skin is paid for in coins; otherwise the button opens a store
  // purchase for this skin.
  const std::string product = shell::SkinProduct(skin);
  Button& buy = product.empty() ? ui::AddButton(screen, std::to_string(kSkinPrices[skin]), spot, ui::Role::Coins)
                                : ui::AddButton(screen, "Get it", spot, ui::Role::Store);
  if (product.empty()) {
    buy.Bind(shop, &SkinsManager::PurchaseCurrentSkin);
  } else {
    // The wallet reference is copied out of the shop now, so the shop must already have it.
    kits::Sell(buy, product, [wallet = shop.moneyManager, skin] { wallet->PurchaseIAPCurrentSkin(skin); });
  }
  buy.object().name = "BuySkin";
  return buy.object();
}

Button& AddDressUpButton(Rect& board) {
  Button& button = ui::AddTile(board, "Dress up", Spot::At(anchor::kBottomRight, {-16, 16}, {240, 112}), kPink);
  ui::AddIcon(*button.face, "👕", Spot::At(anchor::kLeft, {8, 0}, {68, 68}));
  ui::AddHeadline(*button.face, "Dress up", Spot::Fill(78, 0, 10, 0), 34);
  return button;
}

// Sets the yaw outright, so whatever turn the player gave the figure by dragging is discarded.
void Face(Object& figure, float yaw) { figure.transform().SetLocalRotation(Euler(0, yaw, 0)); }

/// The figure on the podium, and the controls round it.
Object& AddFigure(Scene& scene, Object& screen, SkinsManager& shop) {
  Object& figure = scene.Add("Figure", {3, 0, 0});
  Face(figure, kYawInMenu);

  // Added before the arrows and the buy buttons, which overlap its edges and have to lie above it
  // to be pressed.
  Rect& pad = AddRect(screen, "TurnPad", Spot::Centered({kFigureX - 100, -100}, {860, 760}));
  pad.object().Add<Image>().SetColor(kClear);
  auto& turner = pad.object().Add<shell::ObjectRotationManager>();
  turner.rotationArea = pad;
  turner.targetObject = figure;

  // Models, prices and buy buttons are pushed once per skin, so the skin number indexes all three.
  // The models start hidden, as they stand in the same place.
  for (int skin = 0; skin < kSkinCount; ++skin) {
    shop.skins.push_back(kits::AddDressedSkin(figure, skin));
    shop.skins.back()->SetActive(false);
    shop.skinPrices.push_back(kSkinPrices[skin]);
    shop.buyButtons.push_back(AddSkinBuyButton(screen, skin, shop));
  }

  const auto arrow = [&](const char* name, const char* sign, float x, void (SkinsManager::*step)()) {
    Button& button = ui::AddTile(screen, name, Spot::Centered({x, 300}, {110, 116}), kBlue).Bind(shop, step);
    ui::AddHeadline(*button.face, sign, Spot::Fill(), 76);
  };
  arrow("PreviousSkin", "<", kFigureX - 175, &SkinsManager::PreviousSkin);
  arrow("NextSkin", ">", kFigureX + 175, &SkinsManager::NextSkin);
  Label& name = ui::AddHeadline(screen, "", Spot::Centered({kFigureX, 318}, {230, 76}), 56);
  // The label follows the shop's event and not the arrows, so it does not depend on which control
  // changed the skin.
  shop.onSkinShown.Subscribe(name, [&name](int skin) { name.SetText(SkinName(skin)); });
  ui::AddHeadline(screen, "Drag to turn", Spot::Centered({kFigureX, 266}, {230, 40}), 30);
  return figure;
}

}  // namespace

Sprite SkinPicture(int skin, IVec2 pixels) {
  const Template model{SkinName(skin), [skin](Object& root) { AddSkin(root, skin); }};
  return ModelSprite(model, {.size = pixels, .yaw = 18, .pitch = 8});
}

Sprite AccessoryPicture(int number) {
  Mesh& mesh = AccessoryMesh(number);
  const Template model{mesh.name, [&mesh](Object& root) { root.Add<MeshRenderer>(mesh); }};
  // Bags are worn on the back.
  constexpr int kBagCount = 16;
  // Numbers 0 to 15 are turned to show their backs; 16 onwards use the same yaw as the skin
  // pictures.
  return ModelSprite(model, {.size = {192, 160}, .yaw = number < kBagCount ? 160.0f : 18.0f});
}

SkinsManager& AddWardrobe(Scene& scene, Rect& screen, Rect& board, MenuManager& manager, shell::MoneyManager& wallet) {
  auto& shop = manager.object().Add<SkinsManager>();
  // Set before AddFigure, whose store buttons copy it.
  shop.moneyManager = wallet;
  for (int skin = 0; skin < kSkinCount; ++skin) {
    // Skins without restrictions are left out, so a position in this list is not a skin number and
    // each entry carries its own.
    if (auto blocked = kits::AccessoriesItCannotWear(skin); !blocked.empty()) {
      shop.skinBlockDataArray.push_back({skin, std::move(blocked)});
    }
  }

  Object& wardrobe = AddRect(screen.object(), "Wardrobe", Spot::Fill()).object();
  // Inactive from the start, so the tiles' pictures are not baked while the menu is being built.
  wardrobe.SetActive(false);
  manager.CustomizationMenu = wardrobe;
  Object& figure = AddFigure(scene, wardrobe, shop);

  // It slides into its place as the screen opens.
  const Vec2 place{0.7f, 0.5f};
  // Anchored 70% across the screen but placed slideDistance to the left of that, which is where
  // the slide begins.
  Rect& cabinet =
      AddRect(wardrobe, "Cabinet", {place, place, anchor::kCenter, {-manager.slideDistance, -22}, {800, 828}});
  manager.uiElementToMove = cabinet;
  // The skin page comes first to get panel index 0, and because AddAccessoryPages looks up its
  // "Skins" tab by name.
  AddSkinPage(cabinet, shop, manager);
  AddAccessoryPages(cabinet, shop, manager);

  AddDressUpButton(board)
      .Bind(manager, &MenuManager::OpenCustomizationMenu)
      .Bind(shop, &SkinsManager::UpdateLocks)
      .Bind(figure, Face, kYawInWardrobe);
  // Undoes the opening: the choice is saved, the screen closed and the figure turned back to its
  // menu yaw.
  ui::AddButton(wardrobe, "Done", Spot::At(anchor::kTopLeft, {150, -6}, {280, 124}))
      .Bind(shop, &SkinsManager::SaveCustomizationOnClose)
      .Bind(manager, &MenuManager::CloseCustomizationMenu)
      .Bind(figure, Face, kYawInMenu);
  return shop;
}

}  // namespace tumble::scenes::menu
