/*
 * Builds the whole Toy Trials scene: wallet, player, game manager, five play areas, bonus podium
 * and on-screen panels. `BuildToyTrials` makes the shared objects first, then hands them to a
 * `Run`, whose methods each add one area and wire its pads, zones and sounds to the manager, the
 * player check and the wallet. Each area also records its arrival point and the steps of a route
 * through it. Areas are known by the order in which they are added, so the calls must keep the
 * order lobby, waiting room, doll field, bridge, climb.
 */
#include "content/scenes/toy_trials/toy_trials.h"

#include "content/art/props.h"
#include "content/art/scenery.h"
#include "content/art/sounds.h"
#include "content/kits/bot_kit.h"
#include "content/kits/course/course_props.h"
#include "content/kits/course/route.h"
#include "content/kits/course/solids.h"
#include "content/kits/player_kit.h"
#include "content/kits/screen_order.h"
#include "content/kits/sound_kit.h"
#include "content/kits/wallet_kit.h"
#include "course/glass_bridge.h"
#include "course_modes/lobby/lobby_pads.h"
#include "course_modes/lobby/timed_levels.h"
#include "course_modes/lobby/watching_doll.h"
#include "course_modes/moving_props.h"
#include "course_modes/shop_zones.h"
#include "platform/effects/particle_emitter.h"
#include "platform/effects/ribbons.h"
#include "platform/navigation/navigation.h"
#include "shell/menu/scene_loader.h"

#include "content/scenes/toy_trials/hud.h"
#include "content/scenes/toy_trials/playroom.h"

namespace tumble::scenes {
namespace {

using namespace art;
using namespace art::palette;
using namespace toy_trials;
using course_modes::GameManager;
using course_modes::playerCheck;
using kits::RouteStep;
using enum RouteStep::Move;

// Used twice: a finish zone pays this amount, and `AddBonusBanner` is given the same constant, so
// the banner and the payment stay in step.
constexpr int kFinishPay = 250;
constexpr int kGift = 100;

// The areas lie far apart, so that the fog hides each from the others.
constexpr Vec3 kLobby{0, kFloor, 0};
constexpr Vec3 kWaitingRoom{0, kFloor, 500};
constexpr Vec3 kField{500, kFloor, 0};
constexpr Vec3 kBridge{-500, kFloor, 0};
constexpr Vec3 kClimb{0, kFloor, -500};

constexpr Vec2 kFieldSize{30, 180};
constexpr float kFieldEnd = kFieldSize.y / 2;
constexpr float kFinishDepth = 10;  ///< The field's far end, outside the level.

constexpr float kTile = 3;
constexpr float kRowPitch = 5.5f;
constexpr float kTileSide = 2.25f;
constexpr float kFirstRow = 4;
// `kRealTiles` must hold at least one row, since `size() - 1` is unsigned and would wrap round for
// an empty list. With rows 5.5 m apart and tiles 3 m deep, the gap to jump between rows is 2.5 m.
constexpr float kLastRow = kFirstRow + kRowPitch * (kRealTiles.size() - 1);
// Half a tile plus 2.5 m past the last row's middle, so the final jump spans the same 2.5 m gap as
// those between rows. The first one matches too: the start platform ends at z = 0 and the first
// row begins at 4 - 1.5 = 2.5.
constexpr float kBridgeFinish = kLastRow + kTile / 2 + 2.5f;  ///< The near edge of its far platform.

// Steps are counted from 1. The last stands 16 * 1.5 = 24 m above the floor, and the finish floor
// lies at that same height, one more turn round the pole.
constexpr int kSteps = 16;
constexpr float kStepRise = 1.5f;
constexpr float kStepTurn = 34;   ///< Degrees round the pole from one step to the next.
constexpr float kStepRadius = 9;  ///< Metres from the pole.
constexpr float kStepSize = 3.2f;
constexpr float kTakeOff = 0.8f;  ///< Metres short of a floor's middle, towards the next one, where a jump begins.

// Gathers what the area builders share. It is filled by position in `BuildToyTrials`, so the order
// of the fields matters. It lives only while the scene is built, so a callback that runs later
// must capture the scene objects themselves and never `this`.
struct Run {
  GameManager& manager;
  kits::CourseRoute& route;
  Object& levels;   ///< The areas, of which only the current one is shown.
  Object& scenery;  ///< What is always shown.
  kits::LobbyPlayerRig& player;
  playerCheck& check;
  Hud hud;
  // Null until `AddBridge` ends; `ForgetTheBridgeOnTheWayIn` dereferences it without a check.
  Ref<course::CheckInUpdate> bridgeWatch = nullptr;

  // Adds to both lists at once, so that one index finds an area and its arrival point. Call it
  // exactly once per area: a second call, or a missed one, would shift the index of every later
  // area away from the number passed to `Go`.
  void AddTeleportPoint(Object& area, Vec3 local) {
    manager.teleportPoints.emplace_back(area.AddChild("Arrival", local));
    manager.levels.emplace_back(area);
  }
  // Appends one leg to an area's stage, in world coordinates. The list of stages only grows, so
  // legs for a later area may come first and leave empty stages before it. Legs are kept in call
  // order, and each should start where the one before ended.
  void Go(int area, RouteStep::Move move, Vec3 from, Vec3 to) {
    route.stages.resize(std::max(route.stages.size(), static_cast<size_t>(area + 1)));
    route.stages[area].push_back({move, from, to, nullptr});
  }

