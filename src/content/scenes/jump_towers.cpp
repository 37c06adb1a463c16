/*
 * Builds a scene of three stepped towers side by side, with glass cages round the second and
 * third, a trophy and a reward panel at the tops, four bots, and a sky that follows the player's
 * height. BuildJumpTowers sets up the course, lets a short-lived JumpTowers builder fill it, then
 * adds the sky and scenery. The builder works in a fixed order, because its early steps collect
 * the manager, the tops, the route and the walkable triangles that later steps read. After
 * building, the code here that still runs is SkyByHeight on each frame and RentOnEntry when the
 * player steps in.
 */
#include "content/scenes/jump_towers.h"

#include "content/art/props.h"
#include "content/art/scenery.h"
#include "content/kits/bot_kit.h"
#include "content/kits/course/booster_pads.h"
#include "content/kits/course/course_kit.h"
#include "content/kits/course/course_props.h"
#include "course/checkpoints.h"
#include "course/player/player_check.h"
#include "course/player/walking_controller.h"
#include "course/trigger_props.h"
#include "course_modes/boosters.h"
#include "course_modes/jump_towers.h"
#include "course_modes/treasure.h"
#include "platform/core/random.h"
#include "platform/graphics/environment.h"
#include "platform/navigation/nav_markers.h"
#include "platform/navigation/navigation.h"
#include "platform/ui/canvas.h"
#include "rendering/mesh_combiner.h"
#include "shell/wallet/money_manager.h"

namespace tumble::scenes {
namespace {

using namespace art;
using namespace art::palette;
using course_modes::PlusToJumpManager;
using kits::CourseKit;
using kits::RouteStep;
using enum RouteStep::Move;

constexpr float kTread = 5;            ///< Metres, square.
constexpr float kFirstTread = 10;      ///< Metres along x where the towers begin.
constexpr Vec3 kBotsStart{3, 0, -10};  ///< On the field, between the first tower and the third.

// One tower's shape and looks. It needs at least two steps, since TreadsOf divides by steps - 1.
struct TowerDesign {
  const char* name;
  int steps;
  float lastRise;  ///< Metres; the first is always 0.6, and the rises grow evenly.
  float z;
  std::array<Color, 2> treads;  ///< In turn.
  int coins;                    ///< What the wallet pays for its top.
};

// The order matters: the index decides which towers get a cage, which gets the halfway boots,
// which reward is asked for and which bot target a top becomes.
constexpr std::array kTowers{
    TowerDesign{"Meadow", 8, 1.6f, 0, {kGrass, Color::Hex(0xB6E86A)}, 2000},
    TowerDesign{"Snow", 10, 4, 40, {Color::Hex(0xEAF6FF), Color::Hex(0xB9DDF5)}, 4000},
    TowerDesign{"Space", 12, 9.5f, -40, {Color::Hex(0x4B3C9E), Color::Hex(0x2E2F7A)}, 6000},
};

/// What a jump from firm ground needs, in points, to rise that far.
int PointsFor(float rise) { return static_cast<int>(std::lround(10 * (std::sqrt(60 * rise) - 1))); }

/// A tread's centre, on its top.
struct Tread {
  Vec3 top;
  // Metres above the tread before it, or above the field for the first, whereas top.y is the
  // height summed from the ground.
  float rise;
};

// Spreads the rises evenly from 0.6 to lastRise and sums them into heights. Meadow's eight rises
// average 1.1 m, so its top is at 8.8 m; Snow ends at 23 m and Space at 60.6 m. The first centre
// is half a tread past kFirstTread, at x = 12.5.
std::vector<Tread> TreadsOf(const TowerDesign& design) {
  std::vector<Tread> treads;
  float height = 0;
  for (int i = 0; i < design.steps; ++i) {
    const float rise = Lerp(0.6f, design.lastRise, static_cast<float>(i) / static_cast<float>(design.steps - 1));
    height += rise;
    treads.push_back({{kFirstTread + kTread * (static_cast<float>(i) + 0.5f), height, design.z}, rise});
  }
  return treads;
}

/// The halfway boots only last a while: their entry also starts the rent's count.
class RentOnEntry : public course::PlayerTrigger {
 public:
  // Must be set right after the component is added, as OnPlayerEnter uses it unchecked.
  Ref<course_modes::BoosterPad> pad;

 private:
  void OnPlayerEnter() override { pad->PlayTimer(); }
};

// Builds everything that belongs to the towers. It lives only for the call to Build; what must
// last is held by the scene's objects.
class JumpTowers {
 public:
  JumpTowers(Scene& scene, CourseKit& course) : scene_(scene), course_(course), player_(course.player()) {}

