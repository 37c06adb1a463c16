/*
 * Builds the houses, their slots and the album out of scene objects, and hands each game component
 * the parts it drives. AddStorageSlot and AddBotSlot share Plinth and AddBadges; the two house
 * builders place slots floor by floor and list them in an order component on that floor. Upper
 * floors come from UpperFloor, which gives each its own ramp, posts and slots. Badges start
 * hidden, and the money, income and level texts start empty. Save managers are not set here, so
 * the caller assigns them on the returned managers.
 */
#include "content/kits/collect_steal/house_kit.h"

#include "content/art/scenery.h"
#include "content/art/shapes.h"
#include "content/art/sounds.h"
#include "content/kits/course/solids.h"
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

// Parts are placed by their middles: the base, 0.3 m high at 0.15, stands on the floor, and the
// rim starts at 0.29, just inside it, so that no gap shows. Only the look is made here, without a
// collider.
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
  // Filled in the order of the enum, so entry i belongs to the rarity with value i.
  for (int i = 0; i < kRarityCount; ++i) {
    const auto rarity = static_cast<BrainrotRarity>(i);
    const std::string name(collect_steal::RarityName(rarity));
    Image& ground = art::ui::AddCard(panel, name, Spot::Fill(), Lighter(RarityColor(rarity), 0.8f));
    Image& band = art::ui::AddCard(ground, "Band", Spot::At(anchor::kTop, {0, -10}, {210, 46}), RarityColor(rarity));
    art::ui::AddHeadline(band, name, Spot::Fill(6), 34);
    // Band and name are children of the ground, so this one switch hides all three. A slot's
    // picture and texts hang from the panel itself and are not affected.
    ground.object().SetActive(false);
    badges.push_back(ground.object());
  }
  return badges;
}

constexpr Vec2 kHouse{14, 20};
constexpr Vec2 kBotHouse{10, 12};
constexpr float kRampLength = 12;
constexpr float kRampWidth = 3;
constexpr float kSlab = 0.4f;  ///< Metres, the thickness of an upper floor.
/// Along the aisle, from the door inwards; the slots alternate right and left.
constexpr float kSlotRows[] = {6, 2, -2, -6};
constexpr float kSlotSide = 4;
constexpr float kPadSide = 1.8f;

/// A ramp beside a floor that climbs `rise` from the floor below, from the door inwards, with a landing at its top
/// beside the floor's edge. `side` is -1 for the left, 1 for the right.
void AddRamp(Object& floor, Vec2 footprint, float rise, float side, Color color) {
  const float x = side * (footprint.x / 2 + kRampWidth / 2);
  const float front = footprint.y / 2;
  // A rise of 5 over a run of 12 gives about 22.6 degrees and a board 13 m long.
  const float slope = std::atan2(rise, kRampLength);
  const float length = std::hypot(rise, kRampLength);
  // The origin is the middle of the sloping face, half the rise down and half the run along, so
  // that the turn below brings its ends to the two floors. With a rise of 5 and a depth of 20 it
  // sits at y -2.5, z 4.
  Object& ramp = floor.AddChild("Ramp", {x, -rise / 2, front - kRampLength / 2});
  ramp.transform().SetLocalRotation(Euler(Degrees(slope), 0, 0));  // down towards the door
  art::Model board;
  board.Box({kRampWidth, 0.3f, length}, {.at = {0, -0.15f, 0}, .color = color}, 0.06f);
  art::AddModel(ramp, "Board", board, {}, art::materials::Patterned());
  // The same size and offset as the board, so that feet meet what the eye sees; change both
  // together.
  AddSolidBox(ramp, {kRampWidth, 0.3f, length}, {0, -0.15f, 0});
  AddPlatform(floor, {x, 0, front - kRampLength - 2}, {kRampWidth, 4}, color, kSlab);
}

/// An upper floor: a slab, its ramp and its slots. A template, so that the house can stack copies of it.
Template UpperFloor(std::string name, Vec2 footprint, float rise, float side, std::function<void(Object&)> slots) {
  // Everything is captured by copy, since the builder can run after this function has returned,
  // and more than once.
  return {std::move(name), [=](Object& floor) {
            AddPlatform(floor, {}, footprint, kSand, kSlab);
            // The ramp hangs from the floor it leads up to, not from the one it starts on, so a
            // hidden floor takes its way up with it.
            AddRamp(floor, footprint, rise, side, Darker(kSand, 0.15f));
            // Corner posts down to the floor below, which hold it up to the eye.
            for (const Vec2 corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)}) {
              const Vec2 at = corner * (footprint / 2.0f - 0.35f);
              // The post fills the space under the slab: with a rise of 5 it is 4.6 m high around
              // y -2.7, so it runs from -0.4, the slab's underside, to -5, the floor below.
              Object& post = floor.AddChild("Post", {at.x, -rise / 2 - kSlab / 2, at.y});
              art::Model column;
              column.Box({0.5f, rise - kSlab, 0.5f}, {.color = kWood}, 0.06f);
              art::AddModel(post, "Column", column);
              AddSolidBox(post, {0.5f, rise - kSlab, 0.5f});
            }
            slots(floor);
          }};
}

}  // namespace