  /// The finish of a level: its floor is outside the level, since the player stands on it after the bonus.
  void AddFinish(Object& level, Vec3 worldTop, Vec2 size, Color colour) {
    // Under `scenery` and not under `level`, so hiding the level leaves this floor in place.
    Object& floor = scenery.AddChild("FinishFloor", worldTop);
    kits::AddPlatform(floor, {}, size, colour, 1.2f);
    Model flags;
    for (int i = 0; i < 8; ++i) {
      // Centres eight squares across the width: on a 30 m floor each is 3.75 m wide, with middles
      // from -13.125 to 13.125.
      const float x = (static_cast<float>(i) - 3.5f) * size.x / 8;
      flags.Box({size.x / 8, 0.06f, 1.2f}, {.at = {x, 0.04f, -size.y / 2 + 0.8f}, .color = i % 2 ? kInk : kPanel},
                0.02f);
    }
    AddModel(floor, "FinishLine", flags).Get<MeshRenderer>()->castsShadow = false;

    // The zone is a child of the level, so the world position is turned into a local one by
    // subtraction. That holds only if the level is neither turned nor scaled and already stands in
    // its final place; the doll field moves its area before it calls this.
    Object& zone = kits::AddZone(level, "Finish", worldTop - level.transform().position(), {size.x, 2.5f, size.y - 3});
    zone.Add<course_modes::RewardWinLevel>()._gameManager = manager;
    auto& pay = zone.Add<course::PlayerEntryOnce>();
    pay.entered.Subscribe(hud.wallet, [&wallet = hud.wallet] { wallet.AddCurrency(kFinishPay); });
    Object& arch = AddModel(zone, "Arch", props::Flag(kGo), {size.x / 2 - 0.5f, 0, -size.y / 2 + 1.5f});
    arch.transform().SetLocalScale(Vec3(1.4f));
    AddModel(zone, "Arch2", props::Flag(kGo), {-size.x / 2 + 0.5f, 0, -size.y / 2 + 1.5f})
        .transform()
        .SetLocalScale(Vec3(1.4f));
    Rect& sign = ui::AddSign(zone, "Sign", {0, 4.2f, -size.y / 2 + 1.5f}, {700, 150});
    ui::AddHeadline(sign, "🏁 FINISH", Spot::Fill(), 90);
  }

  void AddLobby() {
    Object& area = AddArea(levels, "Lobby", kLobby, {30, 30}, kLilac, 0);
    AddSurroundings(area, kLobby, {30, 30}, 0);
    AddTeleportPoint(area, {0, 0.05f, -9});

    Object& start = AddPad(area, "StartPad", {0, 0, 4}, {6, 6}, kGo, "▶", "START");
    auto& entry = start.Add<course::PlayerEntry>();
    entry.entered.Subscribe(manager, &GameManager::ActivateTimer);
    // The pad switches itself off when entered, so it can't start the timer again until something
    // turns it back on. The manager gets a reference to it just below.
    entry.entered.Subscribe(start, [&start] { start.SetActive(false); });
    manager.BoxColliderActivator = start;
    Go(0, Walk, {0, kFloor, -9}, kLobby + Vec3(0, 0, 4));

    // A gift on the left and a trail on the right, both on the way to nowhere in particular.
    Object& gift = AddPad(area, "Gift", {-9, 0, 9}, {4, 4}, kCoin, "🎁", "Gift");
    AddModel(gift, "Box",
             Model()
                 .Box({1.6f, 1.4f, 1.6f}, {.at = kUp * 1.0f, .color = kPink}, 0.15f)
                 .Box({1.8f, 0.35f, 1.8f}, {.at = kUp * 1.8f, .color = kPink}, 0.1f)
                 .Box({0.35f, 1.9f, 1.85f}, {.at = kUp * 1.1f, .color = kCoin}, 0.05f)
                 .Box({1.85f, 1.9f, 0.35f}, {.at = kUp * 1.1f, .color = kCoin}, 0.05f));
    // The headline and the payment further down both take `kGift`, so the sum shown is the sum
    // given.
    const ui::Panel thanks = ui::AddPanel(hud.screen, "A gift for you!", {640, 480}, {.band = kGo, .dims = false});
    ui::AddHeadline(thanks.body, fmt::format("+{} 🪙", kGift), Spot::At(anchor::kTop, {0, -20}, {500, 130}), 96);
    ui::AddButton(thanks.body, "Thanks!", Spot::At(anchor::kBottom, {0, 6}, ui::kButtonSize))
        .Bind(thanks.root, &Object::SetActive, false);
    auto& shop = gift.Add<course_modes::RealShopActivate>();
    shop.Shop = thanks.root;
    shop.autoclose = true;
    shop.isGiverMoney = true;
    shop.moneyToGet = kGift;
    shop.moneyManager = hud.wallet;

    Object& trailPad = AddPad(area, "TrailPad", {9, 0, 9}, {4, 4}, kVip, "✨", "Trail");
    // Hangs from the player's mesh root, so the ribbon follows the visible figure. It starts
    // switched off and is handed to the trail pad below.
    Object& trail = player.controller.MeshRoot->AddChild("Trail", kUp * 0.9f);
    trail.SetActive(false);
    auto& ribbon = trail.Add<RibbonTrail>();
    ribbon.colors = {kPink, kCoin, kWater, kWater.WithAlpha(0)};
    ribbon.startWidth = 0.7f;
    ribbon.endWidth = 0.1f;
    auto& speed = trail.Add<course_modes::EnableTrail>();
    speed.controller = player.controller;
    speed.Speed = 6;
    // `uipanel` takes the trail object here, not a panel of the screen.
    trailPad.Add<course::OnOffUIPanel>().uipanel = trail;
    kits::AddSignpost(area, {-4, 0, -6}, 0, "Ready? Step on START!", kBlue);
  }

