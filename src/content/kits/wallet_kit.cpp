/*
 * Builds the wallet's object with its saves, sound and ad break, and the screens through which
 * coins are shown, earned and spent. AddWallet is the entry point for a scene and calls AddPurse
 * and AddAdBreak itself; the coin shop is added separately, with the wallet that AddWallet
 * returns. Buttons reach the wallet in two ways: those for coins or ads call its methods directly,
 * while store products go through Sell, which pays out by a grant function.
 */
#include "content/kits/wallet_kit.h"

#include "content/art/props.h"
#include "content/art/scenery.h"
#include "content/art/sounds.h"
#include "content/kits/screen_order.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/baking/model_sprite.h"
#include "services/ads/ad_break.h"
#include "services/purchase.h"

namespace tumble::kits {
namespace {

using namespace art;
using namespace art::palette;
using shell::MoneyManager;

// Both the size of a card and the cell of the shop's grid, so the two cannot drift apart.
constexpr Vec2 kGoodsSize{178, 288};

// The lid of the stack is coffee: its disc tops out at 1.10, under the ring's rim around 1.08, and
// the cloud above serves as steam.
Model Cup() {
  return Model()
      .Cylinder(1, 0.16f, {.color = kPanel})
      .Cone(0.55f, 1, {.at = {0, 0.58f, 0}, .color = kPink}, 0.72f)
      .Ring(0.68f, 0.14f, {.at = {0, 1.08f, 0}, .color = kPanel})
      .Cylinder(0.64f, 0.06f, {.at = {0, 1.07f, 0}, .color = kWood})
      .Ring(0.27f, 0.16f, {.at = {-0.8f, 0.62f, 0}, .color = kPink, .turn = {90, 0, 0}})
      .Add(props::Cloud(), {.at = {0.1f, 1.6f, 0}, .scale = Vec3(0.11f)});
}

}  // namespace

// Takes the base Wallet, so it uses only what every kind of wallet has. The popups are built once
// here and switched on and off afterwards.
void AddPurse(Scene& scene, shell::Wallet& wallet) {
  Rect& screen = ui::AddScreen(scene, "Purse", order::kPurse);
  wallet.Buckstxt = ui::AddCounter(screen, "Balance", "🪙", Spot::At(anchor::kTopRight, {0, -6}, {310, 96}));

  wallet.moneyplustxt =
      ui::AddHeadline(screen, "", Spot::At(anchor::kTopRight, {-20, -156}, {260, 70}), 60, anchor::kRight);
  wallet.moneyplustxt->SetColor(kCoin);
  // The text and its object are stored separately: one to write the gain, the other to show or
  // hide it.
  wallet.moneyplus = wallet.moneyplustxt->object();
  wallet.moneyplus->SetActive(false);

  const ui::Panel tooFew = ui::AddPanel(screen, "Not enough coins", {940, 560}, {.band = kCoin});
  ui::AddIcon(tooFew.body, "👛", Spot::At(anchor::kTop, {}, {140, 140}));
  ui::AddText(tooFew.body, "Play to earn some more!", Spot::At(anchor::kTop, {0, -144}, {820, 80}), 54);
  // The button now has two actions, so one tap asks for the rewarded ad and closes this panel.
  AddFreeCoinsButton(tooFew.body, Spot::At(anchor::kBottom, {0, 20}, ui::kButtonSize), wallet)
      .Bind(tooFew.root, &Object::SetActive, false);
  wallet.NotEnoughMoney = tooFew.root;

  Image& notice = ui::AddCard(screen, "AdNotReady", Spot::At(anchor::kTop, {0, -170}, {860, 130}), kPanel);
  // Touches pass through the notice to whatever lies beneath it.
  notice.takesHits = false;
  ui::AddText(notice, "No video yet. Try again soon!", Spot::Fill(20));
  wallet.adnotreadyWait = notice.object();
  wallet.adnotreadyWait->SetActive(false);
}

namespace {

/// A card of the shop, with room for its button.
Object& AddGoods(Object& shelf, std::string name, std::string_view emoji, std::string_view caption, Color color) {
  Object& card = ui::AddCard(shelf, std::move(name), {.size = kGoodsSize}, Lighter(color, 0.72f)).object();
  ui::AddIcon(card, emoji, Spot::At(anchor::kTop, {0, -10}, {96, 96}));
  ui::AddText(card, caption, Spot::At(anchor::kTop, {0, -104}, {140, 62}), 27);
  return card;
}

}  // namespace

// The saves are created first because the wallet refers to them, and they take the scene's name as
// their map id. Renaming a scene therefore changes the id its progress is kept under.
MoneyManager& AddWallet(Scene& scene, const WalletOptions& options) {
  Object& object = scene.Add("Wallet");
  auto& saves = object.Add<shell::Saves>();
  saves.MapId = scene.name();

  auto& wallet = object.Add<MoneyManager>();
  wallet.savesData = saves;
  wallet.minigame = options.minigame;
  wallet.slaptowerminigame = options.slapTower;
  wallet.startbannertop = true;
  wallet.moneysound = object.Add<AudioSource>();
  wallet.moneysound->clip = sounds::Coin();
  AddPurse(scene, wallet);
  AddAdBreak(scene, object);
  return wallet;
}

// The manager goes on the wallet's object and not on the screen, so it stays active while the
// screen is hidden.
void AddAdBreak(Scene& scene, Object& wallet) {
  Rect& screen = ui::AddScreen(scene, "AdBreak", order::kBreak);
  ui::AddBlocker(screen, "Blocker");
  // The cup is a 3D model turned into a sprite, seen from 25 degrees above.
  const Template cup{"Cup", [](Object& root) { Show(root, Cup()); }};
  ui::AddPicture(screen, "Cup", Spot::Centered({0, 220}, {380, 380}), ModelSprite(cup, {.pitch = 25}));
  ui::AddHeadline(screen, "Short break", Spot::Centered({0, -30}, {900, 120}), 96);

  auto& adBreak = wallet.Add<services::CoffeeBreakManager>();
  adBreak.countdownText = ui::AddHeadline(screen, "3", Spot::Centered({0, -230}, {300, 260}), 210);
  adBreak.coffeeBreakPanel = screen.object();
  // Hidden last, once the whole screen has been built.
  screen.object().SetActive(false);
}

// The product and the grant are copied into the handler, since it runs long after this call; the
// button is held by reference and must live as long as its own handler.
Button& Sell(Button& button, std::string productId, std::function<void()> grant) {
  return button.Bind([&button, productId, grant] { services::Purchase(productId, button, grant); });
}

Button& SellNoAds(Button& button, MoneyManager& wallet) {
  return Sell(button, shell::kNoAdsProduct, [&wallet] { wallet.BuyNoAds(); });
}

// The label is plain text and the reward comes from reward::kCoins, so change both together.
Button& AddFreeCoinsButton(ui::Parent parent, const Spot& spot, shell::Wallet& wallet) {
  return ui::AddButton(parent, "+300", spot, ui::Role::Ad)
      .Bind(wallet, &shell::Wallet::ShowReward, shell::reward::kCoins);
}

// Fills one grid with boosters for coins, the free coins, the coin packs and the offer without
// ads. With five packs that makes 7 + 1 + 5 + 1 = 14 cards, two full rows of seven.
ui::Panel AddCoinShop(ui::Parent screen, MoneyManager& wallet) {
  struct Item {
    const char *type, *title, *emoji;
  };
  // The type is the key that BuySomething receives, so it must be one that method knows. The title
  // serves as caption and as the name of both card and button.
  constexpr Item kItems[] = {{"k", "Magic carpet", "🧞"},    {"s", "Speed pad", "⚡"}, {"j", "Jump boots", "👢"},
                             {"r", "Slap hand", "🖐"},       {"d", "Club", "🏏"},   {"vip", "VIP zone", "👑"},
                             {"helicopter", "Helicopter", "🚁"}};
  // Indexed by the pack's place in kCoinPacks, so a sixth pack needs a sixth icon.
  constexpr const char* kPackIcons[] = {"🪙", "👛", "💰", "🎁", "💎"};
  const Spot below = Spot::At(anchor::kBottom, {0, 8}, {164, 110});

  const ui::Panel shop = ui::AddPanel(screen, "Shop", {1370, 770}, {.band = kVip});
  // Clear of the balance, which stays in view.
  shop.close.rect().SetOffset(shop.close.rect().offset() + Vec2(0, -30));
  Object& shelf = shop.body.object();
  // Seven columns take 7 * 178 + 6 * 8 = 1294 of the panel's 1370 width.
  shelf.Add<CellGrid>(GridShape{.cell = kGoodsSize, .spacing = {8, 10}, .lanes = 7, .align = anchor::kCenter});

  for (const auto& [type, title, emoji] : kItems) {
    Button& buy = ui::AddButton(AddGoods(shelf, title, emoji, title, kCoin), "50K", below, ui::Role::Coins);
    buy.Bind(wallet, &MoneyManager::BuySomething, std::string(type)).object().name = title;
  }
  AddFreeCoinsButton(AddGoods(shelf, "FreeCoins", "🍿", "Free coins", kBlue), below, wallet);
  for (size_t i = 0; i < shell::kCoinPacks.size(); ++i) {
    const auto [coins, productId] = shell::kCoinPacks[i];
    // Integer division: 50000 gives "50,000 coins". A pack must be a whole number of thousands for
    // the title to be true.
    const std::string title = fmt::format("{},000 coins", coins / 1000);
    Button& buy = ui::AddButton(AddGoods(shelf, title, kPackIcons[i], title, kVip), "Get", below, ui::Role::Store);
    buy.object().name = title;
    // The amount is copied because the loop's variables are gone by the time of a purchase.
    Sell(buy, productId, [&wallet, amount = coins] {
      wallet.AddCurrency(amount);
      wallet.GiveMonAnalitycs(amount);
    });
  }
  Button& noAds = ui::AddButton(AddGoods(shelf, "NoAds", "🚫", "No ad breaks", kVip), "Get", below, ui::Role::Store);
  SellNoAds(noAds, wallet).object().name = "No ad breaks";
  return shop;
}

}  // namespace tumble::kits
