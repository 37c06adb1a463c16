#include "content/scenes/glass_walk.h"

#include "content/art/props.h"
#include "content/art/scenery.h"
#include "content/art/synth.h"
#include "content/art/ui_theme.h"
#include "content/kits/course/course_kit.h"
#include "content/kits/course/course_props.h"
#include "content/kits/course/solids.h"
#include "course/bots/bot_controller.h"
#include "course/bots/bot_managers.h"
#include "course/checkpoints.h"
#include "course/glass_bridge.h"
#include "course/player/player_check.h"
#include "course/trigger_props.h"
#include "platform/audio/audio_source.h"
#include "platform/core/assets.h"
#include "platform/core/random.h"
#include "platform/effects/particle_emitter.h"
#include "platform/graphics/environment.h"
#include "platform/navigation/nav_markers.h"
#include "shell/wallet/goods.h"
#include "shell/wallet/money_manager.h"

namespace tumble::scenes {
namespace {

using namespace art;
using namespace art::palette;
using course::Plat;
using course::Platform;
using kits::CourseKit;
using kits::StageSite;
using enum kits::RouteStep::Move;

constexpr float kHeight = 50;   ///< Of the plaza and the bridge.
constexpr float kLakeBed = 30;  ///< Far enough below the fall watch's height, and harmless.
constexpr int kRows = static_cast<int>(kRealGlass.size());
constexpr float kTile = 3;  ///< Metres, square.
constexpr float kGlassThickness = 0.2f;
constexpr float kBotsSink = 0.07f;  ///< Metres below the glass's top that the bots' mesh lies.
constexpr float kPitch = 5.5f;      ///< From row to row: a 2.5 m gap is easy, and two rows apart are 8 m.
constexpr float kSideways = 2.25f;  ///< From the bridge's middle to a tile's, leaving 1.5 m between the two.
constexpr float kFirstRow = 4;      ///< From the plaza's edge, across a gap like the others.
constexpr float kSpan = kFirstRow + kPitch * (kRows - 1) + kTile / 2 + 2.5f;
constexpr float kPadSize = 5;
constexpr float kPostsOut = 5.6f;  ///< The lantern posts, out of reach of a tile.
constexpr int kHintPrice = 300;
constexpr Color kGlassTint = Color::Hex(0xBFEFFF);
constexpr Color kLanternGlow = Color::Hex(0xFFB347);

AudioClip& ShatterSound() {
  return Assets::Cached("sound/Shatter", []() -> AudioClip& {
    Recipe recipe{.notes = {{.seconds = 0.32f, .hertz = 4200, .glideTo = 1600, .timbre = Timbre::Noise, .level = 0.8f},
                            {.seconds = 0.12f, .hertz = 220, .glideTo = 90, .level = 0.5f}},
                  .loudness = 0.9f};
    for (const int pitch : {31, 36, 34, 39, 33, 41}) {
      const auto at = 0.03f * static_cast<float>(recipe.notes.size());
      recipe.notes.push_back(
          {.at = at, .seconds = 0.18f, .hertz = Hertz(pitch), .timbre = Timbre::Bell, .level = 0.4f});
    }
    return Synthesise(recipe);
  });
}

AudioClip& RealGlassSound() {
  return Assets::Cached("sound/RealGlass", []() -> AudioClip& {
    return Synthesise(
        {.notes = {{.seconds = 0.5f, .hertz = Hertz(19), .timbre = Timbre::Bell},
                   {.at = 0.06f, .seconds = 0.6f, .hertz = Hertz(26), .timbre = Timbre::Bell, .level = 0.6f}},
         .loudness = 0.6f});
  });
}

/// A square of light round a real tile, which grows as the tile answers the player.
Model Ripple() {
  Model ripple;
  for (const float side : {-1.0f, 1.0f}) {
    ripple.Box({kTile, 0.04f, 0.14f}, {.at = {0, 0, side * kTile / 2}, .color = kGo}, 0.02f);
    ripple.Box({0.14f, 0.04f, kTile}, {.at = {side * kTile / 2, 0, 0}, .color = kGo}, 0.02f);
  }
  return ripple;
}

/// A tile with its origin on its top face.
Platform& AddTile(Object& row, const char* name, float x, bool real, Ref<Mesh> glass, StageSite& site) {
  Object& tile = row.AddChild(name, {x, 0, 0});
  auto& box = tile.Add<BoxCollider>(Vec3(kTile, kGlassThickness, kTile), kDown * (kGlassThickness / 2));
  // The bots walk a little below the top, or they would never be inside a fake tile to break it.
  std::vector<Vec3> floor;
  box.AppendTriangles(floor);
  for (const Vec3& corner : floor) site.walkable.push_back(corner + kDown * kBotsSink);
  auto& sensor = tile.Add<BoxCollider>(Vec3(kTile - 0.2f, 0.5f, kTile - 0.2f), kUp * 0.25f);
  sensor.SetTrigger(true);
  sensor.SetEnabled(false);

  auto& tileGlass = tile.Add<Platform>();
  tileGlass.real = real;
  tileGlass.BoxCollider = box;
  tileGlass.BoxColliderRealCheck = sensor;
  tileGlass.Renderer = tile.Add<MeshRenderer>(glass, materials::Glass());
  tileGlass.Renderer->castsShadow = false;
  kits::AddShatter(tile, kTile, {kGlassTint, kWhite, Lighter(kWater, 0.4f)});
  tileGlass.ParticleSystem = tile.Get<ParticleEmitter>();
  auto& shatter = tile.Add<AudioSource>();
  shatter.clip = ShatterSound();
  shatter.positional = true;
  shatter.farDistance = 70;
  auto& chime = tile.AddChild("Chime").Add<AudioSource>();
  chime.clip = RealGlassSound();
  tileGlass.realsound = chime;
  tile.Add<NavHole>().size = {kTile + 0.4f, 1, kTile + 0.4f};

  Object& pulse = AddModel(tile, "Pulse", Ripple(), kUp * 0.03f, materials::Glowing());
  pulse.transform().SetLocalScale(tileGlass.minsize);
  tileGlass.objectToScale = pulse;
  return tileGlass;
}

/// What the rest of the scene wires to the bridge.
struct Bridge {
  Ref<Object> rows;
  Ref<Object> head;  ///< A real tile before the first row, where returns and bots start.
  std::vector<Ref<Platform>> fakes;
};

/// Rows of glass, the route over their real tiles, and every way across for the bots.
struct GlassBridge {
  Bridge& bridge;