Color RarityColor(BrainrotRarity rarity) {
  constexpr Color kColors[kRarityCount] = {
      Color::Hex(0xA7A3B8), kGo, kBlue, Color::Hex(0xC255E0), kCoin, Color::Hex(0x2FD3E0), kPink, Color::Hex(0x26204A)};
  const int index = static_cast<int>(rarity);
  // A value outside the enum gets the plain stone colour instead of reading past the array.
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
  slot.collectMoneySound = art::sounds::CoinShower();
  slot.upgradeSound = art::sounds::LevelUp();

  Rect& sign = art::ui::AddSign(object, "Panel", {0, 3.1f, 0}, kSlotPanel);
  slot.canvas = sign.object().GetAbove<Canvas>();
  slot.rarityIndicators = AddBadges(sign);
  // Rows are measured down from the panel's top: the badge's band takes 10 to 56, the picture 62
  // to 192, income 196 to 240 and waiting money 240 to 288 of 300. A taller row has to push down
  // those below it.
  slot.brainrotImage = art::ui::AddPicture(sign, "Picture", Spot::At(anchor::kTop, {0, -62}, {130, 130}));
  slot.incomePerSecondText = art::ui::AddText(sign, "", Spot::At(anchor::kTop, {0, -196}, {240, 44}), 40);
  slot.incomePerSecondText->SetColor(Darker(kCoin, 0.35f));
  slot.moneyText = art::ui::AddHeadline(sign, "", Spot::At(anchor::kTop, {0, -240}, {240, 48}), 44);

  // Apart, below the corners, so that a thumb meant for one never lands on the other.
  Button& upgrade =
      art::ui::AddButton(sign, "Upgrade", Spot::At(anchor::kBottomLeft, {-50, -104}, {150, 96}), art::ui::Role::Coins);
  slot.upgradeButton = upgrade;
  // The button's own label becomes the price, here and for selling below, so the level and the
  // word "Sell" need cards of their own.
  slot.upgradePriceText = art::ui::LabelOf(upgrade);
  Image& level = art::ui::AddCard(upgrade, "Level", Spot::At(anchor::kTop, {0, 34}, {96, 40}), kInk);
  art::ui::AddHeadline(level, "Lv", Spot::At(anchor::kLeft, {8, 0}, {40, 34}), 28);
  slot.currentLevelText = art::ui::AddHeadline(level, "", Spot::At(anchor::kRight, {-8, 0}, {44, 34}), 28);
  // Each button sticks out 50 past its corner: on a panel 260 wide, upgrade covers x -50 to 100
  // and sell 160 to 310, which leaves 60 between them.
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
  slot.collectMoneySound = art::sounds::CoinShower();
  slot.upgradeSound = art::sounds::LevelUp();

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
            // The same size as the grid cell in AddAlbum; change both together.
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
              // The names all lie on the same spot, so no more than one should show at a time.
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
  // Five cards of 170 with four gaps of 22 take 938, which fits the panel's width of 1080.
  Rect& list = art::ui::AddScrollList(panel.body, "Cards", Spot::Fill(30, 30, 30, 90),
                                      {.cell = {170, 210}, .spacing = {22, 22}, .lanes = 5, .grows = true});
  album.gridContainer = list.object();
  album.cardPrefab = AlbumCard();
  Button& open =
      art::ui::AddRoundButton(hud, "Album", "📒", Spot::At(anchor::kTopLeft, {390, -80}, art::ui::kRoundSize));
  open.Bind(panel.Opener());
  return album;
}