  // The manager comes first because the cages hand it their colliders and the bots refer to it.
  // The bots come last because they need all three tops and a navigation mesh baked from the
  // finished field and treads.
  void Build() {
    AddManager();
    // The field's box is 2 m thick and centred 1 m down, so its top is at y = 0, the height from
    // which the treads are measured. It covers x from 0 to 100 and z from -65 to 65, which takes
    // in all three towers.
    Object& field = course_.root().AddChild("Field");
    // Solid, and unseen: the meadow that runs to the horizon shows it.
    kits::AddSolidBox(field, {100, 2, 130}, {50, -1, 0}).AppendTriangles(course_.walkable());
    for (size_t t = 0; t < kTowers.size(); ++t) AddTower(field, static_cast<int>(t));
    AddBots();
  }

 private:
  void AddManager() {
    Object& object = course_.root().AddChild("JumpTowers");
    auto& manager = object.Add<PlusToJumpManager>();
    manager_ = manager;
    manager.characterController = player_.controller;
    manager.motor = player_.kcm;
    manager.startPosition = player_.StartPoint;
    // The links run both ways: the manager knows the player's parts, and the controller and the
    // wallet each get a reference back to it.
    player_.controller->plusToJumpManager = manager;
    player_.MoneyManager->plusToJumpManager = manager;
    player_.IsPlusJump = true;
    course::CheckPoints_Manager& checkpoints = *player_.checkPointsManager;
    checkpoints.oneCheckpoint = true;
    checkpoints.all = false;

    Rect& hud = course_.hud();
    manager.canvas = hud.object().parent()->Get<Canvas>();
    Image& card = ui::AddCard(hud, "JumpPoints", Spot::At(anchor::kTop, {-60, 0}, {330, 116}), kGo);
    ui::AddIcon(card, "🦘", Spot::At(anchor::kLeft, {14, 0}, {90, 90}));
    manager.jumpPointsCounter = ui::AddHeadline(card, "0", Spot::Fill(100, 8, 8, 8), 64);
    manager.moneyPurpuse = card.object().Get<Rect>();
    // The lambda captures nothing, so it can be called long after this builder is gone.
    manager.markerTemplate = {"PlusOne", [](Object& root) {
                                root.Add<Rect>().Place(Spot::Centered({}, {180, 110}));
                                ui::AddHeadline(root, "+1", Spot::Fill(), 90).SetColor(kCoin);
                              }};
    // The plaza's boots multiply here.
    for (const auto& boots : scene_.FindAll<course_modes::SpringReward>(Search::IncludeInactive)) {
      // This loop runs before any tower is built, so it reaches just the boots already in the
      // scene, hidden ones included.
      boots->IsPlusJumpMode = true;
    }
  }

  void AddTower(Object& field, int index) {
    const TowerDesign& design = kTowers[index];
    Object& tower = field.AddChild(design.name);
    const std::vector<Tread> treads = TreadsOf(design);
    if (index > 0) AddGroundPatch(tower, design);
    // This reference holds until another stage is appended. AddTop finds the same stage by index,
    // which relies on the towers being added in order to a route that began empty.
    auto& route = route_->stages.emplace_back();
    // Two metres before the first tread and, for a caged tower, inside the front pane, which
    // stands at x = 6.
    const Vec3 foot{kFirstTread - 2, 0, design.z};
    // Straight to its front from the plaza; a cage is gone by the time its tower is climbed.
    route.push_back({Walk, {}, {kFirstTread - 7, 0, design.z}});
    route.push_back({Walk, {}, foot});

    Object& steps = tower.AddChild("Steps");
    steps.Add<rendering::MeshCombiner>().combineAtRuntime = true;
    Vec3 from = foot;
    for (size_t i = 0; i < treads.size(); ++i) {
      const Tread& tread = treads[i];
      const Color color = design.treads[i % 2];
      kits::AddPlatform(steps, tread.top, Vec2(kTread), color, tread.top.y).AppendTriangles(course_.walkable());
      // Treads climb along x, so the near edge is 2.5 m before the centre. The landing lies 1.2 m
      // in from it: for the first tread, centred at 12.5, the edge is at 10 and the landing at
      // 11.2.
      const Vec3 nearEdge = tread.top - kRight * (kTread / 2);
      const Vec3 landing = nearEdge + kRight * 1.2f;
      route.push_back({Jump, from, landing});
      // The sign shows the points for this one rise, not for the whole height. A rise of 0.6 m
      // gives 10 * (6 - 1) = 50, and Meadow's last, 1.6 m, gives 88.
      kits::AddSignpost(steps, nearEdge + Vec3(0.5f, 0, 2), 90, fmt::format("{} jumps", PointsFor(tread.rise)), kBlue);
      // Both ways, from a little back on the lower floor to a little in on the upper.
      auto& up = tower.Add<NavLink>();
      up.from = from - kRight * 1.0f;
      up.to = landing;
      // The next jump starts 0.6 m before the far edge. From the first tread that is x = 14.4,
      // with the next landing at 16.2, so the jump covers 1.8 m along x.
      from = tread.top + kRight * (kTread / 2 - 0.6f);
      // The last tread gets no walk to its far edge; AddTop ends the stage with a walk to the
      // trophy instead.
      if (i + 1 < treads.size()) route.push_back({Walk, landing, from});
    }
    // Appended in tower order, so that tops_[i] is the top of kTowers[i], as AddBots expects.
    tops_.emplace_back(AddTop(tower, index, treads.back().top));
    // With twelve treads this picks index 6, the seventh, about 21 m up and so well above the
    // cage's roof.
    if (index == 2) AddBootsHalfway(tower, treads[treads.size() / 2].top);
    if (index > 0) AddCage(tower, index);
  }

