/*
 * Assembles a whole course around a cursor, `at_` and `yaw_`, which mark the middle and heading of
 * the latest checkpoint pad. The constructor makes the managers, the player, the screen, the plaza
 * and the first checkpoint; after that each BeginStage is paired with an EndStage, which moves the
 * cursor on and opens the next section. Stages and pads collect walkable triangles, roaming points
 * and kick buttons on the way. AddRunners uses them up, so it comes after the last stage, and
 * AddRoamers after it.
 */
#include "content/kits/course/course_kit.h"

#include "content/art/props.h"
#include "content/art/scenery.h"
#include "content/art/sounds.h"
#include "content/kits/bot_kit.h"
#include "content/kits/course/booster_pads.h"
#include "content/kits/course/course_hud.h"
#include "content/kits/course/course_props.h"
#include "content/kits/course/helipad.h"
#include "content/kits/course/lucky_block_kit.h"
#include "content/kits/course/plaza.h"
#include "content/kits/course/trail_kit.h"
#include "content/kits/course/vip_room.h"
#include "content/kits/course/wheel_kit.h"
#include "content/kits/player_kit.h"
#include "content/kits/promo_kit.h"
#include "content/kits/screen_order.h"
#include "content/kits/sound_kit.h"
#include "content/kits/wallet_kit.h"
#include "course/bots/bot_managers.h"
#include "course/bots/random_outfits.h"
#include "course/checkpoints.h"
#include "course/kill_zones.h"
#include "course/player/player_check.h"
#include "course/trigger_props.h"
#include "course_modes/treasure.h"
#include "platform/effects/particle_emitter.h"
#include "platform/navigation/navigation.h"
#include "rendering/mesh_combiner.h"
#include "shell/menu/scene_loader.h"
#include "shell/sound.h"