  void AddWaitingRoom() {
    Object& area = AddArea(levels, "WaitingRoom", kWaitingRoom, {20, 20}, kButter, 3);
    // Every area but the lobby starts hidden, which leaves the lobby as the one in view when the
    // scene opens.
    area.SetActive(false);
    AddSurroundings(area, kWaitingRoom, {20, 20}, 3);
    // Forward of the middle, so that the walls behind leave the camera room.
    AddTeleportPoint(area, {0, 0.05f, -1.5f});

    Object& hurry = AddPad(area, "Hurry", {0, 0, 6.5f}, {4, 4}, kGo, "⏩", "Hurry!");
    auto& faster = hurry.Add<course_modes::MakeFastTimerReward>();
    faster._gameManager = manager;
    faster.NewValueTimer = 3;
    Object& speedPad = AddPad(area, "SpeedPad", {-5.5f, 0, 2.5f}, {3.5f, 3.5f}, kBlue, "⚡", "Speed");
    speedPad.Add<course_modes::SpeedReward>().new_speed_after_reward = 9;
    Object& jumpPad = AddPad(area, "JumpPad", {5.5f, 0, 2.5f}, {3.5f, 3.5f}, kPink, "⬆", "Jump");
    jumpPad.Add<course_modes::JumpReward>().new_jump_after_reward = 15;
    kits::AddSignpost(area, {-7, 0, -6}, 0, "Next level soon!", kTeal);

    // Starts at the arrival point and passes the speed pad, then the jump pad, and only then the
    // hurry pad. Taken last, the pad that shortens the wait can't cut off the way to the other
    // two.
    const Vec3 from = kWaitingRoom + Vec3(0, 0, -1.5f);
    Go(1, Walk, from, kWaitingRoom + Vec3(-5.5f, 0, 2.5f));
    Go(1, Walk, kWaitingRoom + Vec3(-5.5f, 0, 2.5f), kWaitingRoom + Vec3(5.5f, 0, 2.5f));
    Go(1, Walk, kWaitingRoom + Vec3(5.5f, 0, 2.5f), kWaitingRoom + Vec3(0, 0, 6.5f));
  }

  Model Doll() const {
    Model body;
    body.Cone(3.2f, 7, {.at = kUp * 3.5f, .color = kPink, .sides = 20}, 1.2f)
        .Cylinder(3.3f, 0.6f, {.at = kUp * 0.5f, .color = kPanel, .sides = 20})
        .Sphere(1.3f, {.at = kUp * 7.3f, .color = kPink, .scale = {1.1f, 0.8f, 1}});
    // Mirrors an arm and a foot: for -1 the arm sits at x = -2 and tilts by -25 degrees, for 1 at
    // x = 2 and by 25.
    for (const float side : {-1.0f, 1.0f}) {
      body.Capsule(0.45f, 3.6f, {.at = {side * 2, 5.6f, 0.2f}, .color = kSkin, .turn = {0, 0, side * 25}})
          .Sphere(0.7f, {.at = {side * 1, 0.4f, 1.8f}, .color = kRugRed, .scale = {1, 0.6f, 1.4f}});
    }
    return body;
  }

  // Kept apart from `Doll` so that the head can turn while the body stands still. Its origin is at
  // the neck, the point it turns about.
  Model DollHead() const {
    Model head;
    head.Sphere(2.2f, {.at = kUp * 1.6f, .color = kSkin, .sides = 24})
        .Dome(2.35f, {.at = {0, 1.8f, -0.2f}, .color = kHair, .turn = {-35, 0, 0}, .sides = 24}, 120);
    for (const float side : {-1.0f, 1.0f}) {
      head.Sphere(0.95f, {.at = {side * 2.3f, 2.3f, -0.4f}, .color = kHair})
          .Sphere(0.4f, {.at = {side * 2.1f, 2.9f, -0.2f}, .color = kRugRed})
          .Sphere(0.32f, {.at = {side * 0.75f, 1.85f, 2.02f}, .color = kInk, .scale = {1, 1.3f, 0.5f}})
          .Sphere(0.35f, {.at = {side * 1.25f, 1.1f, 1.85f}, .color = Lighter(kPink, 0.3f), .scale = {1, 0.7f, 0.4f}});
    }
    head.Box({0.8f, 0.18f, 0.2f}, {.at = {0, 0.85f, 2.05f}, .color = kRugRed}, 0.08f);
    return head;
  }