  void Build(StageSite& site) const {
    Object& rows = site.lasting.AddChild("GlassRows");
    bridge.rows = rows;
    const Ref<Mesh> glass =
        Model()
            .Box({kTile, kGlassThickness, kTile}, {.at = kDown * (kGlassThickness / 2), .color = kGlassTint}, 0.06f)
            .ToMesh("Glass");
    AddHead(site);

    float fromX = 0;
    float fromEdge = 0;  ///< The far edge of the floor the player stands on.
    for (int index = 0; index < kRows; ++index) {
      const float z = kFirstRow + kPitch * static_cast<float>(index);
      Object& row = rows.AddChild(fmt::format("Row{}", index), {0, 0, z});
      Plat& plat = row.Add<Plat>();
      for (int slot = 0; slot < 2; ++slot) {
        const bool real = kRealGlass[index] == slot;
        Platform& tile = AddTile(row, slot == 0 ? "Left" : "Right", SlotX(slot), real, glass, site);
        plat.plits[slot] = tile.object();
        if (!real) bridge.fakes.emplace_back(tile);
      }
      LinkRow(site, fromEdge, z, index == 0);

      // Across the corners nearest each other, which keeps every jump short.
      const float x = SlotX(kRealGlass[index]);
      site.Go(Walk, {fromX + Clamp(x - fromX, -0.9f, 0.9f), 0, fromEdge - StageSite::kMargin});
      site.Go(Jump, {x + Clamp(fromX - x, -0.9f, 0.9f), 0, z - kTile / 2 + StageSite::kMargin});
      fromX = x;
      fromEdge = z + kTile / 2;
    }
    site.Go(Walk, {fromX - Clamp(fromX, -0.9f, 0.9f), 0, fromEdge - StageSite::kMargin});
    site.botsTakeOff = {fromX, 0, fromEdge - StageSite::kMargin};
    // The real tile's link to the far pad comes with the stage's end.
    auto& link = site.lasting.Add<NavLink>();
    link.from = {-fromX, 0, fromEdge - StageSite::kMargin};
    link.to = {0, 0, site.span + StageSite::kMargin};
    site.RoamingPoint({0, 0, site.span + kPadSize / 2});
    AddLanterns(site);
  }