  /// Snow, or a starry night, under a tower, so that its ground too says where it leads.
  static void AddGroundPatch(Object& tower, const TowerDesign& design) {
    // The patch reaches 8 m beyond the steps at both ends. Snow's steps run from x = 10 to 60 and
    // its patch is 66 m long, from 2 to 68.
    const float length = kTread * static_cast<float>(design.steps) + 16;
    const Vec3 center{kFirstTread + length / 2 - 8, 0.02f, design.z};
    // The sign of z chooses the theme, so moving a tower across z = 0 changes its ground as well.
    const bool snow = design.z > 0;
    Model patch;
    patch.Box({length, 0.04f, 16}, {.at = center, .color = snow ? kWhite : Color::Hex(0x2E2F7A)}, 0.01f);
    RandomStream random(snow ? 2 : 3);
    for (int i = 0; i < 40; ++i) {
      const Vec3 at = center + Vec3(random.Range(-length / 2, length / 2), 0, random.Range(-7.5f, 7.5f));
      // Keeps the strip under the steps clear: they reach 2.5 m to each side, and another metre is
      // left free. Skipped items are not replaced, so fewer than 40 may appear.
      if (std::abs(at.z - design.z) < 3.5f) continue;
      if (snow) {
        patch.Sphere(random.Range(0.3f, 0.7f), {.at = at, .color = Color::Hex(0xEAF6FF), .scale = {1.4f, 0.6f, 1}});
      } else {
        patch.Sphere(random.Range(0.1f, 0.22f), {.at = at + kUp * 0.05f, .color = Color::Hex(0xFFF6C8)});
      }
    }
    // The stars need the glowing material, which applies to the whole patch, while snow passes
    // null.
    Show(tower.AddChild("Ground"), patch, snow ? nullptr : Ref<Material>(materials::Glowing())).castsShadow = false;
  }

  Object& AddTop(Object& tower, int index, Vec3 top) {
    Object& prize = kits::AddTrophy(tower, top);
    auto& offer = prize.Add<course::OnOffUIPanel>();
    // The panel is built under the HUD, and the trophy keeps a reference to its root.
    offer.uipanel = AddTopPanel(index);
    offer.Autoclose = true;
    prize.Add<course_modes::PlusToJumpBotTrigger>();
    // Any top counts as having played the mode through, for the menu's progress.
    prize.Add<course_modes::TriggerSave>().key = scene_.name() + "_Completed";
    route_->stages[index].push_back({Walk, top - kRight * 1.9f, top});
    return prize;
  }

