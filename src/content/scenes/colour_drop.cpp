#include "content/scenes/colour_drop.h"

#include "content/art/props.h"
#include "content/art/scenery.h"
#include "content/art/synth.h"
#include "content/art/ui_theme.h"
#include "content/kits/bot_kit.h"
#include "content/kits/course/course_kit.h"
#include "content/kits/course/solids.h"
#include "course/bots/bot_controller.h"
#include "course/checkpoints.h"
#include "course/player/player_check.h"
#include "course/trigger_props.h"
#include "course_modes/color/color_bots.h"
#include "course_modes/color/color_game.h"
#include "course_modes/color/color_grid.h"
#include "platform/audio/audio_source.h"
#include "platform/core/assets.h"
#include "platform/core/random.h"
#include "platform/effects/particle_emitter.h"
#include "platform/graphics/baking/model_sprite.h"
#include "platform/graphics/environment.h"
#include "platform/physics/character_motor.h"
#include "shell/wallet/goods.h"
#include "shell/wallet/money_manager.h"

namespace tumble::scenes {
namespace {

using namespace art;
using namespace art::palette;
using course_modes::ColorGameController;
using course_modes::ColorGridSpawner;
using kits::CourseKit;
using kits::StageSite;

constexpr float kHeight = 10;  ///< Of the plaza, the strip and the finish.
constexpr int kRows = 8;       ///< Across the strip.
constexpr int kColumns = 60;   ///< Along it.
constexpr float kTile = 3;     ///< Metres, square; the boxes touch, or the bots' ray would find the seams.
constexpr float kTileThickness = 0.5f;
constexpr float kLength = kTile * kColumns;
constexpr float kWidth = kTile * kRows;
constexpr float kPadSize = 8;
constexpr float kPitTop = 6;  ///< The fall panel's trigger fills the pit up to here.
constexpr Vec2 kBalcony{6, 4};
constexpr std::array kBalconiesAt{0.0f, 60.0f, 120.0f};
constexpr int kBots = 8;

/// A colour of the strip: what the tile looks like, and what the announcement calls it.
struct Flavour {
  const char* name;
  Color color;
};

// Six candy colours that stay apart for every eye, each with a mark of its own on top.
constexpr std::array kFlavours{Flavour{"PINK", Color::Hex(0xFF5FA2)},   Flavour{"ORANGE", Color::Hex(0xFF9A1F)},
                               Flavour{"YELLOW", Color::Hex(0xFFE23B)}, Flavour{"GREEN", Color::Hex(0x3FD16B)},
                               Flavour{"BLUE", Color::Hex(0x3D8BFF)},   Flavour{"PURPLE", Color::Hex(0xA35CFF)}};

/// The mark that tells a colour by its shape: a dot, a triangle, a square, a plus, a ring and a diamond. Painted
/// flat just above the top, with few sides, as every tile of the strip carries one.
void AddMark(Model& tile, int flavour, Color mark) {
  const Vec3 at = kUp * 0.02f;
  switch (flavour) {
    case 0: tile.Disc(0.75f, {.at = at, .color = mark, .sides = 10}); break;
    case 1: tile.Disc(0.95f, {.at = at, .color = mark, .turn = {0, 90, 0}, .sides = 3}); break;
    case 2: tile.Sheet({1.3f, 1.3f}, {.at = at, .color = mark}); break;
    case 3:
      tile.Sheet({1.7f, 0.5f}, {.at = at, .color = mark});
      tile.Sheet({0.5f, 1.7f}, {.at = at, .color = mark});
      break;
    case 4: tile.Disc(0.8f, {.at = at, .color = mark, .sides = 10}, 0.5f); break;
    default: tile.Sheet({1.2f, 1.2f}, {.at = at, .color = mark, .turn = {0, 45, 0}}); break;
  }
}

/// A sugar-glazed slab with its top face on its origin, and its mark.
Ref<Mesh> TileMesh(int flavour) {
  const Color color = kFlavours[static_cast<size_t>(flavour)].color;
  Model tile;
  tile.Box({kTile, kTileThickness, kTile}, {.at = kDown * (kTileThickness / 2), .color = color}, 0.12f);
  AddMark(tile, flavour, Lighter(color, 0.65f));
  return tile.ToMesh(fmt::format("ColourTile{}", flavour));
}

/// A solid box first, then the trigger above it that notices the player.
Template TileTemplate(int flavour) {
  return {fmt::format("Tile{}", kFlavours[static_cast<size_t>(flavour)].name),
          [mesh = TileMesh(flavour)](Object& tile) {
            tile.Add<BoxCollider>(Vec3(kTile, kTileThickness, kTile), kDown * (kTileThickness / 2));
            tile.Add<BoxCollider>(Vec3(kTile, 0.5f, kTile), kUp * 0.25f).SetTrigger(true);
            tile.Add<MeshRenderer>(mesh, Ref<Material>(materials::Patterned())).castsShadow = false;
            tile.Add<course_modes::ColorTile>();
          }};
}

AudioClip& TickSound() {
  return Assets::Cached("sound/ColourTick", []() -> AudioClip& {
    return Synthesise({.notes = {{.seconds = 0.09f, .hertz = Hertz(24), .timbre = Timbre::Bell},
                                 {.seconds = 0.05f, .hertz = 2400, .timbre = Timbre::Noise, .level = 0.3f}},
                       .loudness = 0.5f});
  });
}

/// A bright run of pops as the other colours drop away.
AudioClip& VanishSound() {
  return Assets::Cached("sound/ColourVanish", []() -> AudioClip& {
    Recipe recipe{.notes = {{.seconds = 0.45f, .hertz = 900, .glideTo = 220, .timbre = Timbre::Noise, .level = 0.5f}},
                  .loudness = 0.8f};
    for (const int pitch : {12, 16, 19, 24, 28}) {
      const auto at = 0.05f * static_cast<float>(recipe.notes.size() - 1);
      recipe.notes.push_back({.at = at,
                              .seconds = 0.16f,
                              .hertz = Hertz(pitch),
                              .glideTo = Hertz(pitch + 5),
                              .timbre = Timbre::Reed,
                              .level = 0.45f});
    }
    recipe.notes.push_back({.at = 0.28f, .seconds = 0.5f, .hertz = Hertz(31), .timbre = Timbre::Bell, .level = 0.5f});
    return Synthesise(recipe);
  });
}

/// The strip's walkable top, for the bots' mesh: one flat piece, so that nothing needs a link.
void AddWalkableTop(std::vector<Vec3>& walkable, Vec3 min, Vec3 max) {
  const Vec3 a{min.x, max.y, min.z}, b{min.x, max.y, max.z}, c{max.x, max.y, max.z}, d{max.x, max.y, min.z};
  for (const Vec3& corner : {a, b, c, a, c, d}) walkable.push_back(corner);
}

/// What the scene wires to the strip.
struct Strip {
  Ref<ColorGameController> loop;
  Ref<ColorGridSpawner> grid;
  std::vector<Ref<Object>> balconies;  ///< Where the bots start, spread along both sides.
};

/// The tiles themselves are spawned by the loop; the stage lays their corner, the bots' floor, the balconies and the
/// way across.
struct ColourStrip {
  Scene& scene;
  Strip& strip;