namespace tumble::kits {
namespace {

using namespace art;
using namespace art::palette;
using namespace course;
using enum RouteStep::Move;

constexpr float kCheckpointHeight = 3;
/// To the right of a pad, which on a tower is outside.
constexpr Vec3 kSideLedge{6, 0, 0};

}  // namespace

// The first pad ends at x = 0: with a padSize of 6 its middle is at -3. A paid run replaces that x
// below, and the height is added before anything is placed by the cursor.
CourseKit::CourseKit(Scene& scene, CourseOptions options)
    : scene_(scene), options_(std::move(options)), at_(-options_.padSize / 2, 0, 0) {
  shell::MoneyManager& wallet = AddWallet(scene, {.slapTower = options_.slapTower});
  AddMusicAndClicks(scene);
  scene.Add("Shortcuts").Add<shell::BuildManager>();

  course_ = scene.Add("Course");
  route_ = course_->Add<CourseRoute>();
  checkpoints_ = course_->Add<CheckPoints_Manager>();
  checkpoints_->min = 3;  // A bot that counts as two checkpoints behind may still be on the stage before that.
  checkpoints_->saves = wallet.savesData;
  checkpoints_->moneyManager = wallet;
  checkpoints_->SoundManager = scene.Add("Sound").Add<shell::SoundManager>();
  checkpoints_->CheckPointSound = sounds::Checkpoint();
  checkpoints_->confettiObject = AddConfetti(*course_);
  // Inactive objects are included, or effects that are switched off at this moment would be
  // missed.
  checkpoints_->confettiEffects = checkpoints_->confettiObject->GetAllBelow<ParticleEmitter>(Search::IncludeInactive);
  if (IsPaidRun()) {
    // One checkpoint, round the start point behind the paid line, so that every way back clears the money.
    checkpoints_->oneCheckpoint = true;
    checkpoints_->all = false;
    at_.x = -kStartBehind;
  }
  at_.y = options_.height;

  // The order matters: the plaza's shops and pads take the screen and the player, so both must
  // exist first.
  AddPlayerAndHud();
  AddPlaza();
  AddCheckpoint();
}

// Fills in the player's fields before the banners and the screen are added, because those reach
// the wallet, the checkpoints and the hands through the player. The wallet in turn gets its link
// back to the player here.
void CourseKit::AddPlayerAndHud() {
  hud_ = ui::AddScreen(scene_, "Hud", order::kScene);
  const PlayerRig rig = AddPlayer(scene_, *hud_, at_);
  checkpoints_->kcm = rig.motor;

  player_ = rig.root.Add<PlayerCheck>();
  player_->kcm = rig.motor;
  player_->controller = rig.controller;
  player_->PlayerCubeController = rig.climber;
  player_->KoverController = rig.carpet;
  player_->Kover = !IsPaidRun();  // A paid run offers no carpet.
  player_->MeshPlayer = rig.meshPlayer;
  player_->slapHandManager = rig.hands;
  rig.hands.IsSlapToer = options_.slapTower;
  rig.hands.soundManager = checkpoints_->SoundManager;
  player_->checkPointsManager = checkpoints_;
  player_->MoneyManager = checkpoints_->moneyManager;
  player_->SoundManager = checkpoints_->SoundManager;
  player_->AudioClipDeath = sounds::Death();
  player_->damageSound = sounds::Hurt();
  player_->startRotation = player_->initialRotation = Euler(0, yaw_, 0);
  player_->isVerticalGame = player_->BaseVelocity = options_.stageRise > 0;
  player_->IsSlapTower = options_.slapTower;
  // Inside the first checkpoint, whose touch brings the first sections back.
  player_->StartPoint = AddFrame(*course_, "StartPoint");
  player_->MoneyManager->PlayerCheck = player_;
  player_->MoneyManager->slapHandmanger = rig.hands;
  AddPromoBanners(hud_->object(), Spot::At(anchor::kTop, {-60, -124}, {660, 140}), *player_->MoneyManager);
  // The tracker has to be there before the next line, where a null one selects the screen with
  // checkpoints.
  if (IsPaidRun()) AddTracker();
  AddCourseHud(*hud_, *player_, options_.goal, tracker_.Get());
  AddPrizeWheel(scene_, *player_->MoneyManager);
}

// Most things here are placed in the plaza's own coordinates, but the start gate and its signpost
// follow the cursor through AddFrame. The ground is added to the walkable triangles, so it becomes
// part of the bots' mesh.
void CourseKit::AddPlaza() {
  Object& plaza = course_->AddChild("Plaza", kUp * options_.height);
  AddPlatform(plaza, kPlazaCenter, kPlazaSize, options_.plaza, 3).AppendTriangles(walkable_);
  // Behind the camera of a player on the first checkpoint.
  Object& start = AddFrame(plaza, "Start");
  AddGate(start, {0, 0, -14}, 8, "START", kPink);
  AddSignpost(start, {3.8f, 0, 1.8f}, 15, "This way!", kBlue);
  AddSkinPads(plaza, {-26, 0, 10}, player_->object(), *player_->MoneyManager);
  AddBoosterPads(plaza, {-24, 0, -11}, *hud_, *player_, options_.boostedSpeed, options_.rides);
  AddHandPads(plaza, {-11, 0, -6}, *hud_, *player_->MoneyManager);
  AddLuckyBlock(plaza, {-6.5f, 0, -10.5f}, *hud_, *player_->MoneyManager);
  AddTrailShop(plaza, {-10.5f, 0, -10.5f}, *hud_, *player_);
  AddFountain(plaza, {-26, 0, 0});
  AddShopKiosk(plaza, {-33.5f, 0, -4.5f}, -90, *hud_, *player_->MoneyManager);
  AddFlowerBed(plaza, {-32, 0, 14.2f});
  AddMannequin(plaza, {-6, 0, 12});

  // Beyond the far edge, where no bot walks.
  Object& vipRoom = plaza.AddChild("VipRoom", {-kPlazaSize.x, 0, 0});
  vipRoom.transform().Rotate({0, -90, 0});
  // `vipSet` is a pointer to a member, so the course's options choose which flag of the room is
  // switched on.
  AddVipRoom(vipRoom, *hud_, *player_).*options_.vipSet = true;
  if (!options_.rides) return;
  Object& helipad = plaza.AddChild("Helipad", {-15, 0, -kPlazaSize.y / 2});
  helipad.transform().Rotate({0, 180, 0});
  AddHelipad(scene_, helipad, *hud_, *player_,
             options_.stageRise > 0 ? HelicopterCheck::Axis::Y : HelicopterCheck::Axis::X);
}

void CourseKit::DressPlaza() {
  Model plaza;
  for (const float z : {-14.0f, 14.0f}) {
    // Posts stand at x = -38, -29, -20 and -11, each with a string of bunting to the next. The
    // last string ends at -2, where the loop stops, so that post is added on its own.
    for (float x = -38; x < -2; x += 9) {
      plaza.Rod({x, 0, z}, {x, 4.2f, z}, 0.1f, kPanel).Add(props::Bunting({x, 4.1f, z}, {x + 9, 4.1f, z}));
    }
    plaza.Rod({-2, 0, z}, {-2, 4.2f, z}, 0.1f, kPanel);
  }
  // Three balloons at each of two spots, leaning by -14, 0 and 14 degrees so that they fan out.
  for (int i = 0; i < 6; ++i) {
    plaza.Add(props::Balloon(props::Festive(i)),
              {.at = {-1, 0, i < 3 ? -6 : 6}, .turn = Vec3(14 * (i % 3 - 1), 0, 8 * (i % 2))});
  }
  Object& dressing = scene_.Add("PlazaDressing", kUp * options_.height);
  Show(dressing, plaza);
  for (const float z : {-9.0f, 9.0f}) {
    Object& tent = AddModel(dressing, "Tent", props::Tent(z < 0 ? kWater : kPink), {-35.5f, 0, z * 1.15f});
    tent.transform().Rotate({0, -90, 0});
    tent.Add<CapsuleCollider>(3.2f, 11.0f);
  }
}

// The zone lies round the cursor, so this belongs after the last EndStage; earlier, the runners
// would be reset partway.
void CourseKit::AddRunnersFinish() {
  const Vec3 zone{options_.padSize, kCheckpointHeight, options_.padSize};
  AddZone(*course_, "RunnersFinish", at_, zone).Add<ResetBots>().checkpointsManager = checkpoints_;
}

// The index is the count before the new one is added, so the first is 0 and MaxLevelIndex is that
// of the latest. With checkpoints in play, CheckPoints and Level_Platforms grow together: section
// n holds pad n and the stage beyond it.
void CourseKit::AddCheckpoint() {
  const auto index = static_cast<int>(checkpoints_->CheckPoints.size());
  const Vec3 zone{options_.padSize, kCheckpointHeight, options_.padSize};
  auto& checkpoint = AddZone(*course_, fmt::format("Checkpoint{}", index), at_, zone).Add<CheckPoint>();
  checkpoint.checkPoints_Manager = checkpoints_;
  checkpoints_->CheckPoints.push_back(checkpoint);
  checkpoints_->MaxLevelIndex = index;
  if (IsPaidRun()) {
    // Nothing is streamed on a run that has no other checkpoint.
    AddModel(AddFrame(*course_, "Pad"), "Mat", CheckpointMat(options_.padSize));
    return;
  }

  Object& section = course_->AddChild(fmt::format("Section{}", index));
  checkpoints_->Level_Platforms.push_back(section);
  Object& scenery = section.AddChild("Scenery");
  // Meshes below this object are merged at run time, so whatever moves must go elsewhere in the
  // section.
  scenery.Add<rendering::MeshCombiner>().combineAtRuntime = true;

  // The first one lies on the plaza, which is never streamed.
  Object& pad = AddFrame(index == 0 ? *course_ : scenery, "Pad");
  if (index > 0) AddPlatform(pad, {}, Vec2(options_.padSize), kPanel, 1.2f).AppendTriangles(walkable_);
  AddModel(pad, "Mat", CheckpointMat(options_.padSize));
}

// `length` runs from the middle of one pad to the middle of the next, and the site's span only
// between their edges: 30 m with pads of 6 leaves 24. The cursor stays put until EndStage, so a
// second BeginStage before that would build over the first.
StageSite CourseKit::BeginStage(float length, float rise) {
  const float kToEdge = options_.padSize / 2;
  StageSite site{.span = length - options_.padSize,
                 .rise = rise,
                 .color = LatestColor(),
                 .scenery = AddFrame(*LatestSection().Find("Scenery"), "Stage", kToEdge),
                 .moving = AddFrame(LatestSection(), "Moving", kToEdge),
                 .lasting = AddFrame(*course_, "Links", kToEdge),
                 .route = route_->stages.emplace_back(),
                 .walkable = walkable_,
                 .roamingPoints = roamingPoints_};
  // The route starts from the middle of the pad, which is kToEdge behind the site's origin. The
  // site's own take-off point, swapped out here, becomes the end of the first walk.
  const Vec3 takeOff = std::exchange(site.takeOff, kForward * -kToEdge);
  if (options_.freeSpeed > 0) {
    // Beside the running line, at every checkpoint: a rent that ends takes the speed away.
    constexpr Vec3 kPad{1.7f, 0, 1.3f};
    // The spot is in the site's frame, 1.3 m past the edge of the checkpoint pad, so the stage
    // needs floor there. The walk ends 0.7 m to the left, at x = 1.
    AddFreeSpeedPad(site.moving, kPad, *player_, options_.freeSpeed);
    site.Go(Walk, kPad - kRight * 0.7f);
  } else {
    site.Go(Walk, takeOff);
  }
  return site;
}

// Lays the last jump onto the next pad and moves the cursor to its middle. Position and turn must
// both be updated before AddCheckpoint, which places the new pad and section by them; the turn
// therefore first shows in the pad and not in the stage behind it.
void CourseKit::EndStage(StageSite& site) {
  const Vec3 edge{0, site.rise, site.span};
  const Vec3 middle = edge + kForward * (options_.padSize / 2);
  site.Cross(Jump, edge + kForward * StageSite::kMargin, middle);
  at_ = site.lasting.transform().ToWorld(middle);
  yaw_ += options_.turn;
  AddCheckpoint();
}

// The small ledge beside the pad ends at z = 1 and the portal's begins at z = 4, so there is a 3 m
// jump between.
void CourseKit::AddShortCut() {
  Object& frame = AddFrame(LatestSection(), "ShortCut");
  AddPlatform(frame, kSideLedge + kForward * 6.0f, {3, 4}, kVip);
  AddPlatform(frame, kSideLedge, {2, 2}, kVip);
  AddPortal(frame, kSideLedge + kForward * 7.0f, "Short cut", kGo).Add<TransportTo>().checkPoints_Manager =
      checkpoints_;
}

void CourseKit::AddKickButton(Vec3 spot) {
  Object& frame = AddFrame(LatestSection(), "KickButton");
  // A spot off the pad gets ground of its own: with a padSize of 6, that is anything more than 3 m
  // out along x or z.
  if (std::max(std::abs(spot.x), std::abs(spot.z)) > options_.padSize / 2) AddPlatform(frame, spot, {4, 4}, kStone);
  AddSignpost(frame, spot + Vec3(0, 0, 1.7f), 0, "Kick the bots!", kBlue);

  Object& plate = AddZone(frame, "Plate", spot, {2.4f, 0.6f, 2.4f});
  Show(plate, Model().Cylinder(1.1f, 0.5f, {.color = kBlue, .sides = 24}, 0.12f));
  auto& button = plate.Add<CapsuleButton3D>();
  // This is a height in the world, not in the frame, so it is taken from the plate once that is in
  // place.
  button.targetY = plate.transform().position().y - 0.195f;
  button.buttonSound = sounds::Whoosh();
  button.soundManager = checkpoints_->SoundManager;

  Object& capsule = frame.AddChild("Kick", spot + kUp * 0.5f);
  capsule.Add<CapsuleCollider>(0.3f, 1.0f).SetTrigger(true);
  // The bots do not exist yet, so the capsule is only remembered, and AddRunners gives it its
  // kick. A button added after that call would get none.
  kickButtons_.emplace_back(capsule);
}

// With `bonusAtTop` the trophy opens the bonus panel and no posts follow; otherwise it opens the
// normal prize and the bonus waits beyond the posts. The panels come from the player, and the
// trophy's object is returned so that the caller can add to it.
Object& CourseKit::Finish(const FinishOptions& options) {
  const float toEdge = options_.padSize / 2;
  const Vec3 prize{0, 0, toEdge + 5.5f};
  Object& summit = AddFrame(LatestSection(), "Summit");
  AddPlatform(summit, {0, 0, toEdge + 5}, {12, 10}, Lighter(kCoin, 0.3f), 1.6f);
  AddGate(summit, {0, 0, toEdge + 0.9f}, 7, "FINISH", kGo);
  auto& offer = AddTrophy(summit, prize).Add<OnOffUIPanel>();
  offer.uipanel = options.bonusAtTop ? player_->Rew_CloseUI : player_->CloseUI;
  offer.Autoclose = true;
  // The key is built from the scene's name, so renaming a scene changes the key its completion is
  // saved under.
  offer.object().Add<course_modes::TriggerSave>().key = scene_.name() + "_Completed";
  AddChest(summit, {0, 0, toEdge + 9.1f}, 180);
  AddPortal(summit, {4.2f, 0, toEdge + 8.5f}, "Start again", kBlue).Add<Restart>().manager = checkpoints_;
  if (!options.bonusAtTop) AddBonus(summit);
  // The last leg is in world coordinates and starts at the cursor, so every stage must have ended
  // by now.
  route_->stages.push_back({{Walk, at_, summit.transform().ToWorld(prize)}});
  return offer.object();
}

// The post moves on before each platform is placed. From 9 m past the pad's edge the eight stand
// at 13.5 to 45 m, and being 1.5 m deep they leave gaps of 3 m. The platform with the trophy is
// centred at 51.5 m.
void CourseKit::AddBonus(Object& summit) {
  constexpr int kPosts = 8;
  constexpr float kPitch = 4.5f;
  Vec3 post{-4, 0, options_.padSize / 2 + 9};
  AddSignpost(summit, post + Vec3(-1.5f, 0, 0.4f), 0, fmt::format("Bonus {}", player_->Rew_Money), kVip);
  for (int i = 0; i < kPosts; ++i) AddPlatform(summit, post += kForward * kPitch, {1.5f, 1.5f}, props::Festive(i), 3);
  post += kForward * (kPitch + 2);
  AddPlatform(summit, post, {6, 6}, kVip, 1.6f);
  auto& offer = AddTrophy(summit, post).Add<OnOffUIPanel>();
  offer.uipanel = player_->Rew_CloseUI;
  offer.Autoclose = true;
}

// The mesh is baked from the triangles gathered so far, so a stage or pad added later would not be
// on it.
void CourseKit::AddRunners(int count, float speed) {
  Navigation::Bake(walkable_, {.margin = 0.4f});
  BotManagerInPoints& runners = kits::AddRunners(scene_, {.checkpoints = checkpoints_,
                                                          .player = player_->object(),
                                                          .start = player_->StartPoint,
                                                          .hud = hud_,
                                                          .count = count});
  SetUpBots(runners, speed);
  checkpoints_->BotsOnAMap = runners.object();
  runners_ = runners;
  AddRunnersFinish();
  for (const auto& button : kickButtons_) {
    auto& kick = button->Add<KickAllBots>();
    kick._botManagerInPoints = runners;
    kick._capsuleCollider = button->Get<CapsuleCollider>();
  }
}

// The roamers join the list that the runners keep, so AddRunners must have been called first.
BotManagerInPoints& CourseKit::AddRoamers(int count, float speed) {
  BotManagerInPoints& roamers = kits::AddRoamers(scene_, {.player = player_->object(),
                                                          .points = roamingPoints_,
                                                          .list = runners_->object().Get<BotListManager>(),
                                                          .count = count});
  SetUpBots(roamers, speed);
  return roamers;
}

// The bots' components are used unchecked, so each needs a NavAgent and an Activator, and on a
// slap tower its controller too.
void CourseKit::SetUpBots(const BotManagerInPoints& group, float speed) const {
  for (const auto& object : group.Bots) {
    object->Get<NavAgent>()->speed = speed;
    object->Get<Activator>()->fastSpeed = speed + 2;
    if (!options_.slapTower) continue;
    // Where every bot is out to slap, one slap in five is as many as a climb can take.
    auto& bot = *object->Get<BotConntrollerMovingToPoints>();
    bot.enableSlapSystem = true;
    bot.slapReactionProbability = 0.2f;
  }
}

// `top` is a height in the world. The zone is placed by its foot, so its depth and the surface's
// own height are taken off: with the surface at -10 and a top of -8 it goes to -2 locally, and
// reaches from -12 to -8.
void CourseKit::AddDeadlyFloor(Object& surface, float top) {
  constexpr Vec3 kSize{1400, 4, 600};
  AddZone(surface, "Deadly", kUp * (top - kSize.y - surface.transform().position().y), kSize).Add<course::kill>();
}

// The pose is set in the world, so a frame follows the cursor whatever its parent's place. Inside
// it z points along the course and x to the right, and `ahead` shifts its origin along the
// heading.
Object& CourseKit::AddFrame(Object& parent, std::string name, float ahead) const {
  Object& frame = parent.AddChild(std::move(name));
  const Quat heading = Euler(0, yaw_, 0);
  frame.transform().SetPose(at_ + heading * kForward * ahead, heading);
  return frame;
}

// There must be a section. AddCheckpoint makes none on a paid run, so the methods that build into
// one are for courses with checkpoints.
Object& CourseKit::LatestSection() const { return *checkpoints_->Level_Platforms.back(); }

// Colours repeat in turn: with five of them, checkpoint 7 takes the one at index 2. The list must
// not be empty.
Color CourseKit::LatestColor() const {
  return options_.colors.at(checkpoints_->MaxLevelIndex % options_.colors.size());
}

}  // namespace tumble::kits