  /// The tower is finished only through the ad: it pays and opens the next tower. The cross leaves it for later.
  Ref<Object> AddTopPanel(int index) {
    const TowerDesign& design = kTowers[index];
    shell::MoneyManager& wallet = *player_.MoneyManager;
    const ui::Panel panel = ui::AddPanel(course_.hud(), fmt::format("Tower {} climbed!", index + 1), {800, 600},
                                         {.band = kGo, .dims = false});
    ui::AddIcon(panel.body, "🏆", Spot::At(anchor::kTop, {-230, -10}, {150, 150}));
    ui::AddHeadline(panel.body, index < 2 ? "Open the next\ntower!" : "Climb it again\nfrom zero!",
                    Spot::At(anchor::kTop, {80, -12}, {480, 150}), 52);
    ui::AddText(panel.body, "Watch a video for your prize!", Spot::At(anchor::kTop, {0, -180}, {700, 50}), 40);
    // The coins are just the label here. The wallet is handed a reward number, the first tower's
    // plus the index, so the three tower rewards must stay consecutive and in tower order.
    ui::AddButton(panel.body, fmt::format("+{} 🪙", design.coins), Spot::At(anchor::kBottom, {0, 10}, {620, 130}),
                  ui::Role::Ad)
        .Bind(wallet, &shell::MoneyManager::ShowReward, shell::reward::kFirstTowerTop + index);
    return panel.root;
  }

  void AddBootsHalfway(Object& tower, Vec3 tread) {
    auto& boots = kits::AddFreeBootsPad(tower, tread + Vec3(0, 0, 1.4f), player_);
    // The wallet must already hold the plaza's boots pad. The halfway pad borrows its timer
    // display, so both pads show their time in the same place.
    const Ref<course_modes::BoosterPad> plaza = player_.MoneyManager->springReward;
    boots.TimerUI = plaza->TimerUI;
    boots.timerText = plaza->timerText;
    boots.object().Add<RentOnEntry>().pad = boots;
  }

  /// Glass on a frame, roofed: higher than any jump that the tower before can give, so the steps above come out of
  /// its roof and cannot be reached either.
  void AddCage(Object& tower, int index) {
    constexpr float kHeight = 12, kPane = 0.3f;
    const TowerDesign& design = kTowers[index];
    // The cage starts 4 m before the steps and ends 2 m after them. For Snow it is 56 m long, from
    // x = 6 to 62, round steps that run from 10 to 60.
    const float length = kTread * static_cast<float>(design.steps) + 6;
    const Vec3 size{length, kHeight, kTread + 3};
    Object& cage = tower.AddChild("Cage", {kFirstTread + length / 2 - 4, kHeight / 2, design.z});
    Model glass, frame;
    std::vector<Ref<Collider>> colliders;
    // Makes the solid box and the drawn glass from the same extent and position, so that they
    // cannot drift apart. The panes add nothing to the walkable triangles, so the navigation mesh
    // is baked without them.
    const auto pane = [&](Vec3 extent, Vec3 at) {
      colliders.emplace_back(kits::AddSolidBox(cage, extent, at));
      glass.Box(extent, {.at = at, .color = Color::Hex(0xBFE9FF)}, 0.05f);
    };
    for (const float side : {-1.0f, 1.0f}) {
      pane({size.x, size.y, kPane}, {0, 0, side * size.z / 2});
      pane({kPane, size.y, size.z}, {side * size.x / 2, 0, 0});
    }
    pane({size.x, kPane, size.z}, {0, size.y / 2, 0});
    // The spacing is the length divided by a whole number of bays near 4 m: 56 / 14 = 4 for Snow
    // and 66 / 17, about 3.88, for Space. The extra 0.01 keeps the last corner post when the
    // summed steps overshoot slightly.
    for (float x = -size.x / 2; x <= size.x / 2 + 0.01f; x += size.x / std::round(size.x / 4)) {
      for (const float z : {-size.z / 2, size.z / 2}) {
        frame.Rod({x, -size.y / 2, z}, {x, size.y / 2, z}, 0.14f, kPanel);
      }
    }
    for (const float z : {-size.z / 2, size.z / 2}) {
      frame.Rod({-size.x / 2, size.y / 2, z}, {size.x / 2, size.y / 2, z}, 0.2f, kVip);
    }
    Show(cage, glass, Assets::Create<Material>(kWhite.WithAlpha(0.35f))).castsShadow = false;
    AddModel(cage, "Frame", frame);
    (index == 1 ? manager_->tower2BlockingColliders : manager_->tower3BlockingColliders) = colliders;
  }

