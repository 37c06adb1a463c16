/*
 * Builds the menu's daily rewards panel: seven day cards, each with its gift's picture, a caption,
 * a Claim button and a tick. Button and tick start hidden and are handed to a single DailyRewards
 * component on the panel's root. That component has to exist before the first card is made,
 * because each card binds its button to it and registers there.
 */
#include "content/art/characters/accessory_models.h"
#include "content/art/characters/character.h"
#include "content/art/ui_theme.h"
#include "content/scenes/menu/menu.h"
#include "shell/menu/daily_rewards.h"
#include "shell/skins/skin_shop.h"
#include "shell/wallet/money_manager.h"

namespace tumble::scenes::menu {
namespace {

using namespace art;
using namespace art::palette;
using shell::DailyGift;
using shell::DailyRewards;

constexpr Vec2 kCardSize{280, 290};
constexpr float kGap = 14;

/// Returns its caption.
std::string AddGiftPicture(Image& card, const DailyGift& gift) {
  const Spot spot = Spot::Fill(24, 84, 24, 60);
  switch (gift.kind) {
    case DailyGift::Kind::Accessory:
      ui::AddPicture(card, "Picture", spot, AccessoryPicture(gift.value));
      return AccessoryOf(gift.value).name;
    case DailyGift::Kind::Skin:
      ui::AddPicture(card, "Picture", spot, SkinPicture(gift.value, {384, 448}));
      return SkinName(gift.value);
    case DailyGift::Kind::Coins: break;
  }
  // The bounds are strict: 999 coins show the single coin, 1,000 the purse and 5,000 the sack.
  ui::AddIcon(card, gift.value < 1'000 ? "🪙" : gift.value < 5'000 ? "👛" : "💰", Spot::Fill(24, 106, 24, 66));
  return fmt::format("{} coins", gift.value);
}

void AddDay(Rect& body, int day, const Spot& spot, Color color, DailyRewards& rewards) {
  const std::string title = fmt::format("Day {}", day);
  Image& card = ui::AddCard(body, title, spot, Lighter(color, 0.6f));
  ui::AddHeadline(card, title, Spot::At(anchor::kTop, {0, -8}, {240, 56}), 44);
  const std::string caption = AddGiftPicture(card, shell::kDailyGifts[day - 1]);
  ui::AddText(card, caption, Spot::At(anchor::kBottom, {0, 16}, {256, 60}), 32);

  Button& claim = ui::AddButton(card, "Claim", Spot::At(anchor::kBottom, {0, 4}, {268, 110}));
  // Get receives the day counted from 1, while the gifts and cards are indexed from 0: day 7 uses
  // entry 6.
  claim.Bind(rewards, &DailyRewards::Get, day).object().SetActive(false);
  Object& mark = ui::AddIcon(card, "✅", Spot::At(anchor::kTopRight, {-10, -10}, {60, 60})).object();
  mark.SetActive(false);
  rewards.cards[day - 1] = {claim.object(), mark};
}

}  // namespace

void AddDailyRewards(Rect& screen, shell::SkinsManager& wardrobe) {
  const ui::Panel panel = ui::AddPanel(screen, "Daily rewards", {1300, 770}, {.band = kGo, .open = true});
  // Low enough for its cross to clear the balance.
  panel.root.Find("Sheet")->Get<Rect>()->SetOffset({0, -50});
  auto& rewards = panel.root.Add<DailyRewards>();
  // Copied from the wardrobe, whose own moneyManager must therefore be set before this call.
  rewards.moneyManager = wardrobe.moneyManager;
  rewards.skinsManager = wardrobe;

  // Two rows of three, and the last day as tall as both.
  for (int i = 0; i < 6; ++i) {
    // Rows run downwards, hence the minus: i = 5 gives {2, -1} times {294, 304}, so day 6 sits at
    // {588, -304}.
    const Vec2 corner = Vec2(i % 3, -(i / 3)) * (kCardSize + kGap);
    AddDay(panel.body, i + 1, Spot::At(anchor::kTopLeft, corner, kCardSize), i % 2 ? kCoin : kWater, rewards);
  }
  AddDay(panel.body, 7, Spot::At(anchor::kTopRight, {}, {338, 2 * kCardSize.y + kGap}), kVip, rewards);
}

}  // namespace tumble::scenes::menu