  void AddDollField() {
    // This floor is 170 m long, not 180, because the last 10 m belong to the finish floor. The
    // area's own fence is left out, as it would follow the shorter floor and cut off the finish.
    Object& area = AddArea(levels, "DollField", kField, kFieldSize - Vec2(0, kFinishDepth), kGrass, 1, false);
    // Moves the floor back by 5 m, so that it covers z = -90 to 80 and meets the finish floor,
    // which covers 80 to 90. This has to come before `AddFinish`, which reads the area's position.
    area.transform().SetPosition(kField + Vec3(0, 0, -kFinishDepth / 2));
    area.SetActive(false);
    AddSurroundings(area, kField, kFieldSize + Vec2(0, 24), 1);
    // Undoes the 5 m shift, so that everything below this object is placed from the middle of the
    // full 180 m field. The arrival point hangs from the area itself and needs the 5 m added by
    // hand: -90 + 5 + 4 gives -86 on the field.
    Object& fenced = area.AddChild("Walls", {0, 0, kFinishDepth / 2});
    AddFence(fenced, kFieldSize, 1);
    AddTeleportPoint(area, {0, 0.05f, -kFieldEnd + kFinishDepth / 2 + 4});
    AddFinish(area, kField + Vec3(0, 0, kFieldEnd - kFinishDepth / 2), {kFieldSize.x, kFinishDepth}, kGo);
    Go(2, Walk, kField + Vec3(0, 0, -kFieldEnd + 4), kField + Vec3(0, 0, kFieldEnd - kFinishDepth / 2));

    // Lanes painted along the field, so that the way ahead can be felt.
    Model lanes;
    for (int lane = -2; lane <= 2; ++lane) {
      for (int dash = 0; dash < 16; ++dash) {
        // The dashes' middles run from -82 to 75.5. Each is 5 m long, so the last ends at 78,
        // short of the finish floor at 80.
        const float z = -kFieldEnd + 8 + 10.5f * static_cast<float>(dash);
        lanes.Box({0.5f, 0.04f, 5}, {.at = {5.5f * static_cast<float>(lane), 0.1f, z}, .color = kPanel}, 0.02f);
      }
    }
    AddModel(fenced, "Lanes", lanes).Get<MeshRenderer>()->castsShadow = false;

    // The doll on its toy box beyond the far wall, looking down the field.
    Object& stand = fenced.AddChild("Doll", {0, 0, kFieldEnd + 9});
    // Doll and head are modelled with the face towards +z; the half turn points them back down the
    // field at the arriving player.
    stand.transform().SetLocalRotation(Euler(0, 180, 0));
    stand.transform().SetLocalScale(Vec3(1.25f));
    Show(stand, Doll().Add(Model().Box({9, 3, 7}, {.at = kUp * -1.0f, .color = kTeal}, 0.5f)), materials::Patterned());
    // Face and eyes both hang from this object, so turning it moves them together. The eyes are an
    // object of their own, with a glowing material, so that the doll can handle them apart from
    // the face.
    Object& head = stand.AddChild("Head", kUp * 8.1f);
    Object& face = AddModel(head, "Face", DollHead());
    face.Get<MeshRenderer>()->castsShadow = false;
    Model glow;
    for (const float side : {-1.0f, 1.0f}) {
      glow.Sphere(0.42f, {.at = {side * 0.75f, 1.85f, 2.05f}, .color = kHazard, .scale = {1, 1.2f, 0.5f}});
    }
    Object& eyes = AddModel(head, "Eyes", glow, {}, materials::Glowing());
    auto& doll = stand.Add<course_modes::WatchingDoll>();
    doll.player = check;
    doll.head = head;
    doll.eyes = eyes;
    doll.tune = stand.Add<AudioSource>();
    doll.tune->clip = DollTune();
    doll.tune->loops = true;
    // On a child object, so that the looping tune and the turning sound each have their own
    // source, with its own clip and loop setting.
    doll.turnSound = stand.AddChild("Turn").Add<AudioSource>();
    doll.turnSound->clip = DollTurn();
    AddDollDisplay(doll, check, hud.screen);

    // Bots that roam the field, and stop, or are caught, when the doll looks.
    std::vector<Vec3> walkable;
    // The area is already hidden, so the search has to include inactive objects. The finish floor
    // hangs under `scenery`, outside this search, and so adds nothing to the ground the bots walk
    // on.
    area.GetBelow<BoxCollider>(Search::IncludeInactive)->AppendTriangles(walkable);
    Object& group = fenced.AddChild("Bots");
    auto& bots = group.Add<course::BotManagerInPoints>();
    auto& list = group.Add<course::BotListManager>();
    std::vector<Ref<Object>> points;
    for (int i = 0; i < 8; ++i) {
      // Eight points in a zigzag between x = -8 and 8, from z = -80 to 67, which keeps them short
      // of the finish floor at 80.
      const float z = -kFieldEnd + 10 + 21 * static_cast<float>(i);
      points.emplace_back(group.AddChild(fmt::format("Point{}", i), {i % 2 ? 8.0f : -8.0f, 0, z}));
    }
    for (int index = 0; index < 5; ++index) {
      // Five bots share the first three points: bots 0 and 3 start at point 0, 1 and 4 at point 1,
      // and 2 at point 2. `SetPosition` below then uses the point's world position.
      course::BotConntrollerMovingToPoints& bot =
          kits::AddBot(group, index, player.root, points[static_cast<size_t>(index % 3)]);
      bot.Points = points;
      bot.InGame = true;
      bot.IsIdeal = index < 2;
      bot.botListManager = list;
      bot.object().transform().SetPosition(points[static_cast<size_t>(index % 3)]->transform().position());
      bots.Bots.emplace_back(bot.object());
      list.bots.emplace_back(bot);
      // Only the last bot goes on to get a trail; anything meant for every bot must stand above
      // this line.
      if (index != 4) continue;
      Object& sparkle = bot.object().AddChild("Trail", kUp * 0.9f);
      auto& botRibbon = sparkle.Add<RibbonTrail>();
      botRibbon.colors = {kCoin, kGo, kGo.WithAlpha(0)};
      botRibbon.startWidth = 0.6f;
      auto& fast = sparkle.Add<course_modes::EnableTrail>();
      fast.IsABot = true;
      fast.agent = bot.object().Get<NavAgent>();
      fast.Speed = 8;
    }
    doll.bots = bots;
    // The triangles are moved away here, so `walkable` must not be read afterwards.
    Navigation::Bake(std::move(walkable), {.margin = 0.4f});
  }

