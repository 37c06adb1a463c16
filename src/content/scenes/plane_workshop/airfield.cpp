// The cliff-top airfield: the deck, the plot and its neighbours, the hangar, the canyon below and the sky.
#include "content/art/plane_parts.h"
#include "content/art/props.h"
#include "content/art/scenery.h"
#include "content/kits/course/solids.h"
#include "content/scenes/plane_workshop/workshop_site.h"
#include "plane_build/build_grid.h"
#include "plane_build/economy/prizes.h"
#include "platform/core/random.h"
#include "platform/graphics/environment.h"
#include "platform/physics/collider.h"

namespace tumble::scenes::workshop {
namespace {

using namespace art;
using namespace art::palette;
namespace keys = plane_build::parts;

constexpr Vec2 kDeckX{-70, 70};
constexpr Vec2 kDeckZ{-50, 40};
constexpr float kDeckThickness = 3;
constexpr float kPlotHeight = kPlotAt.y - kDeckY;
constexpr std::array kPlatformX{-52.0f, -26.0f, 0.0f, 26.0f, 52.0f};

constexpr Color kRock = Color::Hex(0xE2A66B);
constexpr Color kDeepRock = Color::Hex(0xC98556);
constexpr Color kMeadow = Color::Hex(0x8FD45E);
constexpr Color kTarmac = Color::Hex(0x6E6A8E);

void AddDeck(Object& field) {
  const Vec2 size{kDeckX.y - kDeckX.x, kDeckZ.y - kDeckZ.x};
  const Vec3 centre{(kDeckX.x + kDeckX.y) / 2, kDeckY, (kDeckZ.x + kDeckZ.y) / 2};
  kits::AddPlatform(field, centre, size, kMeadow, kDeckThickness);
  // The runway leads from the plot to the cliff's edge, where the flights will start.
  Model runway;
  runway.Box({10, 0.06f, 26}, {.at = {0, 0.03f, 26.5f}, .color = kTarmac}, 0.02f);
  for (float z = 16; z < 39; z += 4) runway.Box({0.5f, 0.07f, 2}, {.at = {0, 0.04f, z}, .color = kWhite}, 0.02f);
  for (const float x : {-4.6f, 4.6f}) runway.Box({0.3f, 0.07f, 26}, {.at = {x, 0.04f, 26.5f}, .color = kCoin}, 0.02f);
  // A path of stepping stones from the hangar to the plot.
  for (float z = -40; z < -11; z += 2.6f) runway.Cylinder(0.8f, 0.06f, {.at = {0, 0.03f, z}, .color = kSand}, 0.02f);
  AddModel(field, "Runway", runway, {0, kDeckY, 0}).Get<MeshRenderer>()->castsShadow = false;
}

/// The cliff below the deck, in bands of rock, and the canyon's floor with its river far below.
void AddCliffAndCanyon(Scene& scene) {
  Object& canyon = scene.Add("Canyon");
  Model cliff;
  const Vec2 size{kDeckX.y - kDeckX.x, kDeckZ.y - kDeckZ.x};
  for (int band = 0; band < 6; ++band) {
    const float top = kDeckY - kDeckThickness - 14.0f * static_cast<float>(band);
    const float grow = 3.0f * static_cast<float>(band);
    cliff.Box({size.x - 1 + grow, 14, size.y - 1 + grow},
              {.at = {0, top - 7, -5}, .color = band % 2 ? kDeepRock : kRock}, 1.2f);
  }
  Show(canyon.AddChild("Cliff"), cliff).castsShadow = false;

  // Mesas all round outside the canyon, with the river winding between them.
  RandomStream random(7);
  Model land;
  for (int i = 0; i < 16; ++i) {
    const float yaw = 360.0f * static_cast<float>(i) / 16 + random.Range(-8, 8);
    const Vec3 at = Euler(0, yaw, 0) * kForward * random.Range(160, 260);
    const float height = random.Range(50, 110);
    const float width = random.Range(30, 60);
    // None in the canyon that the plane flies down, between its walls.
    if (std::abs(at.x) < 110 + width / 2) continue;
    land.Cylinder(width / 2, height, {.at = at + kUp * (height / 2), .color = i % 2 ? kRock : kDeepRock, .sides = 9},
                  3);
    land.Cylinder(width / 2 + 0.5f, 2, {.at = at + kUp * height, .color = kMeadow, .sides = 9}, 0.6f);
  }
  Show(canyon.AddChild("Mesas"), land).castsShadow = false;
  AddExpanse(scene, "CanyonFloor", {0, 0, 0}, materials::Patterned(), Color::Hex(0xF0C38E));
  Object& river = AddExpanse(scene, "River", {0, 0.4f, 0}, materials::Water());
  river.transform().SetLocalScale({0.05f, 1, 1});
  river.transform().SetLocalRotation(Euler(0, 20, 0));
}

/// The player's plot, painted with its cells, and four plain ones beside it.
Object& AddPlatforms(Object& field) {
  Ref<Object> plot;
  for (const float x : kPlatformX) {
    const bool players = x == 0;
    Object& platform = field.AddChild(players ? "SpawnZone" : "Platform", {x, kPlotAt.y, kPlotAt.z});
    Show(platform, kits::PlatformModel(Vec2(kPlotSize), players ? kBlue : kStone, kPlotHeight + 0.4f),
         materials::Patterned());
    platform.Add<BoxCollider>(Vec3(kPlotSize, kPlotHeight + 0.4f, kPlotSize), kDown * ((kPlotHeight + 0.4f) / 2));
    // Every plot has its lattice, so that any one of them could be the player's; only the player's is filled.
    platform.Add<plane_build::GridAuthoring>().spawnZone = platform;
    if (players) plot = platform;
  }
  plot->tag = plane_build::tags::kSpawnZone;
  plot->SetLayer(plane_build::layers::SpawnZone());

  auto& lattice = *plot->Get<plane_build::GridAuthoring>();
  lattice.Generate();
  // A chequer of the cells on the floor, so that a player can count them.
  Model cells;
  const IVec3 grid = lattice.gridSize;
  for (int x = 0; x < grid.x; ++x) {
    for (int z = 0; z < grid.z; ++z) {
      if ((x + z) % 2) continue;
      const Vec3 at{static_cast<float>(x - grid.x / 2) + 0.5f, 0.012f, static_cast<float>(z - grid.z / 2) + 0.5f};
      cells.Sheet({0.96f, 0.96f}, {.at = at, .color = Lighter(kBlue, 0.35f)});
    }
  }
  AddModel(*plot, "Cells", cells).Get<MeshRenderer>()->castsShadow = false;
  kits::AddSignpost(*plot, {-8, 0, -11.6f}, 0, "Build here!", kGo);
  return *plot;
}

Model ParkedPlane(float spin) {
  struct Piece {
    std::string_view key;
    Vec3 at;
  };
  const Piece pieces[] = {{keys::kCube, {0, 0.5f, -1}},   {keys::kBenzin1, {0, 0.5f, 0}},
                          {keys::kSeat, {0, 0.5f, 1}},    {keys::kPropeller1, {0, 0.5f, 2}},
                          {keys::kKrilo1, {-2, 0.5f, 1}}, {keys::kKrilo1, {2, 0.5f, 1}},
                          {keys::kKil1, {0, 1.5f, -1}}};
  Model plane;
  for (const Piece& piece : pieces) {
    plane.Add(plane_parts::Look(piece.key), {.at = piece.at});
    if (piece.key == keys::kPropeller1) plane.Add(plane_parts::Blades(piece.key), {.at = piece.at + kForward * 0.48f});
  }
  return plane.Deform([spin](Vertex& vertex) {
    vertex.position = Euler(0, spin, 0) * vertex.position;
    vertex.normal = Euler(0, spin, 0) * vertex.normal;
  });
}

/// The hangar behind the walker's start, crates and drums by the plots, and flags along the edge.
void AddDressing(Object& field) {
  Model dressing;
  const Vec3 hangar{0, kDeckY, -44};
  dressing.Box({30, 9, 10}, {.at = hangar + Vec3(0, 4.5f, 0), .color = kPanel}, 0.4f)
      .Cylinder(5.2f, 30, {.at = hangar + Vec3(0, 9, 0), .color = kBlue, .turn = {0, 0, 90}, .scale = {1, 1, 0.6f}})
      .Box({14, 7, 0.3f}, {.at = hangar + Vec3(0, 3.5f, 5.05f), .color = Darker(kBlue, 0.3f)}, 0.1f)
      .Box({14.6f, 0.6f, 0.5f}, {.at = hangar + Vec3(0, 7.2f, 5.1f), .color = kCoin}, 0.15f);
  for (const float x : {-8.0f, 8.0f}) {
    dressing.Add(plane_parts::Look(keys::kBenzin3), {.at = hangar + Vec3(x + 3, 0.46f, 7.5f), .turn = {0, 90, 0}});
    for (int i = 0; i < 3; ++i) {
      dressing.Add(plane_parts::Look(keys::kCube),
                   {.at = hangar + Vec3(x, 0.48f + (i == 2 ? 0.96f : 0), 7 + (i == 1 ? 1.0f : 0))});
    }
  }
  // A windsock at the cliff's edge, blowing along the runway.
  const Vec3 sock{9, kDeckY, 36};
  dressing.Rod(sock, sock + kUp * 6.0f, 0.12f, kPanel)
      .Cone(0.55f, 3, {.at = sock + Vec3(0, 5.6f, 1.5f), .color = kPink, .turn = {90, 0, 0}}, 0.3f)
      .Striped(kWhite, 3);
  // Clear of the lanes ahead of the rivals' plots, where planes take off a metre above the deck.
  for (const float x : {-66.0f, -40.0f, -14.0f, 16.0f, 28.0f, 40.0f, 66.0f}) {
    dressing.Add(props::Flag(props::Festive(static_cast<int>(x))), {.at = {x, kDeckY, kDeckZ.y - 1.5f}});
  }
  for (const float x : {-39.0f, 39.0f}) dressing.Add(props::Tree(), {.at = {x, kDeckY, -30}});
  for (const float x : {-60.0f, -18.0f, 18.0f, 60.0f}) dressing.Add(props::Tree(kLeaf), {.at = {x, kDeckY, -40}});
  Object& props = AddModel(field, "Dressing", dressing);
  kits::AddSolidBox(props, {30, 12, 10}, hangar + Vec3(0, 6, 0));

  // What a neighbour flies, on the one plot without a rival: a sight of what a plot can become.
  AddModel(field, "ParkedPlane", ParkedPlane(-30), {26, kPlotAt.y, 0});
}

void AddSky(Scene& scene) {
  auto& sky = scene.Add("Airfield light").Add<Environment>();
  sky.sky = {.top = Color::Hex(0x3FA9F5), .horizon = Color::Hex(0xFFE7C7)};
  sky.fog = {.start = 160, .end = 760};
  Model clouds;
  RandomStream random(3);
  for (int i = 0; i < 9; ++i) {
    const float yaw = 40.0f * static_cast<float>(i) + random.Range(0, 20);
    clouds.Add(props::Cloud(),
               {.at = Euler(0, yaw, 0) * kForward * random.Range(110, 170) + kUp * random.Range(70, 100),
                .scale = Vec3(random.Range(1.2f, 2))});
  }
  clouds.Add(props::HotAirBalloon(props::Festive(1)), {.at = {-70, 110, 90}})
      .Add(props::HotAirBalloon(props::Festive(4)), {.at = {90, 118, 70}});
  Show(scene.Add("Clouds"), clouds).castsShadow = false;
}

}  // namespace

Object& AddAirfield(Scene& scene) {
  AddSky(scene);
  Object& field = scene.Add("Airfield");
  AddDeck(field);
  Object& plot = AddPlatforms(field);
  AddDressing(field);
  AddCliffAndCanyon(scene);
  return plot;
}

void AddGiftBox(Scene& scene, plane_build::MoneyManagerBP& wallet) {
  Object& gift = scene.Add("GiftBox", kGiftBoxAt);
  gift.Add<BoxCollider>(Vec3(2)).SetTrigger(true);
  Model box;
  box.Box({1.5f, 1.2f, 1.5f}, {.at = {0, -0.4f, 0}, .color = kPink}, 0.1f)
      .Box({1.62f, 0.3f, 1.62f}, {.at = {0, 0.25f, 0}, .color = Lighter(kPink, 0.2f)}, 0.1f)
      .Box({0.3f, 1.56f, 1.64f}, {.at = {0, -0.22f, 0}, .color = kCoin}, 0.05f)
      .Box({1.64f, 1.56f, 0.3f}, {.at = {0, -0.22f, 0}, .color = kCoin}, 0.05f)
      .Ring(0.26f, 0.12f, {.at = {-0.22f, 0.52f, 0}, .color = kCoin, .turn = {90, 0, 30}})
      .Ring(0.26f, 0.12f, {.at = {0.22f, 0.52f, 0}, .color = kCoin, .turn = {90, 0, -30}});
  AddModel(gift, "Box", box);
  auto& cooldown = gift.Add<plane_build::GiftBoxCooldown>();
  cooldown.moneyManager = wallet;
  Rect& sign = ui::AddSign(gift, "Sign", {0, 1.9f, 0}, {320, 190});
  Image& card = ui::AddCard(sign, "Card", Spot::Fill(), kPanel);
  ui::AddIcon(card, "🪙", Spot::At(anchor::kTopLeft, {24, -14}, {76, 76}));
  cooldown._offline_money = ui::AddText(card, "", Spot::At(anchor::kTop, {40, -8}, {220, 90}), 70);
  cooldown._offline_money->SetColor(Darker(kCoin, 0.3f));
  cooldown._time = ui::AddText(card, "", Spot::At(anchor::kBottom, {0, 10}, {300, 70}), 50);
}

}  // namespace tumble::scenes::workshop