  static float SlotX(int slot) { return slot == 0 ? -kSideways : kSideways; }

  /// Four links from the row behind, or two from the plaza.
  static void LinkRow(StageSite& site, float fromEdge, float z, bool first) {
    for (int to = 0; to < 2; ++to) {
      for (int from = 0; from < (first ? 1 : 2); ++from) {
        auto& link = site.lasting.Add<NavLink>();
        link.from = {first ? 0 : SlotX(from), 0, fromEdge - StageSite::kMargin};
        link.to = {SlotX(to), 0, z - kTile / 2 + StageSite::kMargin};
      }
    }
  }

  void AddHead(StageSite& site) const {
    constexpr Vec2 kSize{7, 2.6f};
    Object& head = site.lasting.AddChild("StartPlatform", {0, 0, -kSize.y / 2 - 0.1f});
    bridge.head = head;
    auto& start = head.Add<Platform>();
    start.real = true;
    start.BoxCollider = head.Add<BoxCollider>(Vec3(kSize.x, 0.2f, kSize.y), kDown * 0.1f);
    auto& sensor = head.Add<BoxCollider>(Vec3(kSize.x, 0.5f, kSize.y), kUp * 0.25f);
    sensor.SetTrigger(true);
    sensor.SetEnabled(false);
    start.BoxColliderRealCheck = sensor;
    Model mat;
    mat.Box({kSize.x, 0.06f, kSize.y}, {.at = kUp * 0.01f, .color = kGlassTint}, 0.03f);
    start.Renderer = Show(head, mat, materials::Glass());
    AddModel(head, "Edge",
             Model().Box({kSize.x, 0.05f, 0.16f}, {.at = {0, 0.05f, kSize.y / 2 - 0.1f}, .color = kGo}, 0.02f), {},
             materials::Glowing());
  }

