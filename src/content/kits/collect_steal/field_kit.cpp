/*
 * Authors the collect-and-steal field and the screens that go with it: zones with their pickups,
 * waves, the speed board and switch, the carry bar and the rebirth panel. Each function creates
 * objects, hands references to them to a game component and returns that component where the
 * caller may need it; play itself is run by those components. Pickups, waves and hand pictures are
 * templates, whose lambdas run later, so they capture by value. Rarity serves throughout as an
 * index, into zones, bands and colours alike.
 */
#include "content/kits/collect_steal/field_kit.h"

#include "collect_steal/field/brainrot_spawner.h"
#include "collect_steal/speed/player_speed_manager.h"
#include "content/art/palette.h"
#include "content/art/scenery.h"
#include "content/art/sounds.h"
#include "content/kits/collect_steal/house_kit.h"
#include "course/kill_zones.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/widgets/button_3d_clicker.h"

namespace tumble::kits {
namespace {

using namespace art::palette;
using collect_steal::BrainrotRarity;
using collect_steal::kRarityCount;
namespace ui = art::ui;

constexpr Vec2 kPickupPanel{300, 300};  ///< Canvas units, 100 a metre.

// The bands lie on the same spot and all start hidden; the pickup shows one. They are pushed in
// rarity order, so entry i must remain the band of rarity i.
std::vector<Ref<Object>> AddRarityBands(Rect& panel) {
  std::vector<Ref<Object>> bands;
  for (int i = 0; i < kRarityCount; ++i) {
    const auto rarity = static_cast<BrainrotRarity>(i);
    Image& band = ui::AddCard(panel, std::string(collect_steal::RarityName(rarity)),
                              Spot::At(anchor::kTop, {0, -6}, {250, 54}), RarityColor(rarity));
    ui::AddHeadline(band, collect_steal::RarityName(rarity), Spot::Fill(6), 38);
    band.object().SetActive(false);
    bands.push_back(band.object());
  }
  return bands;
}

art::Model ZoneMat(Color color) {
  art::Model mat;
  mat.Box({field::kWidth - 0.4f, 0.04f, field::kZoneDepth - 0.4f},
          {.at = {0, 0.02f, field::kZoneDepth / 2}, .color = Lighter(color, 0.35f)}, 0.02f);
  // A border in the rarity's own colour says where its ground starts and ends.
  for (const float z : {0.15f, field::kZoneDepth - 0.15f}) {
    mat.Box({field::kWidth - 0.4f, 0.06f, 0.3f}, {.at = {0, 0.03f, z}, .color = color}, 0.02f);
  }
  return mat;
}

// `side` is -1 or 1 and puts the sign at x = -15 or 15, a metre outside the field's edge, where it
// blocks no path.
void AddZoneSign(Object& zone, BrainrotRarity rarity, float side) {
  art::Model post;
  post.Cylinder(0.14f, 3, {.at = {0, 1.5f, 0}, .color = kWood});
  art::AddModel(zone, "Post", post, {side * (field::kWidth / 2 + 1), 0, field::kZoneDepth / 2});
  // Read from the plaza, looking down the field.
  Rect& sign = ui::AddSign(zone, "Sign", {side * (field::kWidth / 2 + 1), 3.4f, field::kZoneDepth / 2}, {420, 110});
  Image& card = ui::AddCard(sign, "Card", Spot::Fill(), RarityColor(rarity));
  ui::AddHeadline(card, collect_steal::RarityName(rarity), Spot::Fill(8), 56);
}

// What the four waves of one kind have in common. `bottom` is the gap left under the wave,
// `colors` is indexed by `WaveType`, and `glows` picks both the shape and the material.
struct WaveStyle {
  Vec3 size;
  float bottom;
  std::array<Color, collect_steal::kWaveTypeCount> colors;
  Ref<AudioClip> sound;
  bool glows;
};

art::Model WaveLook(const WaveStyle& style, Color color) {
  art::Model look;
  const Vec3 size = style.size;
  // The rounding is capped at a third of the height so that a low wave keeps its shape: 0.4 for
  // the 1.2 m surge, 0.5 for the tall wall.
  look.Box(size, {.at = {0, style.bottom + size.y / 2, 0}, .color = color}, std::min(0.5f, size.y / 3));
  if (style.glows) {
    // Bright lumps along the crest, so that a surge reads as molten.
    for (float x = -size.x / 2 + 1; x < size.x / 2; x += 2.5f) {
      // At 28 m wide the lumps run from x = -13 to 12 in steps of 2.5, eleven in all.
      look.Sphere(size.z * 0.32f, {.at = {x, style.bottom + size.y, 0}, .color = kCoin, .scale = {1.4f, 0.6f, 1}});
    }
  } else {
    // Foam along the top and a lighter face, so that the wall reads as water rearing up.
    look.Box({size.x, 0.8f, size.z + 0.6f}, {.at = {0, style.bottom + size.y - 0.2f, -0.3f}, .color = kWhite}, 0.35f);
    // The face is on the -z side because waves travel towards -z, so this is what a player in
    // their path sees.
    look.Box({size.x, size.y * 0.5f, 0.2f},
             {.at = {0, style.bottom + size.y * 0.55f, -size.z / 2 - 0.05f}, .color = Lighter(color, 0.3f)});
  }
  return look;
}

// The collider takes its size and height from the same `style` as the look, so what touches the
// player matches what is seen.
Template WaveTemplate(collect_steal::WaveType type, const WaveStyle& style) {
  // `style` is copied into the lambda: `AddWaves` holds it in a local that is gone by the time a
  // wave is made.
  return {"Wave", [type, style](Object& root) {
            root.Add<BoxCollider>(style.size, Vec3(0, style.bottom + style.size.y / 2, 0));
            art::AddModel(root, "Look", WaveLook(style, style.colors[static_cast<int>(type)]), {},
                          style.glows ? Ref<Material>(art::materials::Lava()) : nullptr);
            auto& source = root.Add<AudioSource>();
            root.Add<course::kill>();
            auto& wave = root.Add<collect_steal::Wave>();
            wave.waveType = type;
            wave.audioSource = source;
            wave.waveSound = style.sound;
            wave.maxVolume = 0.8f;
          }};
}

// Water spans 0.3 to 12 m in height and lava 0 to 1.2. The sizes decide whether a wave can be
// jumped, so changing them changes play and not just looks.
WaveStyle StyleOf(WaveKind kind) {
  if (kind == WaveKind::Water) {
    return {.size = {28, 11.7f, 4},
            .bottom = 0.3f,
            .colors = {Lighter(kWater, 0.3f), kWater, kBlue, Color::Hex(0x3A4BD8)},
            .sound = art::sounds::Surf(),
            .glows = false};
  }
  return {.size = {28, 1.2f, 2},
          .bottom = 0,
          .colors = {Color::Hex(0xFFA23F), Color::Hex(0xFF7A2E), kHazard, Color::Hex(0xE8262E)},
          .sound = art::sounds::Rumble(),
          .glows = true};
}

// Builds one offer and returns the references the shop needs. `amount` goes only into the texts
// here; the shop tells the offers apart by the field each card is stored in. `freeEntry` is a
// pointer to a member, so each scene names its own entry of the wallet.
collect_steal::SpeedPurchaseCardUI AddSpeedCard(Rect& board, int amount, float x, shell::MoneyManager& wallet,
                                                void (shell::MoneyManager::*freeEntry)()) {
  collect_steal::SpeedPurchaseCardUI card;
  Image& face = ui::AddCard(board, fmt::format("+{}", amount), Spot::Centered({x, -40}, {300, 420}), kPanel);
  ui::AddHeadline(face, fmt::format("+{} ⚡", amount), Spot::At(anchor::kTop, {0, -50}, {260, 80}), 64);
  card.currentPointsText = ui::AddText(face, "0", Spot::Centered({-70, 60}, {100, 60}), 48);
  ui::AddText(face, "→", Spot::Centered({0, 60}, {60, 60}), 48);
  card.afterUpgradePointsText = ui::AddText(face, "1", Spot::Centered({70, 60}, {100, 60}), 48);
  card.purchaseButton = ui::AddButton(face, "100", Spot::Centered({0, -90}, {250, 120}), ui::Role::Coins);
  card.priceText = ui::LabelOf(*card.purchaseButton);
  card.purchaseButton->object().Add<shell::Button3DClicker>();
  // The free offer waits in the not-enough-coins panel, which covers the card.
  Image& broke = ui::AddCard(face, "Nomaoney", Spot::Fill(), Lighter(kVip, 0.75f));
  card.Nomaoney = broke.object();
  ui::AddText(broke, "Not enough coins", Spot::At(anchor::kTop, {0, -60}, {280, 100}), 44);
  card.iapButton = ui::AddButton(broke, "Free", Spot::Centered({0, -20}, {250, 120}), ui::Role::Store);
  card.iapText = ui::LabelOf(*card.iapButton);
  auto& free = card.iapButton->object().Add<shell::Button3DClicker>();
  // Runs on the press, ahead of the click that completes on release, so the wallet knows which
  // offer is meant before the button acts. `wallet` is captured by reference and must outlive the
  // board.
  free.onPointerDown.Subscribe(wallet, [&wallet, freeEntry] { (wallet.*freeEntry)(); });
  Button& close = ui::AddButton(broke, "Close", Spot::Centered({0, -150}, {200, 110}), ui::Role::Plain);
  close.object().Add<shell::Button3DClicker>();
  // Captures its own copy of the reference, because `card` is a local that is returned.
  close.Bind([panel = card.Nomaoney] { panel->SetActive(false); });
  broke.object().SetActive(false);
  return card;
}

}  // namespace

// The spawner goes on first and the parts are handed to it as they are made. The texts start
// empty, since the income and the seconds are known only once a pickup is in play.
Template FieldPickup() {
  return {"Pickup", [](Object& root) {
            root.Add<SphereCollider>(3.0f).SetTrigger(true);
            auto& pickup = root.Add<collect_steal::BrainrotSpawner>();
            art::Model spot;
            spot.Ring(1.1f, 0.12f, {.at = {0, 0.06f, 0}, .color = kCoin, .sides = 24});
            art::AddModel(root, "Spot", spot, {}, art::materials::Glowing());
            Rect& panel = ui::AddSign(root, "Panel", {0, 2.2f, 0}, kPickupPanel);
            pickup.canvas = panel.object().Get<Canvas>();
            pickup.rarityIndicators = AddRarityBands(panel);
            pickup.brainrotImage = ui::AddPicture(panel, "Picture", Spot::Centered({0, 10}, {200, 180}));
            pickup.incomeText = ui::AddHeadline(panel, "", Spot::At(anchor::kBottom, {0, 40}, {280, 60}), 52);
            Image& clock = ui::AddCard(panel, "Clock", Spot::At(anchor::kTopRight, {-10, -70}, {76, 60}), kInk);
            pickup.timerText = ui::AddHeadline(clock, "", Spot::Fill(4), 38);
          }};
}

// Creates the manager and then, for each rarity, two siblings at the same place: one for the mat
// and signs, one for the spawn points. Rarity 2, for example, starts at z = 60 and has its points
// at z = 65 and 73.
collect_steal::BrainrotSpawnManager& AddField(Scene& scene, Object& player, collect_steal::HoldManager& hands,
                                              float groundY) {
  Object& root = scene.Add("Field");
  auto& manager = root.Add<collect_steal::BrainrotSpawnManager>();
  manager.brainrotSpawnerPrefab = FieldPickup();
  // Eight zones of eight points give 64 places, so at most 24 pickups leave well over half of them
  // free.
  manager.maxActiveSpawners = 24;
  manager.playerTransform = player;
  manager.holdManager = hands;
  // Pointers to the manager's named fields in the order of `BrainrotRarity`, which lets the loop
  // fill them by index. Swapping two entries would send one rarity's pickups to the other's
  // ground.
  const std::array<Ref<Object>*, kRarityCount> zones{
      &manager.commonSpawnZone,    &manager.uncommonSpawnZone, &manager.rareSpawnZone,     &manager.mysticSpawnZone,
      &manager.legendarySpawnZone, &manager.cosmicSpawnZone,   &manager.mythicalSpawnZone, &manager.secretSpawnZone};
  for (int i = 0; i < kRarityCount; ++i) {
    const auto rarity = static_cast<BrainrotRarity>(i);
    const std::string name(collect_steal::RarityName(rarity));
    Object& look = root.AddChild(name + " ground", {0, groundY, field::ZoneStart(i)});
    art::AddModel(look, "Mat", ZoneMat(RarityColor(rarity)));
    for (const float side : {-1.0f, 1.0f}) AddZoneSign(look, rarity, side);
    // The zone holds its spawn points and nothing else.
    Object& zone = root.AddChild(name + " zone", {0, groundY, field::ZoneStart(i)});
    // Neighbouring points are 7 m apart across the field and 8 m along it, more than the 6 m that
    // two triggers of radius 3 take up. Moving them closer would let a player stand in two pickups
    // at once.
    for (const float z : {5.0f, 13.0f}) {
      for (const float x : {-10.5f, -3.5f, 3.5f, 10.5f}) zone.AddChild("Spawn point", {x, 0, z});
    }
    *zones[i] = zone;
  }
  return manager;
}

Template HandPicture() {
  return {"HandPicture", [](Object& root) {
            Rect& panel = ui::AddSign(root, "Panel", {}, {300, 300});
            ui::AddPicture(panel, "Picture", Spot::Fill());
          }};
}

void AddCarryBar(Rect& hud, collect_steal::HoldManager& hands) {
  Rect& holder = AddRect(hud.object(), "Carry bar", Spot::At(anchor::kTop, {0, -200}, {520, 56}));
  Slider& bar = ui::AddBar(holder, "Bar", Spot::Fill(), kGo);
  // The holder, not the slider, is what gets shown and hidden, so the whole bar comes and goes
  // together.
  hands.progressRoot = holder.object();
  hands.progressSlider = bar;
  holder.object().SetActive(false);
}

// Start and end lie 3 m beyond the far end of the field and 3 m inside its near end, so waves run
// towards -z over 240 m.
collect_steal::WaveSpawnManager& AddWaves(Scene& scene, WaveKind kind) {
  auto& waves = scene.Add("Waves").Add<collect_steal::WaveSpawnManager>();
  waves.zoneStart = scene.Add("Wave start", {0, 0, 243});
  waves.zoneEnd = scene.Add("Wave end", {0, 0, 3});
  const float run = 243 - 3;
  // Speed is distance over crossing time: 240 / 120 = 2 m/s here, then 5, 10 and 20. Were the
  // lines moved, `run` would have to change with them to keep the times.
  waves.speedSuperSlow = run / 120;
  waves.speedMedium = run / 48;
  waves.speedHard = run / 24;
  waves.speedEpic = run / 12;
  // Only the two fastest kinds get an interval here; the others keep the manager's defaults.
  waves.spawnIntervalHard = {20, 30};
  waves.spawnIntervalEpic = {25, 40};
  const WaveStyle style = StyleOf(kind);
  using enum collect_steal::WaveType;
  waves.waveSuperSlowPrefab = WaveTemplate(SuperSlow, style);
  waves.waveMediumPrefab = WaveTemplate(Medium, style);
  waves.waveHardPrefab = WaveTemplate(Hard, style);
  waves.waveEpicPrefab = WaveTemplate(Epic, style);
  return waves;
}

// The board is 1000 by 600 units, 10 by 6 m in the world. The same wallet goes to the shop and to
// the cards' free buttons.
collect_steal::SpeedShopUI& AddSpeedBoard(Scene& scene, Vec3 position, collect_steal::PlayerSpeedManager& speed,
                                          shell::MoneyManager& wallet, void (shell::MoneyManager::*freeEntry)()) {
  Object& root = scene.Add("Speed board", position);
  Rect& board = ui::AddSign(root, "Board", {}, {1000, 600});
  ui::AddCard(board, "Back", Spot::Fill(), Lighter(kBlue, 0.6f));
  ui::AddHeadline(board, "SPEED ⚡", Spot::At(anchor::kTop, {0, -50}, {600, 80}), 70);
  auto& shop = root.Add<collect_steal::SpeedShopUI>();
  shop.speedManager = speed;
  shop.moneyManager = wallet;
  shop.canvas = board.object().Get<Canvas>();
  shop.globalCurrentSpeedText = ui::AddText(board, "", Spot::At(anchor::kTopLeft, {110, -50}, {200, 60}), 44);
  // Cards are 300 wide and 320 apart, which leaves gaps of 20 and a margin of 30 at either end of
  // the board.
  shop.card1 = AddSpeedCard(board, 1, -320, wallet, freeEntry);
  shop.card5 = AddSpeedCard(board, 5, 0, wallet, freeEntry);
  shop.card10 = AddSpeedCard(board, 10, 320, wallet, freeEntry);
  shop.purchaseSound = art::sounds::Coin();
  shop.errorSound = art::sounds::Refuse();
  return shop;
}

// The switch starts out as full speed: the label reads MAX and the tortoise is hidden. Both icons
// share one corner, so just one of them may be active at a time.
collect_steal::SpeedToggleUI& AddSpeedToggle(Rect& hud, collect_steal::SpeedToggleManager& toggle) {
  Rect& holder = AddRect(hud.object(), "Speed toggle", Spot::At(anchor::kLeft, {120, 200}, {200, 190}));
  auto& ui = holder.object().Add<collect_steal::SpeedToggleUI>();
  ui.toggleManager = toggle;
  ui.toggleButton = ui::AddButton(holder, "SpeedMode", Spot::At(anchor::kTop, {0, -70}, {200, 140}), ui::Role::Plain);
  ui.modeText = ui::LabelOf(*ui.toggleButton);
  ui.modeText->SetText("MAX");
  ui.slow = ui::AddIcon(*ui.toggleButton->face, "🐢", Spot::At(anchor::kTopRight, {-8, -8}, {44, 44})).object();
  ui.max = ui::AddIcon(*ui.toggleButton->face, "⚡", Spot::At(anchor::kTopRight, {-8, -8}, {44, 44})).object();
  ui.slow->SetActive(false);
  Slider& bar = ui::AddBar(holder, "Progress", Spot::At(anchor::kBottom, {0, 14}, {190, 28}), kGo);
  ui.progressSlider = bar;
  // The bar's fill is handed over apart from the slider, which gives the component direct access
  // to the image as well as to the value.
  ui.sliderFillImage = bar.fill;
  ui.speedText = ui::AddHeadline(holder, "", Spot::At(anchor::kBottom, {0, -22}, {200, 40}), 32);
  return ui;
}

namespace {

/// Over the rebirth panel: how many speed points are still missing, and where to get them.
Ref<Object> AddSpeedNeededPanel(Object& rebirthPanel, collect_steal::RebirthManager& rebirth) {
  const ui::Panel panel = ui::AddPanel(rebirthPanel, "More speed needed!", {820, 560}, {.band = kBlue});
  ui::AddIcon(panel.body, "⚡", Spot::At(anchor::kTop, {-250, -20}, {140, 140}));
  Label& missing = ui::AddHeadline(panel.body, "", Spot::At(anchor::kTop, {80, -20}, {520, 150}), 52);
  // The text is empty until the first change is reported and is rewritten at each one, so it is
  // current whenever the panel opens. The label is the subscriber; `rebirth` is captured by
  // reference and must outlive it.
  rebirth.OnRebirthDataChanged.Subscribe(missing, [&rebirth, &missing] {
    // Widened to 64 bits before subtracting, so that the difference cannot overflow, then brought
    // back to `int`. Needing 30 with 29 in hand gives "1 more speed point needed"; with 25 it
    // gives "5 more speed points needed".
    const int points = Saturated(int64_t{rebirth.RequiredSpeed()} - rebirth.CurrentSpeed());
    missing.SetText(fmt::format("{} more speed\npoint{} needed", points, points == 1 ? "" : "s"));
  });
  ui::AddText(panel.body, "Buy speed at the speed board.", Spot::At(anchor::kTop, {0, -190}, {720, 50}), 38);
  ui::AddButton(panel.body, "OK", Spot::At(anchor::kBottom, {0, 20}, {300, 110}))
      .Bind(panel.root, &Object::SetActive, false);
  return panel.root;
}

}  // namespace

// Lays out the panel in two columns, income at the left and rebirths at the right, each with the
// present value, an arrow and the value after a rebirth.
collect_steal::RebirthShopUI& AddRebirthPanel(Rect& hud, collect_steal::RebirthManager& rebirth) {
  // The component sits on the HUD and not on the panel, so it stays active, and can answer the
  // open button, while the panel is hidden.
  auto& shop = hud.object().Add<collect_steal::RebirthShopUI>();
  shop.rebirthManager = rebirth;
  shop.openPanelButton = ui::AddRoundButton(hud, "Rebirth", "🔄", Spot::At(anchor::kLeft, {90, -20}, ui::kRoundSize));
  // With `closesItself` off, the close button is left to the shop, which receives it below along
  // with the panel.
  const ui::Panel panel = ui::AddPanel(hud, "Rebirth", {1000, 720}, {.band = kVip, .closesItself = false});
  shop.shopPanel = panel.root;
  shop.closePanelButton = panel.close;
  Rect& body = panel.body;
  ui::AddText(body, "Income", Spot::At(anchor::kTop, {-220, -40}, {300, 60}), 44);
  shop.currentMultiplierText = ui::AddHeadline(body, "", Spot::At(anchor::kTop, {-330, -110}, {150, 80}), 60);
  ui::AddHeadline(body, "→", Spot::At(anchor::kTop, {-220, -110}, {60, 80}), 60);
  shop.nextMultiplierText = ui::AddHeadline(body, "", Spot::At(anchor::kTop, {-110, -110}, {150, 80}), 60);
  ui::AddText(body, "Rebirths", Spot::At(anchor::kTop, {220, -40}, {300, 60}), 44);
  shop.currentRebirthCountText = ui::AddHeadline(body, "", Spot::At(anchor::kTop, {140, -110}, {160, 80}), 64);
  ui::AddHeadline(body, "→", Spot::At(anchor::kTop, {220, -110}, {60, 80}), 64);
  shop.nextRebirthCountText = ui::AddHeadline(body, "", Spot::At(anchor::kTop, {300, -110}, {160, 80}), 64);
  ui::AddText(body, "Speed points needed", Spot::At(anchor::kTop, {0, -200}, {600, 60}), 40);
  shop.speedProgressSlider = ui::AddBar(body, "Need", Spot::At(anchor::kTop, {0, -260}, {640, 50}), kGo);
  // Placed on the same spot as the bar and added after it, so the figures are drawn over the fill.
  shop.speedProgressText = ui::AddHeadline(body, "", Spot::At(anchor::kTop, {0, -260}, {300, 50}), 40);
  ui::AddText(body, "Speed goes back to the start; income stays raised.", Spot::At(anchor::kTop, {0, -300}, {860, 44}),
              30);
  shop.standardRebirthButton = ui::AddButton(body, "Rebirth", Spot::At(anchor::kBottom, {-220, 55}, {340, 110}));
  shop.premiumRebirthButton =
      ui::AddButton(body, "Keep speed", Spot::At(anchor::kBottom, {220, 55}, {340, 110}), ui::Role::Store);
  shop.premiumButtonText = ui::LabelOf(*shop.premiumRebirthButton);
  // Made a child of the panel's root after the body is filled, so it covers the rebirth panel and
  // disappears with it.
  shop.SpeedPanelADD = AddSpeedNeededPanel(panel.root, rebirth);
  shop.rebirthSound = art::sounds::Reward();
  shop.errorSound = art::sounds::Refuse();
  return shop;
}

}  // namespace tumble::kits