  void AddBridge() {
    // A plain object in place of `AddArea`, because the bridge must have no floor: a player who
    // misses a tile has to fall.
    Object& area = levels.AddChild("Bridge", kBridge);
    area.SetActive(false);
    AddSurroundings(area, kBridge + Vec3(0, 0, 30), {14, 70}, 2, false);

    // A tower of blocks under each end, and a ball pit between them on the floorboards.
    Model ends;
    const float height = kFloor - kRug;
    for (const float z : {-2.0f, kBridgeFinish + 5}) {
      for (int level = 0; level < 4; ++level) {
        // Four blocks of 5 m, narrowing from 10 m to 6.4 m. The shift of 1.2 m down puts the top
        // block's upper side at y = -1.2, against the underside of the 1.2 m thick platform.
        const float block = 10 - 1.2f * level;
        ends.Box({block, height / 4, block},
                 {.at = {0, -height + height / 4 * (level + 0.5f) - 1.2f, z}, .color = Toy(level + 2)}, 0.8f);
      }
    }
    // A fixed seed gives the same ball pit each time the scene is built.
    RandomStream random(11);
    for (int ball = 0; ball < 220; ++ball) {
      // The braces matter: a braced list is evaluated from left to right, so the draws go to x, y
      // and z in a fixed order. With parentheses the order would be up to the compiler.
      const Vec3 at{random.Range(-14, 14), kRug - kFloor + random.Range(0.4f, 1.6f), random.Range(3, kLastRow + 3)};
      ends.Sphere(0.9f, {.at = at, .color = Toy(ball), .sides = 8});
    }
    Show(area.AddChild("BridgeEnds"), ends, materials::Patterned()).castsShadow = false;

    Object& head = area.AddChild("StartPlatform", {0, 0, -2});
    // The start is a `Platform` like the tiles and always real, so the bridge watch can be given
    // it as a platform to stand on. Its solid box reaches from y = -1.2 to 0, and the trigger box,
    // off to begin with, from 0 to 0.5.
    auto& start = head.Add<course::Platform>();
    start.real = true;
    start.BoxCollider = head.Add<BoxCollider>(Vec3(8, 1.2f, 4), kDown * 0.6f);
    auto& sensor = head.Add<BoxCollider>(Vec3(8, 0.5f, 4), kUp * 0.25f);
    sensor.SetTrigger(true);
    sensor.SetEnabled(false);
    start.BoxColliderRealCheck = sensor;
    start.Renderer = Show(head, PlatformModel(), materials::Patterned());
    AddTeleportPoint(area, {0, 0.05f, -3});

    Object& rows = area.AddChild("Rows");
    // One mesh for every tile, since they differ in behaviour and not in shape.
    const Ref<Mesh> tileMesh =
        Model().Box({kTile, 0.25f, kTile}, {.at = kDown * 0.125f, .color = kPlastic}, 0.08f).ToMesh("ToyGlass");
    float fromX = 0;
    Vec3 from = kBridge + Vec3(0, 0, -0.4f);
    Go(3, Walk, kBridge + Vec3(0, 0, -3), from);
    for (size_t index = 0; index < kRealTiles.size(); ++index) {
      const float z = kFirstRow + kRowPitch * static_cast<float>(index);
      Object& row = rows.AddChild(fmt::format("Row{}", index), {0, 0, z});
      auto& plat = row.Add<course::Plat>();
      for (int slot = 0; slot < 2; ++slot) {
        const float x = slot == 0 ? -kTileSide : kTileSide;
        // Slot 0 is left and slot 1 right, and each row's entry in `kRealTiles` names the slot
        // that holds, so exactly one tile of a pair is real as long as the entry is 0 or 1.
        plat.plits[static_cast<size_t>(slot)] =
            AddTile(row, slot == 0 ? "Left" : "Right", x, kRealTiles[index] == slot, tileMesh, index * 2 + slot);
      }
      const float x = kRealTiles[index] == 0 ? -kTileSide : kTileSide;
      const Vec3 to = kBridge + Vec3(x, 0, z);
      Go(3, Jump, from, to);
      // The take-off point is 1.1 m from the tile's middle, inside its 1.5 m half width. This
      // value, leaning towards the centre line, survives only for the last row. Other rows aim at
      // the next real tile: from x = -2.25 to 2.25 the offset is about (0.70, 0.85).
      from = to + Normalized(Vec3(Clamp(-x * 0.3f, -1, 1), 0, 1)) * 1.1f;
      if (index + 1 < kRealTiles.size()) {
        const float next = kRealTiles[index + 1] == 0 ? -kTileSide : kTileSide;
        from = to + Normalized(Vec3(next - x, 0, kRowPitch)) * 1.1f;
      }
      Go(3, Walk, to, from);
      fromX = x;
    }
    const Vec3 landing = kBridge + Vec3(fromX * 0.3f, 0, kBridgeFinish + 1.5f);
    Go(3, Jump, from, landing);
    AddFinish(area, kBridge + Vec3(0, 0, kBridgeFinish + 5), {10, 10}, kTeal);
    Go(3, Walk, landing, kBridge + Vec3(0, 0, kBridgeFinish + 6));

    // Sits on the player and not in the bridge area, so hiding the bridge doesn't switch it off.
    auto& watch = player.root.Add<course::CheckInUpdate>();
    watch.Startpoint = head;
    watch.kcm = player.motor;
    watch.PlitkiParentGM = rows;
    watch.StartPlatform = head;
    watch.once = true;
    const ui::Panel panel = ui::AddPanel(hud.screen, "Oops! A soft tile", {760, 560}, {.dims = false});
    ui::AddButton(panel.body, "Back on the bridge", Spot::At(anchor::kTop, {0, -8}, {600, 130}))
        .Bind(watch, &course::CheckInUpdate::MoveToActualPlitka);
    ui::AddButton(panel.body, "To the start", Spot::At(anchor::kTop, {0, -154}, {600, 130}), ui::Role::Plain)
        .Bind(watch, &course::CheckInUpdate::Reset);
    // Closing the panel counts as choosing the start, so no way out of it leaves the player
    // without a place to go.
    panel.close.Bind(watch, &course::CheckInUpdate::Reset);
    watch.ui = panel.root;
    bridgeWatch = watch;
  }

