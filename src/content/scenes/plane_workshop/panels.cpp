// The panels that the round buttons down the left open: the part shop, the save slots, the prize wheel and the coin
// packs, and the wallet's offers.
#include "content/kits/course/wheel_kit.h"
#include "content/kits/screen_order.h"
#include "content/kits/wallet_kit.h"
#include "content/scenes/plane_workshop/catalogue.h"
#include "content/scenes/plane_workshop/workshop_site.h"
#include "plane_build/economy/prizes.h"
#include "platform/graphics/baking/model_sprite.h"
#include "services/purchase.h"
#include "shell/wallet/goods.h"
#include "shell/wallet/promo_banners.h"
#include "shell/widgets/motion.h"

namespace tumble::scenes::workshop {
namespace {

using namespace art;
using namespace art::palette;
using namespace plane_build;
namespace keys = parts;

// The button comes back with no action bound, so the caller decides what a press does. Its name
// matters beyond this file: MoveIntoBuilding picks out the HUD's direct children by name and
// requires a Button on them, so an opener renamed here or hung elsewhere would stay on the screen
// during a flight.
Button& AddOpener(const Site& site, std::string name, std::string_view emoji, const Spot& spot, Color color) {
  Button& opener = ui::AddRoundButton(site.hud, std::move(name), emoji, spot, color);
  site.Blocks(opener);
  return opener;
}

/// A panel over the walker's screen, which takes every press while it is open.
ui::Panel AddWorkshopPanel(const Site& site, std::string title, Vec2 size, Color band) {
  const ui::Panel panel = ui::AddPanel(site.hud, std::move(title), size, {.band = band});
  site.builder.blockingUIPanels.emplace_back(panel.root.Get<Rect>());
  return panel;
}

// A part can be had in two ways: for coins, through the shop by its key, or one at a time from the
// store, which runs the part's own grant on the stock.
void AddShopCard(const Site& site, Rect& shelf, const StorePart& sold) {
  Image& card = ui::AddCard(shelf, std::string(sold.itemType), {}, Lighter(kCoin, 0.7f));
  ui::AddPicture(card, "Picture", Spot::At(anchor::kTop, {0, -4}, {140, 84}), PartSprite(sold.itemType));
  ui::AddText(card, TitleOf(sold.itemType), Spot::At(anchor::kTop, {0, -88}, {210, 40}), 32);
  Image& left = ui::AddCard(card, "Left", Spot::At(anchor::kTopRight, {-6, -6}, {74, 48}), kInk.WithAlpha(0.7f));
  Label& count = ui::AddHeadline(left, "x0", Spot::Fill(4), 32);
  // The label goes to the shop under the same key that BuyItem receives, so the count and the
  // purchase speak of the same part.
  site.shop.itemTexts.push_back({std::string(sold.itemType), count});

  // Every entry of kStoreParts must have a price, since the result is dereferenced at once.
  const int price = *ShopManager::PriceOf(sold.itemType);
  // Stacked over the store button, which reaches from 6 to 116 above the card's foot; starting at
  // 122 leaves a gap of 6.
  Button& buy =
      ui::AddButton(card, fmt::format("{}", price), Spot::At(anchor::kBottom, {0, 122}, {210, 110}), ui::Role::Coins);
  // The caption is only a number, so the object is named after the part instead.
  buy.object().name = fmt::format("Buy {}", sold.itemType);
  buy.Bind(site.shop, &ShopManager::BuyItem, std::string(sold.itemType));
  Button& store = ui::AddButton(card, "Get 1", Spot::At(anchor::kBottom, {0, 6}, {210, 110}), ui::Role::Store);
  store.object().name = fmt::format("Store {}", sold.itemType);
  InventoryManager& stock = site.stock;
  // The grant is a pointer to a member of InventoryManager, copied into the callback and called on
  // the stock. The stock is held by reference, so it must live as long as the button can sell.
  kits::Sell(store, std::string(sold.productId), [&stock, grant = sold.grant] { (stock.*grant)(); });
}

// Slots count from zero in the manager's arrays and from one in what the player sees: slot 0 reads
// "Slot 1" and its button is named Save1. The manager's saveSlotsUI must be set before this runs,
// because the question about an empty plane is parented to it.
void AddSlot(const Site& site, Rect& row, int slot) {
  Image& card = ui::AddCard(row, fmt::format("Slot{}", slot), {}, Lighter(kBlue, 0.75f));
  ui::AddIcon(card, "💾", Spot::At(anchor::kTop, {0, -10}, {100, 100}));
  ui::AddText(card, fmt::format("Slot {}", slot + 1), Spot::At(anchor::kTop, {0, -112}, {240, 56}), 46);
  // The upper row holds Save and, on slots that are sold, the button to unlock them. Both take the
  // same place, so only one should be in sight at a time; neither is hidden here.
  const auto row0 = Spot::At(anchor::kBottom, {0, 150}, {250, 118});
  const auto row1 = Spot::At(anchor::kBottom, {0, 14}, {250, 118});
  SaveSlotManager& slots = site.slots;

  Button& save = ui::AddButton(card, "Save", row0);
  save.object().name = fmt::format("Save{}", slot + 1);
  slots.saveButtons[slot] = save;
  Button& load = ui::AddButton(card, "Load", row1, ui::Role::Plain);
  load.object().name = fmt::format("Load{}", slot + 1);
  slots.loadButtons[slot] = load;
  // Slot 0 has no buy button, so buyButtons runs one behind the slots: slot 1 goes to index 0,
  // slot 2 to index 1 and slot 3 to index 2.
  if (slot == 1 || slot == 2) {
    // The price is just a caption here and no press is bound: the button is handed to the slots'
    // manager. A change of price has to be made in this text too.
    Button& buy = ui::AddButton(card, slot == 1 ? "5,000" : "25,000", row0, ui::Role::Coins);
    buy.object().name = fmt::format("Unlock{}", slot + 1);
    slots.buyButtons[slot - 1] = buy;
  } else if (slot == 3) {
    Button& buy = ui::AddButton(card, "Unlock", row0, ui::Role::Store);
    buy.object().name = "Unlock4";
    // The last slot is sold for money, so the purchase itself unlocks it, by its index counted
    // from zero.
    kits::Sell(buy, "qor_saveslot", [&slots] { slots.BuySlot(3); });
    slots.buyButtons[2] = buy;
  }

  // Over the slots, when the plane has no part.
  const ui::Panel ask =
      ui::AddPanel(*slots.saveSlotsUI->Get<Rect>(), "Save an empty plane?", {760, 460}, {.band = kBlue});
  ui::AddText(ask.body, "The slot keeps your parts in stock.", Spot::At(anchor::kTop, {0, -20}, {660, 80}), 44);
  Button& confirm = ui::AddButton(ask.body, "Save", Spot::At(anchor::kBottom, {0, 20}, ui::kButtonSize));
  confirm.object().name = fmt::format("SaveEmpty{}", slot + 1);
  // This binding only closes the question. The button also goes to the manager as the slot's
  // confirming save.
  confirm.Bind(ask.root, &Object::SetActive, false);
  slots.saveButtonsfin[slot] = confirm;
  slots.ApplUi[slot] = ask.root;
}

// Parts and coins are read from the wheel's controller, so the face follows its prize table. An
// empty part marks a sector that pays coins.
std::array<kits::WheelSector, shell::PrizeWheel::kSectors> WorkshopSectors() {
  std::array<kits::WheelSector, shell::PrizeWheel::kSectors> sectors;
  // One colour for each sector, by index: a wheel with more than eight sectors needs more colours
  // here.
  constexpr std::array kColors{kVip, kWater, kGo, kPink, kCoin, kBlue, kWater, kGo};
  for (int sector = 0; sector < shell::PrizeWheel::kSectors; ++sector) {
    const std::string_view part = RouletteControllerBP::PartOf(sector);
    // The order of the tests matters: turbo and rocket have their own pictures, any other part
    // shows the drum, and only a sector without a part gets as far as the gem or the coin.
    const char* emoji = part == keys::kTurbo    ? "🔥"
                        : part == keys::kRocket ? "🚀"
                        : !part.empty()         ? "🛢"
                        : sector == 4           ? "💎"
                                                : "🪙";
    sectors[sector] = {
        kColors[sector], emoji,
        part.empty() ? std::to_string(RouletteControllerBP::CoinsOf(sector)) : std::string(TitleOf(part))};
  }
  return sectors;
}

}  // namespace

// A wing is seen at yaw 35 and pitch 50, a propeller at yaw -40 and pitch 20, and all else at yaw
// 35 and pitch 20.
Sprite PartSprite(std::string_view key) {
  // Wings lie flat and show best from higher up; a propeller shows its blades from the front.
  const bool flat = keys::IsWing(key);
  const bool blades = key == keys::kPropeller1 || key == keys::kPropeller2;
  return ModelSprite(PartPicture(key),
                     {.size = {192, 192}, .yaw = blades ? -40.0f : 35.0f, .pitch = flat ? 50.0f : 20.0f});
}

// The name that the player reads for a part's key. A key that is not in the table comes back
// unchanged, and that view is valid only as long as the caller's own text.
std::string_view TitleOf(std::string_view key) {
  static const std::pair<std::string_view, std::string_view> kTitles[] = {
      {keys::kCube, "Crate"},
      {keys::kSeat, "Seat"},
      {keys::kBotSeat, "Seat"},
      {keys::kPropeller1, "Propeller"},
      {keys::kPropeller2, "Super prop"},
      {keys::kBenzin1, "Fuel can"},
      {keys::kBenzin2, "Big can"},
      {keys::kBenzin3, "Fuel drum"},
      {keys::kTurbo, "Turbo"},
      {keys::kKrilo1, "Wing"},
      {keys::kKrilo2, "Big wing"},
      {keys::kRocket, "Rocket"},
      {keys::kKompensator, "Balloon"},
      {keys::kKil1, "Fin"},
      {keys::kKil2, "Tall fin"},
  };
  const auto found = std::ranges::find(kTitles, key, &std::pair<std::string_view, std::string_view>::first);
  return found == std::end(kTitles) ? key : found->second;
}

void AddShopPanel(const Site& site, const Spot& opener) {
  const ui::Panel panel = AddWorkshopPanel(site, "Part shop", {1300, 840}, kCoin);
  // Clear of the balance, which stays in view.
  panel.close.rect().SetOffset(panel.close.rect().offset() + Vec2(0, -30));
  AddOpener(site, "PartShop", "🛒", opener, kCoin).Bind(panel.Opener());
  Image& clock = ui::AddCard(panel.body, "Restock", Spot::At(anchor::kTop, {0, -4}, {520, 66}), kInk.WithAlpha(0.75f));
  ui::AddHeadline(clock, "New parts in", Spot::Fill(20, 4, 180, 4), 38, anchor::kLeft);
  site.shop.timerText = ui::AddHeadline(clock, "00:00", Spot::At(anchor::kRight, {-20, 0}, {150, 58}), 42);
  site.shop.timerText->SetColor(kCoin);
  // The top margin of 76 clears the restock clock, which ends at 4 + 66 = 70. Five cells of 228
  // with four gaps of 12 make a row 1188 wide.
  Rect& shelf = ui::AddScrollList(panel.body, "Shelf", Spot::Fill(10, 6, 10, 76),
                                  {.cell = {228, 366}, .spacing = {12, 12}, .lanes = 5, .align = anchor::kTop});
  for (const StorePart& sold : kStoreParts) AddShopCard(site, shelf, sold);
}

void AddSlotPanel(const Site& site, const Spot& opener) {
  const ui::Panel panel = AddWorkshopPanel(site, "My planes", {1260, 760}, kBlue);
  Button& open = AddOpener(site, "Slots", "💾", opener, kBlue);
  // The slots' manager opens its panel and refreshes the buttons.
  site.panels.saveSlotsButton = open.object();
  // Set before the slots are added below, since each one hangs its question on this panel.
  site.slots.saveSlotsUI = panel.root;
  // The 90 left free at the bottom is for the note under the row, which reaches up to 14 + 70 =
  // 84.
  Rect& row = AddRect(panel.body.object(), "Row", Spot::Fill(10, 90, 10, 10));
  row.object().Add<CellGrid>(GridShape{.cell = {280, 500}, .spacing = {16, 0}, .lanes = 4, .align = anchor::kCenter});
  for (int slot = 0; slot < SaveSlotManager::kSlots; ++slot) AddSlot(site, row, slot);
  ui::AddText(panel.body, "Saving clears the platform. Loading replaces the parts you have in stock.",
              Spot::At(anchor::kBottom, {0, 14}, {1160, 70}), 36);
}

void AddWheelPanel(const Site& site, const Spot& opener) {
  // On a rectangle of its own that stays active when the panel closes, so that closing forfeits no spin.
  Rect& holder = AddRect(site.hud.object(), "PrizeWheel", Spot::Fill());
  auto& wheel = holder.object().Add<RouletteControllerBP>();
  wheel.spinSpeed = 1008;  // Fourteen whole turns.
  wheel.moneyManager = site.wallet;
  wheel.inventoryManager = site.stock;
  // The link runs both ways: the wheel knows the wallet, and the wallet knows the wheel.
  site.wallet.rouletteController = wheel;

  const ui::Panel panel = ui::AddPanel(holder, "Prize wheel", {1170, 770});
  // Registered by hand, because AddWorkshopPanel would have put the panel straight on the HUD and
  // not on the holder.
  site.builder.blockingUIPanels.emplace_back(panel.root.Get<Rect>());
  kits::AddWheelFace(panel.body, wheel, WorkshopSectors(), site.wallet);
  wheel.prizeText = ui::AddText(panel.body, "", Spot::At(anchor::kBottomRight, {-10, 10}, {460, 60}), 40);
  wheel.butclose = panel.close.object();
  // Closing the wheel is also the moment at which the wallet is asked for an ad between screens.
  panel.close.Bind(site.wallet, &MoneyManagerBP::ShowInterstitial);

  Button& open = AddOpener(site, "OpenWheel", "🎡", opener, kPanel);
  open.Bind(panel.Opener()).object().Add<shell::UIObjectPulse>().targetButton = open.object();
}

void AddCoinPanel(const Site& site, const Spot& opener) {
  const ui::Panel panel = AddWorkshopPanel(site, "Coins", {1200, 700}, kVip);
  AddOpener(site, "Coins", "💰", opener, kCoin).Bind(panel.Opener());
  Rect& shelf = AddRect(panel.body.object(), "Shelf", Spot::Fill(10));
  shelf.object().Add<CellGrid>(
      GridShape{.cell = {260, 280}, .spacing = {14, 14}, .lanes = 4, .align = anchor::kCenter});
  // Indexed by the coin pack, so there must be at least as many icons as packs.
  constexpr const char* kIcons[] = {"🪙", "👛", "💰", "🎁", "💎"};
  MoneyManagerBP& wallet = site.wallet;
  // Builds the part that all goods here share and returns the card's object, to which the caller
  // adds its own button at the common spot.
  const auto card = [&](std::string name, std::string_view emoji, std::string_view caption, Color color) -> Object& {
    Image& goods = ui::AddCard(shelf, std::move(name), {}, Lighter(color, 0.7f));
    ui::AddIcon(goods, emoji, Spot::At(anchor::kTop, {0, -10}, {100, 100}));
    ui::AddText(goods, caption, Spot::At(anchor::kTop, {0, -116}, {240, 50}), 36);
    return goods.object();
  };
  const Spot below = Spot::At(anchor::kBottom, {0, 10}, {230, 110});
  kits::AddFreeCoinsButton(card("FreeCoins", "🎬", "Free coins", kBlue), below, wallet);
  for (size_t i = 0; i < shell::kCoinPacks.size(); ++i) {
    const auto [coins, productId] = shell::kCoinPacks[i];
    // Right only for whole thousands: 5000 coins give "5,000 coins", but 2500 would read "2,000
    // coins".
    const std::string title = fmt::format("{},000 coins", coins / 1000);
    Button& buy = ui::AddButton(card(title, kIcons[i], title, kVip), "Get", below, ui::Role::Store);
    buy.object().name = title;
    // The amount is copied into the callback, which runs long after the loop has moved on.
    kits::Sell(buy, productId, [&wallet, amount = coins] {
      wallet.AddCurrency(amount);
      wallet.GiveMonAnalitycs(amount);
    });
  }
  Object& noAds = card("NoAds", "🚫", "No ad breaks", kVip);
  Button& buyNoAds = ui::AddButton(noAds, "Get", below, ui::Role::Store);
  buyNoAds.object().name = "No ad breaks";
  kits::Sell(buyNoAds, shell::kNoAdsProduct, [&wallet] { wallet.BuyNoAds(); });
  // The wallet gets the whole card, not just the button on it.
  wallet.noadsbutton = noAds;
}

void AddOffers(const Site& site) {
  MoneyManagerBP& wallet = site.wallet;
  Image& pack = ui::AddCard(site.hud, "RewBanner", Spot::At(anchor::kRight, {-160, 80}, {560, 300}), kPanel);
  ui::AddHeadline(pack, "Free parts!", Spot::At(anchor::kTop, {0, -12}, {420, 70}), 56).SetColor(kGo);
  // The index moves the three pictures along: they stand at -150, 0 and 150 from the middle.
  for (int i = 0; const std::string_view key : {keys::kPropeller2, keys::kKrilo2, keys::kCube}) {
    ui::AddPicture(pack, "Picture", Spot::At(anchor::kTop, {-150.0f + 150 * i++, -84}, {120, 100}), PartSprite(key));
  }
  ui::AddButton(pack, "Watch", Spot::At(anchor::kBottom, {0, 14}, {300, 110}), ui::Role::Ad)
      .Bind(wallet, &MoneyManagerBP::ShowReward, shell::reward::kBuildersPack);
  ui::AddCloseButton(pack, Spot::At(anchor::kTopRight, {20, 20}, {96, 96}))
      .Bind(pack.object(), &Object::SetActive, false);
  // Built hidden and handed to the wallet, as nothing in this function shows it.
  pack.object().SetActive(false);
  wallet.RewBanner = pack.object();
  site.Blocks(pack);

  auto& promos = wallet.object().Add<shell::PromoMiniManager>();
  // Both promos use this one spot, so they would cover each other if shown together; each starts
  // hidden.
  const Spot spot = Spot::At(anchor::kTop, {0, -124}, {660, 140});
  const auto add = [&](shell::MiniPromoType type, const char* title, const char* emoji, const char* product,
                       std::function<void()> grant) {
    Image& card = ui::AddCard(site.hud, "Promo", spot);
    ui::AddIcon(card, emoji, Spot::At(anchor::kLeft, {20, 0}, {96, 96}));
    ui::AddText(card, title, Spot::At(anchor::kLeft, {124, 0}, {330, 90}));
    Button& buy = ui::AddButton(card, "Get", Spot::At(anchor::kRight, {-16, 2}, {180, 110}), ui::Role::Store);
    // The type and the grant are copied, as they are parameters that are gone once the card is
    // built. The goods are granted first, and then the promos' manager is told of the sale.
    kits::Sell(buy, product, [&promos, type, grant] {
      grant();
      promos.OnBuy(type);
    });
    card.object().SetActive(false);
    promos.banners.push_back({type, card.object()});
    site.Blocks(card);
  };
  Build_Manager& builder = site.builder;
  add(shell::MiniPromoType::PilotPack, "Pilot pack", "🛩", "qor_bppilotpack",
      [&builder] { builder.PilotStarterPack(); });
  // The same product and the same grant as the card in the coin panel, so it can be bought from
  // either place.
  add(shell::MiniPromoType::NoAds, "No ad breaks", "🚫", shell::kNoAdsProduct, [&wallet] { wallet.BuyNoAds(); });
}

}  // namespace tumble::scenes::workshop