collect_steal::HouseManager& AddPlayerHouse(Scene& scene, shell::MoneyManager& wallet, const HouseOptions& options) {
  Object& root = scene.Add("House", options.center);
  auto& house = root.Add<collect_steal::HouseManager>();
  house.moneyManager = wallet;
  house.floorHeightOffset = options.floorHeight;
  house.enableLogging = false;
  house.purchaseFloorSound = art::sounds::Build();
  house.unlockStorageSound = art::sounds::Unlock();

  // Capturing the parameter itself by value would copy the wallet. A Ref is copied instead, so the
  // builders still point to the one wallet after this call returns.
  const Ref<shell::MoneyManager> purse = wallet;
  const auto slots = [purse, options](int count) {
    return [purse, options, count](Object& floor) {
      auto& order = floor.Add<collect_steal::FloorStorageOrder>();
      // Slots go in pairs from the door inwards: i 0 stands at x 4, z 6, i 1 at x -4, z 6, and i 5
      // at x -4, z -2. The four rows hold eight slots, so a larger count would read past
      // kSlotRows.
      for (int i = 0; i < count; ++i) {
        const float side = i % 2 == 0 ? kSlotSide : -kSlotSide;
        // Yaw 180 turns the slot's forward axis to -z, the way a player looks when coming in by
        // the door at +z, so the panel reads on entry.
        auto& slot =
            AddStorageSlot(floor, fmt::format("Slot {}", i + 1), {side, 0, kSlotRows[i / 2]}, *purse,
                           {.yaw = 180, .moneyPad = options.moneyPads, .padOffset = {side > 0 ? -2.2f : 2.2f, 0, 0}});
        order.orderedStoragePoints.push_back(slot);
      }
    };
  };
  Object& ground = root.AddChild("Floor 1");
  AddPlatform(ground, {0, 0.05f, 0}, kHouse, Lighter(kSand, 0.3f), 0.1f);
  slots(8)(ground);
  house.floor1Object = ground;
  house.floor2Template =
      root.AddChild(UpperFloor("Floor 2", kHouse, options.floorHeight, -1, slots(6)), {0, options.floorHeight, 0});
  house.floor3Template =
      root.AddChild(UpperFloor("Floor 3", kHouse, options.floorHeight, 1, slots(6)), {0, 2 * options.floorHeight, 0});
  // Both floors were built in place, at their full height, and are hidden now, so the house begins
  // with floor 1 alone.
  house.floor2Template->SetActive(false);
  house.floor3Template->SetActive(false);

  // By the door, read by a player coming in.
  Object& board = root.AddChild("Purchase board", {-kHouse.x / 2 + 1, 0, kHouse.y / 2 + 1.5f});
  art::Model post;
  post.Rod({}, {0, 1.6f, 0}, 0.1f, kPanel);
  art::AddModel(board, "Post", post);
  // A separate object for the sign lets it turn while the post stays still. AddHomes looks up the
  // child "Sign" under it by name, so both the name and the nesting matter.
  Object& turning = board.AddChild("Turning", {0, 2.6f, 0});
  Rect& sign = art::ui::AddSign(turning, "Sign", {}, {300, 220});
  house.purchaseCanvas = sign.object().GetAbove<Canvas>();
  house.canvasBillboardTarget = turning;
  Image& card = art::ui::AddCard(sign, "Card", Spot::Fill(), kPanel);
  house.nextFloorNumberText = art::ui::AddText(card, "", Spot::At(anchor::kTop, {0, -16}, {270, 56}), 48);
  Button& buy = art::ui::AddButton(card, "Buy", Spot::At(anchor::kBottom, {0, 18}, {250, 110}), art::ui::Role::Coins);
  house.purchaseFloorButton = buy;
  house.floorPriceText = art::ui::LabelOf(buy);
  return house;
}

collect_steal::BotHouseManager& AddBotHouses(Scene& scene, float z) {
  Object& root = scene.Add("Bot houses");
  auto& manager = root.Add<collect_steal::BotHouseManager>();
  manager.maxRarity = BrainrotRarity::Rare;  // stealing costs nothing
  manager.enableLogging = false;
  // The names below count from the size of this list, so it has to start empty for the houses to
  // be numbered from 1.
  manager.botHouses.clear();
  for (const float x : {-35.0f, -20.0f, 20.0f, 35.0f}) {
    Object& houseObject = root.AddChild(fmt::format("Bot house {}", manager.botHouses.size() + 1), {x, 0, z});
    auto& house = houseObject.Add<collect_steal::BotHouse>();
    const auto slots = [](Object& floor) {
      auto& order = floor.Add<collect_steal::BotFloorStorageOrder>();
      for (int i = 0; i < 4; ++i) {
        const Vec3 at{i % 2 == 0 ? 2.5f : -2.5f, 0, i < 2 ? 3.0f : -3.0f};
        order.orderedStoragePoints.push_back(AddBotSlot(floor, fmt::format("Bot slot {}", i + 1), at, 180));
      }
    };
    Object& ground = houseObject.AddChild("Floor 1");
    AddPlatform(ground, {0, 0.05f, 0}, kBotHouse, Lighter(kBlue, 0.7f), 0.1f);
    slots(ground);
    house.floors.push_back(ground);
    for (int level = 1; level < 3; ++level) {
      // For the house at -20 the side is 1, so its first ramp covers x -15 to -12 and keeps clear
      // of the player's own ramp, whose outer edge is at -10.
      const float side = x < 0 ? 1.0f : -1.0f;  // the first ramp towards the player's house, inside the walls
      house.floors.push_back(houseObject.AddChild(
          UpperFloor(fmt::format("Floor {}", level + 1), kBotHouse, 5, level == 1 ? side : -side, slots),
          {0, 5.0f * level, 0}));
    }
    manager.botHouses.push_back(house);
  }
  return manager;
}

}  // namespace tumble::kits