  /// Whichever area comes next, the bridge's panel and memory are done with.
  void ForgetTheBridgeOnTheWayIn() const {
    // Takes the component out of the `Ref` first, so that the callbacks capture it and not this
    // short-lived `Run`.
    course::CheckInUpdate& watch = *bridgeWatch;
    // Covers just the areas already in the list, so it must run after the last one is added. The
    // bridge is among them, and so also starts afresh when shown again.
    for (const auto& each : manager.levels) {
      each->Add<course_modes::AreaShown>().shown.Subscribe(watch, [&watch] {
        watch.ui->SetActive(false);
        watch.once = true;
        watch.PlatGM = nullptr;
      });
    }
  }

  static Model PlatformModel() { return kits::PlatformModel({8, 4}, kTeal, 1.2f); }

  // Real and false tiles get the same mesh, glass and rim, and the colour of the bits follows the
  // row and side, so that nothing in the looks gives the answer away. Only `real` differs.
  Ref<Object> AddTile(Object& row, const char* name, float x, bool real, Ref<Mesh> mesh, size_t colour) {
    Object& tile = row.AddChild(name, {x, 0, 0});
    auto& glass = tile.Add<course::Platform>();
    glass.real = real;
    glass.BoxCollider = tile.Add<BoxCollider>(Vec3(kTile, 0.25f, kTile), kDown * 0.125f);
    // Lies on top of the solid box and is 0.1 m smaller on each side, so brushing a tile's edge
    // isn't enough to touch it. It starts switched off.
    glass.BoxColliderRealCheck = tile.Add<BoxCollider>(Vec3(kTile - 0.2f, 0.5f, kTile - 0.2f), kUp * 0.25f);
    glass.BoxColliderRealCheck->SetTrigger(true);
    glass.BoxColliderRealCheck->SetEnabled(false);
    glass.Renderer = tile.Add<MeshRenderer>(mesh, materials::Glass());
    glass.Renderer->castsShadow = false;
    glass.useNavMeshObstacleOnBreak = false;
    auto& bits = kits::AddShatter(tile, kTile, {kPlastic, Toy(static_cast<int>(colour)), kWhite});
    glass.ParticleSystem = bits;
    auto& pop = tile.Add<AudioSource>();
    pop.clip = TilePop();
    pop.positional = true;
    pop.farDistance = 70;
    Object& rim =
        AddModel(tile, "Rim",
                 Model()
                     .Box({kTile, 0.08f, 0.16f}, {.at = {0, 0.02f, kTile / 2 - 0.08f}, .color = kPanel}, 0.02f)
                     .Box({kTile, 0.08f, 0.16f}, {.at = {0, 0.02f, -kTile / 2 + 0.08f}, .color = kPanel}, 0.02f),
                 {}, materials::Glowing());
    rim.Get<MeshRenderer>()->castsShadow = false;
    return tile;
  }