  void Build(StageSite& site) const {
    // Unrotated at the world's origin with no other children: merged meshes are in world space, and clearing destroys
    // every child.
    Object& tiles = scene.Add("ColourTiles");
    auto& grid = tiles.Add<ColorGridSpawner>();
    Object& corner = site.lasting.AddChild("TilesCorner");
    corner.transform().SetPose({kTile / 2, kHeight, -kWidth / 2 + kTile / 2}, {});
    grid.startPoint = corner;
    grid.K = kRows;
    grid.L = kColumns;
    grid.P = grid.R = kTile;
    for (int flavour = 0; flavour < std::ssize(kFlavours); ++flavour)
      grid.tileTemplates.push_back(TileTemplate(flavour));
    grid.combineMeshesByColor = true;
    grid.tilesPerFrame = 40;
    strip.grid = grid;
    strip.loop = tiles.Add<ColorGameController>();
    strip.loop->grid = grid;

    AddWalkableTop(site.walkable, {0, kHeight, -kWidth / 2}, {kLength, kHeight, kWidth / 2});
    AddBalconies(site);
    site.Go(kits::RouteStep::Move::Tiles, {0, 0, site.span - StageSite::kMargin}, tiles);
  }

  /// Wafer ledges on both sides, level with the tiles.
  void AddBalconies(StageSite& site) const {
    Object& ledges = scene.Add("Balconies", kUp * kHeight);
    for (const float x : kBalconiesAt) {
      for (const float side : {-1.0f, 1.0f}) {
        const Vec3 top{x + kBalcony.x / 2, 0, side * (kWidth + kBalcony.y) / 2};
        kits::AddPlatform(ledges, top, kBalcony, Color::Hex(0xE9B77A), 0.6f);
        const Vec3 world = top + kUp * kHeight;
        AddWalkableTop(site.walkable, world - Vec3(kBalcony.x / 2, 0, kBalcony.y / 2),
                       world + Vec3(kBalcony.x / 2, 0, kBalcony.y / 2));
        strip.balconies.emplace_back(ledges.AddChild(fmt::format("BotStart{}", strip.balconies.size()), top));
        // Rails of rock candy along the outer edge.
        Model rail;
        for (float along = -kBalcony.x / 2 + 0.4f; along <= kBalcony.x / 2 - 0.3f; along += 1.3f) {
          rail.Cylinder(0.16f, 1.1f,
                        {.at = top + Vec3(along, 0.55f, side * (kBalcony.y / 2 - 0.2f)), .color = kPanel, .sides = 8});
          rail.Striped(kPink, 4);
        }
        rail.Box({kBalcony.x, 0.18f, 0.3f},
                 {.at = top + Vec3(0, 1.15f, side * (kBalcony.y / 2 - 0.2f)), .color = kPink}, 0.06f);
        AddModel(ledges, "Rail", rail);
      }
    }
  }
};

/// The countdowns and the called colour, at the top, clear of the middle of the screen: the colour's tile pictured,
/// its name in its colour, and the seconds left.
void AddAnnouncer(CourseKit& course, ColorGameController& loop, const ColorGridSpawner& grid) {
  Rect& hud = course.hud();
  auto& ui = hud.object().AddChild("ColourCalls").Add<course_modes::ColorUIController>();
  ui.audioSource = ui.object().Add<AudioSource>();
  ui.tickClip = TickSound();
  loop.ui = ui;

  const Spot banner = Spot::At(anchor::kTop, {0, -262}, {660, 180});
  Image& ready = ui::AddCard(hud, "GetReady", banner, kPanel);
  ui::AddText(ready, "Get ready!", Spot::At(anchor::kLeft, {36, 0}, {420, 150}), 64);
  ui.startCounterText = ui::AddHeadline(ready, "", Spot::At(anchor::kRight, {-36, 0}, {150, 160}), 120);
  ui.startRoot = ready.object();

  Image& called = ui::AddCard(hud, "ColourCalled", banner, kPanel);
  called.object().SetActive(false);
  ui.waitingRoot = called.object();
  ui::AddText(called, "Stand on", Spot::At(anchor::kTopLeft, {182, -14}, {300, 56}), 40, anchor::kLeft);
  for (size_t flavour = 0; flavour < kFlavours.size(); ++flavour) {
    const Flavour& each = kFlavours[flavour];
    Image& picture =
        ui::AddPicture(called, fmt::format("Picture{}", each.name), Spot::At(anchor::kLeft, {14, 0}, {160, 150}),
                       ModelSprite(grid.tileTemplates[flavour], {.size = {200, 180}, .yaw = 20, .pitch = 48}));
    ui.colorImages.emplace_back(picture.object());
    Label& name =
        ui::AddHeadline(called, each.name, Spot::At(anchor::kLeft, {182, -24}, {320, 100}), 84, anchor::kLeft);
    name.SetColor(each.color);
    name.object().name = fmt::format("Name{}", each.name);
    ui.colorTexts.emplace_back(name.object());
  }
  ui.waitingCounterText = ui::AddHeadline(called, "", Spot::At(anchor::kRight, {-24, 0}, {130, 160}), 120);

  auto& vanish = ui.object().Add<AudioSource>();
  vanish.clip = VanishSound();
  loop.OnSelection.Subscribe(vanish, [&vanish](int) { vanish.Play(); });
}

/// Sugar that bursts from the strip as the other colours drop away, a stretch of strip an emitter.
void AddSugarBursts(Scene& scene, ColorGameController& loop) {
  constexpr float kStretch = 30;
  Object& bursts = scene.Add("SugarBursts", kUp * kHeight);
  for (float x = kStretch / 2; x < kLength; x += kStretch) {
    auto& sugar = bursts.AddChild("Burst", {x, 0, 0}).Add<ParticleEmitter>();
    sugar.playsOnEnable = false;
    sugar.shape = ParticleShape::Square;
    sugar.duration = 0.05f;
    sugar.burst = 90;
    sugar.area = {kStretch, 0.2f, kWidth};
    sugar.lifetime = 1.3f;
    sugar.spread = 50;
    sugar.speed = 4;
    sugar.gravity = 14;
    sugar.size = 0.3f;
    sugar.spin = 400;
    for (const Flavour& flavour : kFlavours) sugar.colors.push_back(Lighter(flavour.color, 0.3f));
    loop.OnSelection.Subscribe(sugar, [&sugar](int) { sugar.Play(); });
  }
}

/// A fall lands in the pit, which offers the last tile again for an ad, or the start.
void AddFallPanel(CourseKit& course, course_modes::PlayerLastTileTracker& tracker) {
  course::PlayerCheck& player = course.player();
  shell::MoneyManager& wallet = *player.MoneyManager;
  wallet.playerLastTileTracker = tracker;
  const ui::Panel panel = ui::AddPanel(course.hud(), "Whoops! You fell", {700, 500}, {.dims = false});
  const auto row = [](float index) { return Spot::At(anchor::kTop, {0, -8 - 146 * index}, {560, 130}); };
  ui::AddButton(panel.body, "Back on the tile", row(0), ui::Role::Ad)
      .Bind(wallet, &shell::MoneyManager::ShowReward, shell::reward::kBackOntoTheLastTile);
  ui::AddButton(panel.body, "To the start", row(1), ui::Role::Plain)
      .Bind(player, &course::PlayerCheck::ActivatePlayerToStart);
  panel.close.Bind(player, &course::PlayerCheck::ActivatePlayerToStart);
  player.UiReturn = panel.root;
}

/// Eight bots, spread over the balconies, that the colour loop steers.
void AddBots(Scene& scene, CourseKit& course, const Strip& strip) {
  const Authoring authoring;
  auto& manager = scene.Add("ColourBots").Add<course_modes::BotManagerInPoints_Color>();
  manager.maxBots = kBots;
  const Ref<Object> finish = course.root().Find("RunnersFinish");
  for (int index = 0; index < kBots; ++index) {
    const Ref<Object> start = strip.balconies[static_cast<size_t>(index) % strip.balconies.size()];
    // Numbered after the runners, whose numbers would give one of them a hopping mover.
    course::BotConntrollerMovingToPoints& bot =
        kits::AddBot(manager.object(), course::BotManagerInPoints::maxBots + index, course.player().object(), start);
    bot.isCalmarGame = true;
    bot.useCheckpoints = false;
    bot.enableBotReaction = false;
    bot.disableBotReaction = true;
    bot.agent = bot.object().Get<NavAgent>();
    bot.agent->speed = 6;
    bot.object().transform().SetPosition(start->transform().position());
    auto& adapter = bot.object().Add<course_modes::ColorBotAdapter>();
    adapter.bot = bot;
    adapter.controller = strip.loop;
    adapter.finishTransform = finish;
    adapter.correctColorChance = 0.85f;
    manager.Bots.emplace_back(bot.object());
  }
}

/// Icing ten metres down, harmless, and a trigger over it that offers the ways back.
void AddPit(Scene& scene, Object& fallPanel) {
  Object& floor = AddExpanse(scene, "IcingFloor", {kLength / 2, 0, 0}, materials::Patterned(), Color::Hex(0xFFD6EC));
  floor.Add<BoxCollider>(Vec3(1400, 4, 1400), kDown * 2.0f);
  auto& offer = kits::AddZone(floor, "FallPanel", {}, {1400, kPitTop, 1400}).Add<course::OnOffUIPanel>();
  offer.uipanel = fallPanel;
  offer.Autoclose = true;
}

void AddSweetSky(Scene& scene) {
  auto& sky = scene.Add("SweetSky").Add<Environment>();
  sky.sky = {.top = Color::Hex(0x6EC6FF), .horizon = Color::Hex(0xFFE4F2), .clouds = Color::Hex(0xFFF3FA)};
  sky.lighting.sun = Color::Hex(0xF2D3A8);
  sky.lighting.fromSky = Color::Hex(0xB7A8E8);
  sky.lighting.fromGround = Color::Hex(0xE8B8CC);
  sky.lighting.rim = 0.3f;
  sky.fog = {.start = 80, .end = 420};
}

Model Lollipop(Color swirl, float height) {
  Model pop;
  pop.Rod({0, 0, 0}, {0, height, 0}, 0.18f, kPanel);
  pop.Cylinder(2.1f, 0.5f, {.at = {0, height + 1.9f, 0}, .color = kPanel, .turn = {90, 0, 0}, .sides = 14}, 0.2f);
  pop.Striped(swirl, 6);
  return pop;
}

Model Gumdrop(Color color) {
  Model drop;
  drop.Cylinder(1.3f, 0.5f, {.at = {0, 0.25f, 0}, .color = color, .sides = 14}, 0.2f);
  drop.Dome(1.2f, {.at = {0, 0.5f, 0}, .color = color, .scale = {1, 1.2f, 1}, .sides = 14});
  return drop;
}

Model Cupcake(Color icing, float scale) {
  Model cake;
  cake.Cone(1.0f, 1.1f, {.at = {0, 0.55f, 0}, .color = Color::Hex(0xC98A5B), .sides = 12}, 1.3f);
  cake.Striped(Color::Hex(0xE7B07E), 9);
  cake.Dome(1.35f, {.at = {0, 1.1f, 0}, .color = icing, .scale = {1, 0.9f, 1}, .sides = 12});
  cake.Sphere(0.3f, {.at = {0, 2.35f, 0}, .color = Color::Hex(0xE8375A), .sides = 8});
  return Model().Add(cake, {.scale = Vec3(scale)});
}

/// Lollipops, gumdrops and doughnuts along both sides of the strip, sprinkles on the icing, and cupcake hills round
/// about.
void AddSweets(Scene& scene) {
  RandomStream random(11);
  Model near;
  for (float x = -6; x < kLength + 30; x += 18) {
    for (const float side : {-1.0f, 1.0f}) {
      const float z = side * random.Range(21, 27);
      const int flavour = random.Int(0, static_cast<int>(kFlavours.size()));
      const Color color = kFlavours[static_cast<size_t>(flavour)].color;
      if (random.Chance(0.5f)) {
        near.Add(Lollipop(color, random.Range(10, 14)), {.at = {x + random.Range(-3, 3), 0, z}});
      } else {
        near.Add(Gumdrop(color), {.at = {x + random.Range(-3, 3), 0, z}, .scale = Vec3(random.Range(1.6f, 2.6f))});
      }
      near.Ring(1.6f, 0.7f,
                {.at = {x + 7, 0.4f, side * random.Range(16, 30)}, .color = Color::Hex(0xF4A3C8), .sides = 10});
    }
  }
  Model sprinkles;
  for (int i = 0; i < 140; ++i) {
    const Vec3 at{random.Range(-20, kLength + 40), 0.06f, random.Range(-40, 40)};
    sprinkles.Box({0.7f, 0.12f, 0.18f}, {.at = at, .color = props::Festive(i), .turn = {0, random.Range(0, 180), 0}},
                  0);
  }
  Model far;
  for (int i = 0; i < 14; ++i) {
    const float yaw = 26 * static_cast<float>(i) + random.Range(-6, 6);
    const Vec3 at = Vec3(kLength / 2, 0, 0) + Euler(0, yaw, 0) * kForward * random.Range(170, 260);
    far.Add(Cupcake(props::Festive(i + 1), random.Range(9, 16)), {.at = at, .turn = {0, random.Range(0, 90), 0}});
  }
  Object& sweets = scene.Add("Sweets");
  // Ten metres below the strip, their shadows would hardly show, and cost as much as they draw.
  Show(sweets, near, materials::Patterned()).castsShadow = false;
  AddModel(sweets, "Sprinkles", sprinkles).Get<MeshRenderer>()->castsShadow = false;
  AddModel(sweets, "CupcakeHills", far).Get<MeshRenderer>()->castsShadow = false;
}

}  // namespace

void BuildColourDrop(Scene& scene) {
  CourseKit course(scene, {.goal = "Run to the called colour, and stand on it!",
                           .stageLength = kLength + kPadSize,
                           .padSize = kPadSize,
                           .colors = {Color::Hex(0xFFB5D8)},
                           .plaza = Color::Hex(0xFFC7E3),
                           .height = kHeight,
                           .rides = false});
  Strip strip;
  course.Stage(ColourStrip{scene, strip});
  course.Finish();
  course.AddRunners(0);
  AddBots(scene, course, strip);

  course::PlayerCheck& player = course.player();
  auto& tracker = player.object().Add<course_modes::PlayerLastTileTracker>();
  tracker.motor = player.kcm;
  tracker.controller = strip.loop;
  course::CheckPoints_Manager& checkpoints = course.checkpoints();
  checkpoints.oneCheckpoint = true;
  checkpoints.all = false;
  AddAnnouncer(course, *strip.loop, *strip.grid);
  AddFallPanel(course, tracker);
  AddSugarBursts(scene, *strip.loop);
  AddPit(scene, *player.UiReturn);

  AddSweetSky(scene);
  AddSweets(scene);
  course.DressPlaza();
}
}  // namespace tumble::scenes