  void AddBots() {
    // The mesh covers what has been added to the walkable triangles so far, so any new floor for
    // the bots must be built before this line.
    Navigation::Bake(course_.walkable(), {.margin = 0.4f});
    Object& group = scene_.Add("TowerBots");
    auto& manager = group.Add<course::BotManagerInPoints>();
    auto& list = group.Add<course::BotListManager>();
    Object& start = course_.root().AddChild("BotsStart", kBotsStart);
    for (int i = 0; i < 4; ++i) {
      course::BotConntrollerMovingToPoints& bot = kits::AddBot(group, i, player_.object(), start, 2);
      bot.useCheckpoints = false;
      bot.botListManager = list;
      // A separate marker per bot, starting at the first tower's trophy. Moving one bot's target
      // therefore moves neither the trophy nor another bot's target.
      Object& top = course_.root().AddChild(fmt::format("Bot{}Top", i + 1), tops_[0]->transform().position());
      // The bases are staggered across the field, from (4, -6) for the first bot to (10, 6) for
      // the fourth in x and z.
      Object& base = course_.root().AddChild(fmt::format("Bot{}Base", i + 1), {4 + 2.0f * i, 0, -6 + 4.0f * i});
      bot.Points = {top, base};
      auto& climber = bot.object().Add<course_modes::PlusToJumpBotExtension>();
      climber.manager = manager_;
      climber.tower1Target = tops_[0];
      climber.tower2Target = tops_[1];
      climber.tower3Target = tops_[2];
      climber.startPosition = start;
      climber.pointsToUpdate = 1;
      manager.Bots.emplace_back(bot.object());
      list.bots.emplace_back(bot);
    }
  }

  Scene& scene_;
  CourseKit& course_;
  course::PlayerCheck& player_;
  Ref<PlusToJumpManager> manager_;
  // Members are initialised in the order they are declared, so this must stay below course_, which
  // it reads. The course's root must already carry its route.
  Ref<kits::CourseRoute> route_ = course_.root().Get<kits::CourseRoute>();
  std::vector<Ref<Object>> tops_;
};

/// The sky turns to night and stars as the player climbs into space; only what is drawn changes.
class SkyByHeight : public Component {
 public:
  static constexpr Sky kDay{.top = Color::Hex(0x2F7DE0), .horizon = Color::Hex(0xD8F2FF)};
  static constexpr Sky kSpace{.top = Color::Hex(0x140F3A), .horizon = Color::Hex(0x7A6FD0), .stars = 1};
  static constexpr float kSpaceFrom = 14, kSpaceAt = 50;  ///< Metres up.

  Ref<Environment> environment;
  Ref<Object> player;

 private:
  void OnFrame() override {
    // Zero up to 14 m and one from 50 m: a player at 23 m, Snow's top, gets (23 - 14) / 36 = 0.25,
    // while Space's top is well past the end of the change.
    const float t = Clamp01((player->transform().position().y - kSpaceFrom) / (kSpaceAt - kSpaceFrom));
    // The sky is redrawn only when it changes.
    if (std::exchange(shown_, t) == t) return;
    Sky& sky = environment->sky;
    sky.top = Lerp(kDay.top, kSpace.top, t);
    sky.horizon = Lerp(kDay.horizon, kSpace.horizon, t);
    // Clouds fade out at the rate the stars come in. Both follow t directly rather than the two
    // constants above.
    sky.clouds = kWhite.WithAlpha(1 - t);
    sky.stars = t;
  }