  void AddClimb() {
    Object& area = AddArea(levels, "Climb", kClimb, {30, 30}, kTeal, 4);
    area.SetActive(false);
    AddSurroundings(area, kClimb, {30, 30}, 4);
    AddTeleportPoint(area, {0, 0.05f, -13});

    Model pole;
    for (int ring = 0; ring < 9; ++ring) {
      pole.Cylinder(2.6f - 0.12f * ring, 2.8f, {.at = kUp * (1.4f + 2.9f * ring), .color = Toy(ring), .sides = 20},
                    0.9f);
    }
    pole.Sphere(2, {.at = kUp * 27.4f, .color = kCoin});
    Object& tower = AddModel(area, "Pole", pole, {}, materials::Patterned());
    // A single box from the floor to 27 m stands in for the stacked rings, which have no colliders
    // of their own here.
    kits::AddSolidBox(tower, {4.6f, 27, 4.6f}, kUp * 13.5f);

    Model steps;
    Model vanishing;
    Vec3 from = kClimb + Vec3(0, 0, -13);
    // Runs once more than there are steps; the extra pass places the finish and leaves the loop.
    for (int step = 1; step <= kSteps + 1; ++step) {
      const float yaw = 180 + kStepTurn * static_cast<float>(step - 1);
      // Step 1 has a yaw of 180 degrees and a height of 1.5 m, step 16 a yaw of 690 and 24 m.
      // `std::min` keeps pass 17 at 24 m, level with the last step.
      const Vec3 at =
          Euler(0, yaw, 0) * kForward * kStepRadius + kUp * (kStepRise * static_cast<float>(std::min(step, kSteps)));
      const Vec3 world = kClimb + at;
      if (step <= kSteps) {
        Go(4, Jump, from, world);
        const Vec3 next = kClimb + Euler(0, yaw + kStepTurn, 0) * kForward * kStepRadius;
        // The height is flattened out so that the take-off point stays on the step's top. The leg
        // to this step is recorded first, because `from` still holds the previous step's take-off
        // point until here.
        from = world + Normalized(Flat(next - world)) * kTakeOff;
      }
      if (step == kSteps + 1) {
        // The finish floor's middle is pushed 1.5 m further out, so the jump lands on its inner
        // part and a short walk leads to its middle.
        const Vec3 finish = world + Euler(0, yaw, 0) * kForward * 1.5f;
        AddFinish(area, finish, {7, 7}, kGo);
        Go(4, Jump, from, world);
        Go(4, Walk, world, finish);
        break;
      }
      const bool vanishes = std::ranges::count(kVanishingSteps, step) > 0;
      if (vanishes) {
        // A vanishing step needs its own object and mesh, so that it can go without the others.
        // The lasting steps share one model, added after the loop.
        Object& block = area.AddChild(fmt::format("Step{}", step), at);
        kits::AddSolidBox(block, {kStepSize, 1.2f, kStepSize}, kDown * 0.6f);
        // A trigger resting on the block's top, slightly smaller than the block, so that it's met
        // by standing on the step and not by touching its side.
        kits::AddSolidBox(block, {kStepSize - 0.2f, 0.6f, kStepSize - 0.2f}, kUp * 0.3f).SetTrigger(true);
        block.Add<course_modes::spiral>();
        Show(block,
             Model()
                 .Box({kStepSize, 1.2f, kStepSize}, {.at = kDown * 0.6f, .color = kPink}, 0.4f)
                 .Cylinder(0.9f, 0.1f, {.at = kUp * 0.02f, .color = kPanel, .sides = 12}, 0.02f)
                 .Ring(1.3f, 0.1f, {.at = kUp * 0.03f, .color = kPanel}),
             materials::Patterned());
        continue;
      }
      Object& block = area.AddChild(fmt::format("Step{}", step), at);
      kits::AddSolidBox(block, {kStepSize, 1.2f, kStepSize}, kDown * 0.6f);
      steps.Box({kStepSize, 1.2f, kStepSize}, {.at = at + kDown * 0.6f, .color = Toy(step)}, 0.4f);
      steps.Rod(at + kDown * 0.6f, Flat(at) * 0.25f + Vec3(0, at.y - 0.6f, 0), 0.25f, kWood);
    }
    AddModel(area, "Steps", steps, {}, materials::Patterned());
    kits::AddSignpost(area, {-3, 0, -11}, 0, "Jump up the blocks!", kBlue);
  }

