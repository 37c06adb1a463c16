#include "content/kits/collect_steal/house_kit.h"

#include "content/art/scenery.h"
#include "content/art/shapes.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/cell_grid.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/wallet/money_manager.h"

namespace tumble::kits {
namespace {

using namespace art::palette;
using collect_steal::BrainrotRarity;
using collect_steal::kRarityCount;

constexpr float kTrigger = 1.2f;      ///< Metres; one sphere serves installing and collecting.
constexpr Vec2 kSlotPanel{260, 300};  ///< Canvas units, 100 a metre.

art::Model Plinth(Color rim) {
  art::Model plinth;
  plinth.Cylinder(1.1f, 0.3f, {.at = {0, 0.15f, 0}, .color = kStone}, 0.06f)
      .Cylinder(0.95f, 0.1f, {.at = {0, 0.34f, 0}, .color = rim}, 0.04f)
      .Cylinder(0.12f, 1.1f, {.at = {0, 0.95f, 0}, .color = Darker(kStone, 0.2f)}, 0.03f);
  return plinth;
}

/// Eight grounds for the panel, one a rarity, tinted by it and named at the top; the slot shows its own, so an empty
/// slot shows no panel at all.
std::vector<Ref<Object>> AddBadges(Rect& panel) {
  std::vector<Ref<Object>> badges;
  for (int i = 0; i < kRarityCount; ++i) {
    const auto rarity = static_cast<BrainrotRarity>(i);
    const std::string name(collect_steal::RarityName(rarity));
    Image& ground = art::ui::AddCard(panel, name, Spot::Fill(), Lighter(RarityColor(rarity), 0.8f));
    Image& band = art::ui::AddCard(ground, "Band", Spot::At(anchor::kTop, {0, -10}, {210, 46}), RarityColor(rarity));
    art::ui::AddHeadline(band, name, Spot::Fill(6), 34);
    ground.object().SetActive(false);
    badges.push_back(ground.object());
  }
  return badges;
}

}  // namespace

Color RarityColor(BrainrotRarity rarity) {
  constexpr Color kColors[kRarityCount] = {
      Color::Hex(0xA7A3B8), kGo, kBlue, Color::Hex(0xC255E0), kCoin, Color::Hex(0x2FD3E0), kPink, Color::Hex(0x26204A)};
  const int index = static_cast<int>(rarity);
  return index >= 0 && index < kRarityCount ? kColors[index] : kStone;
}

collect_steal::StoragePoint& AddStorageSlot(Object& floor, std::string name, Vec3 localPosition,
                                            shell::MoneyManager& wallet, const SlotOptions& options) {
  Object& object = floor.AddChild(std::move(name), localPosition);
  object.transform().SetLocalRotation(Euler(0, options.yaw, 0));
  art::AddModel(object, "Plinth", Plinth(kCoin));
  auto& zone = object.Add<SphereCollider>(kTrigger, Vec3(0, 1, 0));
  zone.SetTrigger(true);
  auto& slot = object.Add<collect_steal::StoragePoint>();
  slot.moneyManager = wallet;
  slot.installTriggerCollider = zone;

  Rect& sign = art::ui::AddSign(object, "Panel", {0, 3.1f, 0}, kSlotPanel);
  slot.canvas = sign.object().GetAbove<Canvas>();
  slot.rarityIndicators = AddBadges(sign);
  slot.brainrotImage = art::ui::AddPicture(sign, "Picture", Spot::At(anchor::kTop, {0, -62}, {130, 130}));
  slot.incomePerSecondText = art::ui::AddText(sign, "", Spot::At(anchor::kTop, {0, -196}, {240, 44}), 40);
  slot.incomePerSecondText->SetColor(Darker(kCoin, 0.35f));
  slot.moneyText = art::ui::AddHeadline(sign, "", Spot::At(anchor::kTop, {0, -240}, {240, 48}), 44);

  // Apart, below the corners, so that a thumb meant for one never lands on the other.
  Button& upgrade =
      art::ui::AddButton(sign, "Upgrade", Spot::At(anchor::kBottomLeft, {-50, -104}, {150, 96}), art::ui::Role::Coins);
  slot.upgradeButton = upgrade;
  slot.upgradePriceText = art::ui::LabelOf(upgrade);
  Image& level = art::ui::AddCard(upgrade, "Level", Spot::At(anchor::kTop, {0, 34}, {96, 40}), kInk);
  art::ui::AddHeadline(level, "Lv", Spot::At(anchor::kLeft, {8, 0}, {40, 34}), 28);
  slot.currentLevelText = art::ui::AddHeadline(level, "", Spot::At(anchor::kRight, {-8, 0}, {44, 34}), 28);
  Button& sell = art::ui::AddButton(sign, "Sell", Spot::At(anchor::kBottomRight, {50, -104}, {150, 96}));
  slot.sellButton = sell;
  slot.sellPriceText = art::ui::LabelOf(sell);
  Image& caption = art::ui::AddCard(sell, "Caption", Spot::At(anchor::kTop, {0, 34}, {96, 40}), Darker(kGo, 0.45f));
  art::ui::AddHeadline(caption, "Sell", Spot::Fill(4), 28);

  if (options.moneyPad) {
    Object& pad = object.AddChild("Money pad", options.padOffset);
    art::Model tile;
    tile.Box({1.2f, 0.08f, 1.2f}, {.at = {0, 0.04f, 0}, .color = kCoin}, 0.03f);
    art::AddModel(pad, "Tile", tile);
    pad.Add<BoxCollider>(Vec3(1.2f, 1, 1.2f), Vec3(0, 0.5f, 0)).SetTrigger(true);
    auto& trigger = pad.Add<collect_steal::MoneyCollectionTrigger>();
    trigger.storagePoint = slot;
    slot.moneyCollectionTrigger = trigger;
  }
  return slot;
}

collect_steal::BotStoragePoint& AddBotSlot(Object& floor, std::string name, Vec3 localPosition, float yaw) {
  Object& object = floor.AddChild(std::move(name), localPosition);
  object.transform().SetLocalRotation(Euler(0, yaw, 0));
  art::AddModel(object, "Plinth", Plinth(kBlue));
  object.Add<SphereCollider>(kTrigger, Vec3(0, 1, 0)).SetTrigger(true);
  auto& slot = object.Add<collect_steal::BotStoragePoint>();

  Rect& sign = art::ui::AddSign(object, "Panel", {0, 2.7f, 0}, {220, 240});
  slot.canvas = sign.object().GetAbove<Canvas>();
  slot.rarityIndicators = AddBadges(sign);
  slot.brainrotImage = art::ui::AddPicture(sign, "Picture", Spot::At(anchor::kTop, {0, -62}, {120, 120}));
  slot.incomePerSecondText = art::ui::AddText(sign, "", Spot::At(anchor::kBottom, {0, 12}, {200, 44}), 40);
  slot.incomePerSecondText->SetColor(Darker(kCoin, 0.35f));
  return slot;
}

Template AlbumCard() {
  return {"Card", [](Object& root) {
            root.Add<Rect>().Place(Spot::Centered({}, {170, 210}));
            auto& card = root.Add<collect_steal::CollectionCardUI>();
            Image& back = art::ui::AddCard(root, "Ground", Spot::Fill(), kWhite);
            card.cardBackground = back;
            Image& frame = art::ui::AddCard(back, "Frame", Spot::Fill(10), kWhite);
            card.rarityBorder = frame;
            card.brainrotImage = art::ui::AddPicture(frame, "Picture", Spot::At(anchor::kTop, {0, -10}, {134, 134}));
            card.rarityLabels.clear();
            for (int i = 0; i < kRarityCount; ++i) {
              const auto rarity = static_cast<BrainrotRarity>(i);
              Label& label = art::ui::AddHeadline(frame, collect_steal::RarityName(rarity),
                                                  Spot::At(anchor::kBottom, {0, 8}, {150, 40}), 32);
              label.object().SetActive(false);
              card.rarityLabels.push_back(label.object());
            }
          }};
}

collect_steal::CollectionUIManager& AddAlbum(Scene& scene, Rect& hud, int totalKinds) {
  const art::ui::Panel panel = art::ui::AddPanel(hud, "Album", {1080, 820});
  auto& album = scene.Add("Album").Add<collect_steal::CollectionUIManager>();
  album.totalBrainrotsInGame = totalKinds;
  album.progressText = art::ui::AddHeadline(panel.body, "", Spot::At(anchor::kTop, {0, -10}, {400, 60}), 50);
  Rect& list = art::ui::AddScrollList(panel.body, "Cards", Spot::Fill(30, 30, 30, 90),
                                      {.cell = {170, 210}, .spacing = {22, 22}, .lanes = 5, .grows = true});
  album.gridContainer = list.object();
  album.cardPrefab = AlbumCard();
  Button& open = art::ui::AddRoundButton(hud, "Album", "📒", Spot::At(anchor::kRight, {-90, 120}, art::ui::kRoundSize));
  open.Bind(panel.Opener());
  return album;
}

}  // namespace tumble::kits