  // Lies outside the 0 to 1 that t can take, so the first frame always sets the sky.
  float shown_ = -1;
};

void AddSky(Scene& scene, course::PlayerCheck& player) {
  Object& object = scene.Add("Sky");
  auto& environment = object.Add<Environment>();
  environment.sky = SkyByHeight::kDay;
  environment.fog = {.start = 60, .end = 420};
  // Both references must be set before the first frame, as OnFrame uses them unchecked.
  auto& turning = object.Add<SkyByHeight>();
  turning.environment = environment;
  turning.player = player.object();
}

/// Green hills behind the meadow, white peaks behind the snow, planets above the space tower.
void AddHorizon(Scene& scene) {
  // The fixed seed repeats the same draws on each build, and one stream serves the whole function,
  // so an extra draw anywhere shifts all the scenery placed after it.
  RandomStream random(10);
  Model land;
  for (int i = 0; i < 14; ++i) {
    const float yaw = 360.0f * static_cast<float>(i) / 14;
    const Vec3 at = Euler(0, yaw, 0) * kForward * random.Range(170, 230) + Vec3(40, 0, 0);
    // The hills ring the point x = 40 at 170 m or more, so this test picks the seven of the
    // fourteen on the snow tower's side.
    const bool snowy = at.z > 30;
    const float height = random.Range(30, 60) * (snowy ? 1.5f : 1);
    // Lowered by 2 m so that the foot of the hill is buried and no gap shows beneath it.
    land.Cone(height * 0.9f, height, {.at = at + kUp * (height / 2 - 2), .color = snowy ? kStone : kLeaf, .sides = 8},
              height * 0.08f);
    // The cap covers the upper part of the cone and is slightly wider than it, so the snow hides
    // the stone. On a 60 m peak it starts at 36 m with a radius of 21.6, where the stone is 19.8.
    if (snowy)
      land.Cone(height * 0.36f, height * 0.4f, {.at = at + kUp * (height * 0.8f), .color = kWhite, .sides = 8});
  }
  Object& horizon = scene.Add("Horizon");
  Show(horizon.AddChild("Land"), land).castsShadow = false;

  // Kept apart from the land because planets and stars share the glowing material.
  Model space;
  const Vec3 planet{160, 95, -70};
  space.Sphere(14, {.at = planet, .color = Color::Hex(0xFF9F6B)})
      .Ring(22, 1.2f, {.at = planet, .color = Color::Hex(0xFFE29A), .turn = {70, 0, 20}})
      .Sphere(6, {.at = {130, 70, -10}, .color = Color::Hex(0x9B5DE5)})
      .Sphere(3.5f, {.at = {180, 58, -110}, .color = Color::Hex(0x6FE3C8)});
  for (int i = 0; i < 60; ++i) {
    const Vec3 at{random.Range(110, 200), random.Range(30, 120), random.Range(-140, 20)};
    space.Sphere(random.Range(0.25f, 0.6f), {.at = at, .color = Color::Hex(0xFFF6C8)});
  }
  Show(horizon.AddChild("Space"), space, materials::Glowing()).castsShadow = false;

  Model meadow;
  for (int i = 0; i < 26; ++i) {
    const Vec3 at{random.Range(4, 96), 0, random.Range(-12, 20)};
    // Leaves the first tower's steps and the approach to them free of flowers. Both coordinates
    // are drawn before the test, so a skipped flower does not shift the later ones.
    if (std::abs(at.z) < 5) continue;
    meadow.Add(props::Flower(props::Festive(i)), {.at = at, .scale = Vec3(1.4f)});
  }
  for (int i = 0; i < 8; ++i) {
    // Alternates between the two long edges of the field, beyond the ground patches, which end 48
    // m out.
    meadow.Add(props::Tree(), {.at = {random.Range(0, 95), 0, random.Range(55, 62) * (i % 2 ? 1 : -1)}});
  }
  for (int i = 0; i < 10; ++i) {
    const Vec3 at{random.Range(8, 90), 0, random.Range(48, 60)};
    meadow.Cone(1.6f, 4, {.at = at + kUp * 2.0f, .color = Color::Hex(0x3C8F5A), .sides = 7})
        .Cone(0.8f, 1.4f, {.at = at + kUp * 3.6f, .color = kWhite, .sides = 7});
  }
  // Down the lanes between the towers, past their tops.
  for (int i = 0; i < 8; ++i) {
    const float side = i % 2 ? 1.0f : -1.0f;
    // The colour changes every two trees and the side every tree, so both colours appear on both
    // sides.
    meadow.Add(props::Tree(i % 4 < 2 ? kLeaf : Color::Hex(0x9ED36A)),
               {.at = {random.Range(72, 96), 0, side * random.Range(16, 24)}, .scale = Vec3(random.Range(1, 1.5f))});
  }
  meadow.Add(props::HotAirBalloon(props::Festive(1)), {.at = {95, 26, 18}})
      .Add(props::HotAirBalloon(props::Festive(4)), {.at = {120, 34, -22}});
  Show(horizon.AddChild("Dressing"), meadow).castsShadow = false;
}

}  // namespace

void BuildJumpTowers(Scene& scene) {
  CourseKit course(scene, {.goal = "Jump on the spot: every jump goes higher!",
                           .colors = {kGrass},
                           .plaza = Color::Hex(0xCDEFB0),
                           .boostedSpeed = 12,
                           .rides = false});
  // The builder is a temporary, gone after this statement, so nothing it leaves in the scene may
  // point back to it.
  JumpTowers(scene, course).Build();
  // Lies 3 cm below the field's solid top and the ground patches, so the patches are drawn clear
  // of it.
  AddExpanse(scene, "Meadow", {40, -0.03f, 0}, materials::Patterned(), Color::Hex(0x8EDB63));
  AddSky(scene, course.player());
  AddHorizon(scene);
  course.DressPlaza();
}

}  // namespace tumble::scenes