  void AddPodium(Scene& scene) {
    // Stands on the same spot as the lobby, so the two would overlap if shown together. It isn't
    // one of the manager's `levels`, so it has no index and no arrival point.
    Object& bonus = scene.Add("Bonus", kLobby);
    bonus.SetActive(false);
    manager.bonusLevel = bonus;
    Model podium;
    // Each block's middle is at half its height, so all three stand on the floor with tops at 3, 2
    // and 1.2 m.
    podium.Box({5, 3, 5}, {.at = kUp * 1.5f, .color = kCoin}, 0.4f)
        .Box({5, 2, 5}, {.at = {-5.2f, 1, 0}, .color = kStone}, 0.4f)
        .Box({5, 1.2f, 5}, {.at = {5.2f, 0.6f, 0}, .color = kWood}, 0.4f)
        .Cylinder(0.9f, 0.5f, {.at = kUp * 3.3f, .color = kCoin})
        .Cylinder(0.25f, 1.2f, {.at = kUp * 4.1f, .color = kCoin})
        .Cone(1.2f, 1.6f, {.at = kUp * 5.5f, .color = kCoin, .turn = {180, 0, 0}}, 0.7f)
        .Box({2.6f, 0.5f, 0.3f}, {.at = {0, 2, -2.52f}, .color = kPanel}, 0.1f);
    podium.Add(Rug({26, 26}, kPink, kButter));
    for (int i = 0; i < 6; ++i) {
      podium.Add(props::Balloon(Toy(i)), {.at = {-9 + 3.6f * static_cast<float>(i), 0, 7 + (i % 2) * 2.0f}});
    }
    // Floor, toy box and toys are part of the one model here, since `AddArea` isn't used. No
    // colliders are added, as this is a set to look at through its own camera.
    podium.Add(kits::PlatformModel({30, 30}, kLilac, 1.2f)).Add(ToyBox({30, 30}, kButter)).Add(Toys(5, {15, 15}));
    Show(bonus, podium, materials::Patterned());
    Object& confetti = bonus.AddChild("Confetti", kUp * 9.0f);
    auto& burst = confetti.Add<ParticleEmitter>();
    burst.shape = ParticleShape::Star;
    burst.loops = true;
    burst.rate = 40;
    burst.lifetime = 3;
    burst.area = {16, 1, 6};
    burst.spread = 40;
    burst.speed = 2;
    burst.gravity = 3;
    burst.size = 0.45f;
    burst.flutters = true;
    burst.colors = {kPink, kCoin, kWater, kGo, kPanel};
    Rect& sign = ui::AddSign(bonus, "Cheer", {0, 8.5f, 3}, {1200, 260});
    ui::AddHeadline(sign, "⭐ Well done! ⭐", Spot::Fill(), 170);
    Object& view = bonus.AddChild("BonusCamera", {0, 6, -13});
    view.transform().SetLocalRotation(Euler(6, 0, 0));
    view.Add<Camera>();
  }
};

}  // namespace

void BuildToyTrials(Scene& scene) {
  shell::MoneyManager& wallet = kits::AddWallet(scene);
  kits::AddMusicAndClicks(scene);
  scene.Add("Shortcuts").Add<shell::BuildManager>();

  Rect& screen = ui::AddScreen(scene, "Hud", kits::order::kScene);
  Object& course = scene.Add("Toys");
  auto& route = course.Add<kits::CourseRoute>();
  auto& manager = course.Add<GameManager>();
  // The same spot as the lobby's arrival point in `AddLobby`; change both together.
  kits::LobbyPlayerRig player = kits::AddLobbyPlayer(scene, screen, kLobby + Vec3(0, 0.05f, -9));
  // The check and the manager point to each other, so both must exist before either is wired up,
  // and both before the areas, which use them.
  auto& check = player.root.Add<playerCheck>();
  check.kcm = player.motor;
  check.controller = player.controller;
  check.PlayerMoveAudio = player.controller.audioSteps;
  check.gameManager = manager;
  check.AudioSourceDeath = player.root.AddChild("Caught").Add<AudioSource>();
  check.AudioSourceDeath->clip = sounds::Death();
  manager.player = player.root;
  manager.kcm = player.motor;
  manager._playerCheck = check;

  Run run{manager, route, course.AddChild("Areas"), course.AddChild("Scenery"), player, check, {screen, wallet}};
  run.AddLobby();
  run.AddWaitingRoom();
  run.AddDollField();
  run.AddBridge();
  run.AddClimb();
  run.AddPodium(scene);
  // Needs the finished list of areas and the watch made by `AddBridge`, so it comes after all the
  // area builders.
  run.ForgetTheBridgeOnTheWayIn();

  ui::AddRoundButton(screen, "Menu", "🏠", Spot::At(anchor::kTopLeft, {0, 0}, {116, 116}))
      .Bind(wallet, &shell::MoneyManager::OpenMenu);
  AddTimer(manager, screen);
  AddRevivePanel(check, screen);
  AddTimeUpPanel(manager, screen);
  AddBonusBanner(manager, run.hud, kFinishPay);
  AddGoal(screen);
  AddLoadingScreen(manager, scene);
  AddPlayroomLight(scene);
}

}  // namespace tumble::scenes