  /// Posts with lanterns down both sides, clear of every jump, and strings of lights between them.
  static void AddLanterns(StageSite& site) {
    Model posts;
    Model lights;
    for (int index = -1; index <= kRows; ++index) {
      const float z = kFirstRow + kPitch * static_cast<float>(index);
      for (const float side : {-1.0f, 1.0f}) {
        const Vec3 foot{side * kPostsOut, -2.5f, z};
        posts.Rod(foot, foot + kUp * 5.7f, 0.12f, Darker(kWood, 0.25f));
        posts.Box({0.5f, 0.12f, 0.5f}, {.at = foot + kUp * 5.75f, .color = kInk}, 0.03f);
        lights.Sphere(0.36f, {.at = foot + kUp * 6.1f, .color = kLanternGlow, .scale = {1, 1.25f, 1}, .sides = 10});
        posts.Box({0.46f, 0.1f, 0.46f}, {.at = foot + kUp * 6.6f, .color = props::Festive(index + 2)}, 0.03f);
        if (index == kRows) continue;
        for (int bulb = 1; bulb < 6; ++bulb) {
          const float along = static_cast<float>(bulb) / 6;
          const float sag = 0.8f * 4 * along * (1 - along);
          lights.Sphere(0.12f,
                        {.at = foot + Vec3(0, 5.9f - sag, kPitch * along), .color = props::Festive(bulb), .sides = 6});
        }
      }
    }
    AddModel(site.scenery, "LanternPosts", posts, {}, materials::Patterned());
    AddModel(site.moving, "LanternLights", lights, {}, materials::Glowing()).Get<MeshRenderer>()->castsShadow = false;
  }
};

void AddNight(Scene& scene) {
  auto& night = scene.Add("Night").Add<Environment>();
  night.sky = {.top = Color::Hex(0x121A52),
               .horizon = Color::Hex(0x6A4FA3),
               .clouds = Color::Hex(0x4A4C8F).WithAlpha(0.7f),
               .cloudDrift = 0.2f,
               .stars = 1};
  night.lighting.toSun = {0.45f, 0.65f, -0.5f};
  night.lighting.sun = Color::Hex(0xA9B8F0);
  night.lighting.fromSky = Color::Hex(0x6A70C4);
  night.lighting.fromGround = Color::Hex(0xB07A8A);
  night.lighting.rim = 0.4f;
  night.fog = {.start = 70, .end = 420};
}

/// A shallow lake to the horizon, its bed the harmless floor, with floating lanterns, cliffs under both ends and hills
/// round about.
void AddLake(Scene& scene) {
  constexpr float kMiddle = kSpan / 2;
  Object& lake = AddExpanse(scene, "Lake", {kMiddle, kLakeBed + 0.35f, 0}, materials::Water(), Color::Hex(0x5E7FD6));
  lake.Add<BoxCollider>(Vec3(1400, 4, 600), kDown * 2.35f);

  Model cliffs;
  const Color rock = Color::Hex(0x9A93B8);
  cliffs.Box({39, kHeight - kLakeBed - 3, 29}, {.at = {-20, (kHeight + kLakeBed - 3) / 2, 0}, .color = rock}, 0.6f);
  // A stack of rock under the far side, narrow enough to leave the lake in sight beneath the bridge.
  cliffs.Cone(8, kHeight - kLakeBed - 1.6f,
              {.at = {kSpan + 8, (kHeight + kLakeBed - 1.6f) / 2, 0}, .color = rock, .sides = 9}, 5.5f);
  Model floats;
  RandomStream random(7);
  for (int i = 0; i < 70; ++i) {
    const Vec3 at{random.Range(-10, kSpan + 30), kLakeBed + 0.5f, random.Range(8, 60) * (i % 2 ? 1 : -1)};
    floats.Box({0.7f, 0.55f, 0.7f},
               {.at = at, .color = i % 3 ? kLanternGlow : kPink, .turn = {0, random.Range(0, 90), 0}}, 0.12f);
  }
  for (int i = 0; i < 12; ++i) {
    const float yaw = 30 * static_cast<float>(i) + random.Range(-8, 8);
    const Vec3 at = Vec3(kMiddle, kLakeBed, 0) + Euler(0, yaw, 0) * kForward * random.Range(150, 230);
    cliffs.Add(props::Island(Color::Hex(0x3E6B5A)), {.at = at, .scale = Vec3(random.Range(2.5f, 4.5f))});
  }
  Object& scenery = scene.Add("Gorge");
  Show(scenery, cliffs).castsShadow = false;
  AddModel(scenery, "FloatingLanterns", floats, {}, materials::Glowing()).Get<MeshRenderer>()->castsShadow = false;
  AddModel(scenery, "Moon", Model().Sphere(14, {.color = Color::Hex(0xFFF4D6), .sides = 24}),
           {kMiddle + 120, 150, -260}, materials::Glowing());
}

/// The fall panel: back to the start, or back onto the last real tile for an ad.
void AddFallPanel(CourseKit& course) {
  course::PlayerCheck& player = course.player();
  shell::MoneyManager& wallet = *player.MoneyManager;
  const ui::Panel panel = ui::AddPanel(course.hud(), "Whoops! You fell", {700, 500}, {.dims = false});
  const auto row = [](float index) { return Spot::At(anchor::kTop, {0, -8 - 146 * index}, {560, 130}); };
  ui::AddButton(panel.body, "Back on the glass", row(0), ui::Role::Ad)
      .Bind(wallet, &shell::MoneyManager::ShowReward, shell::reward::kBackOntoTheGlass);
  ui::AddButton(panel.body, "To the start", row(1), ui::Role::Plain)
      .Bind(player, &course::PlayerCheck::ActivatePlayerToStart)
      .Bind(wallet, &shell::MoneyManager::ShowInterstitial);
  panel.close.Bind(player, &course::PlayerCheck::ActivatePlayerToStart);
  player.UiReturn = player.ui = panel.root;
}

/// Breaks the fake glass of the next three rows, for coins.
void AddHintButton(CourseKit& course) {
  course::PlayerCheck& player = course.player();
  shell::MoneyManager& wallet = *player.MoneyManager;
  Button& hint =
      ui::AddRoundButton(course.hud(), "Hint", "💡", Spot::At(anchor::kBottomRight, {-142, 326}, ui::kRoundSize), kCoin);
  Label& price =
      ui::AddHeadline(hint, fmt::format("{} 🪙", kHintPrice), Spot::At(anchor::kBottom, {0, -6}, {150, 42}), 32);
  price.takesHits = false;
  hint.Bind([&wallet, &player] {
    if (wallet.RemoveCurrency(kHintPrice)) player.DestroyNewForPlitas();
  });
}

/// The finish pays, or pays double for an ad; and it mends the glass for the next crossing.
void AddFinishOffers(CourseKit& course, Object& prize, const Bridge& bridge) {
  course::PlayerCheck& player = course.player();
  Rect& body = *player.CloseUI->Find("Sheet/Body")->Get<Rect>();
  constexpr Vec2 kHalf{320, 124};
  player.CloseUI->Find("Sheet/Body/Claim")->Get<Rect>()->Place(Spot::At(anchor::kBottom, {-170, 6}, kHalf));
  ui::AddButton(body, fmt::format("+{}", player.MoneyFinishx2), Spot::At(anchor::kBottom, {170, 6}, kHalf),
                ui::Role::Ad)
      .Bind(*player.MoneyManager, &shell::MoneyManager::ShowReward, shell::reward::kDoubleBridgePay)
      .Bind(course.checkpoints(), &course::CheckPoints_Manager::SetZero);
  auto& entry = prize.Add<course::PlayerEntry>();
  for (const auto& fake : bridge.fakes) entry.entered.Subscribe(*fake, &Platform::OnPlatformAfterDelay);
}

}  // namespace

void BuildGlassWalk(Scene& scene) {
  CourseKit course(scene, {.goal = "Pick the glass that holds, row by row!",
                           .stageLength = kSpan + kPadSize,
                           .padSize = kPadSize,
                           .colors = {Color::Hex(0x7C83F2)},
                           .plaza = Color::Hex(0x8E7CE0),
                           .height = kHeight,
                           .rides = false});
  Bridge bridge;
  course.Stage(GlassBridge{bridge});
  Object& prize = course.Finish();
  course.AddRunners(0);
  for (const auto& object : course.AddRoamers(3).Bots) {
    auto& bot = *object->Get<course::BotConntrollerMovingToPoints>();
    bot.isCalmarGame = true;
    bot.StartPos = bridge.head;
    object->transform().SetPosition(bridge.head->transform().position());
  }

  course::PlayerCheck& player = course.player();
  player.CalmarGame = true;
  player.thresholdY = 40;
  player.PlitkiParentGM = bridge.rows;
  player.StartPlatform = player.Startpoint = bridge.head;
  course::CheckPoints_Manager& checkpoints = course.checkpoints();
  checkpoints.oneCheckpoint = true;
  checkpoints.all = false;
  AddFallPanel(course);
  AddHintButton(course);
  AddFinishOffers(course, prize, bridge);

  AddNight(scene);
  AddLake(scene);
  course.DressPlaza();
}

}  // namespace tumble::scenes
