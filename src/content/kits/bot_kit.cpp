/*
 * Assembles computer-run characters and the groups that hold them. AddBot builds one inactive
 * object in steps: collider, agent and cry first, then the bot component, then its way over links,
 * its looks and its name tag. AddRunners and AddRoamers call it in a loop, set where each bot goes
 * and enter it in both a manager and a bot list. Runners also get emojis, under one controller
 * that serves the player and the HUD buttons too.
 */
#include "content/kits/bot_kit.h"

#include "content/art/shapes.h"
#include "content/art/sounds.h"
#include "content/art/ui_theme.h"
#include "content/kits/character_kit.h"
#include "course/bots/link_movers.h"
#include "course/bots/overhead_signs.h"
#include "course/bots/random_outfits.h"
#include "course/tags.h"
#include "course_modes/slap/slap_hands.h"
#include "platform/audio/audio_source.h"
#include "platform/effects/ribbons.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/shadow_spot.h"

namespace tumble::kits {
namespace {

using namespace art;
using namespace art::palette;
using namespace course;

constexpr int kSkinsPerBot = 6;
// One style for each runner by index, read with at(), which throws past the fifth.
constexpr std::array kRunnerStyles{0, 0, 0, 1, 2};
constexpr std::array kEmojis{"😀", "😂", "😎", "😍", "😭"};

void AddLinkMover(Object& root, int index, int hops) {
  LinkMover* mover = nullptr;
  // A given hop count overrides the index and settles everything here. Otherwise index 4 hops once
  // before crossing, index 3 follows a parabola and the rest follow a curve.
  if (hops >= 0) {
    auto& hopper = root.Add<AgentJumpOnLink>();
    hopper.trainingJumpCount = hops;
    hopper.m_Method = OffMeshLinkMoveMethod::Curve;
    // Up first, then over: a step can be far higher than the way across it is long.
    hopper.m_Curve = {{0, 0}, {0.4f, 3.6f}, {0.75f, 3.4f}, {1, 0}};
    hopper.moveSpeed = 0.7f;
    hopper.shortJumpProbability = 0;
    return;
  }
  if (index == 4) {
    auto& hopper = root.Add<AgentJumpOnLink>();
    hopper.trainingJumpCount = 1;
    mover = &hopper;
  } else {
    mover = &root.Add<AgentLinkMover>();
  }
  mover->m_Method = index == 3 ? OffMeshLinkMoveMethod::Parabola : OffMeshLinkMoveMethod::Curve;
  mover->m_Curve = {{0, 0}, {0.5f, 1.8f}, {1, 0}};
  mover->moveSpeed = 0.7f;
  mover->shortJumpProbability = 0;
}

Object& AddTrails(Object& root) {
  // The looks differ in their number of colours, but each ends on a transparent one, so that the
  // ribbon fades out.
  const std::array<std::vector<Color>, 4> looks{{{kPink, kCoin, kGo, kBlue.WithAlpha(0)},
                                                 {kWhite, kWater, kBlue.WithAlpha(0)},
                                                 {kWhite, kCoin, kCoin.WithAlpha(0)},
                                                 {kPink, kVip, kVip.WithAlpha(0)}}};
  Object& trails = root.AddChild("Trails");
  for (const auto& colors : looks) {
    Object& trail = trails.AddChild("Trail", kUp * 0.6f);
    trail.SetActive(false);
    auto& ribbon = trail.Add<RibbonTrail>();
    ribbon.colors = colors;
    ribbon.startWidth = 0.35f;
  }
  return trails;
}

/// A hoop round the feet.
Object& AddBuff(Object& root, std::string name, float radius, Color color) {
  Object& buff = root.AddChild(std::move(name), kUp * 0.06f);
  buff.SetActive(false);
  // Bots share one hoop for each name. The key holds neither radius nor colour, so a name has to
  // come with the same two in every call; otherwise the mesh made first is the one returned.
  Mesh& hoop = Assets::Cached("Bot" + buff.name, [&]() -> Mesh& {
    return Model().Ring(radius, 0.035f, {.color = color, .sides = 24}).ToMesh();
  });
  buff.Add<MeshRenderer>(hoop).castsShadow = false;
  return buff;
}

/// Its skins' animators sit two levels below the holder, which finds them there.
course_modes::SlapHandManager& AddHands(BotConntrollerMovingToPoints& bot) {
  auto& hands = bot.object().Add<course_modes::SlapHandManager>();
  hands.MeshesParent = bot.MeshBot;
  bot.slapHandManager = hands;
  // Bots carry gloves on every course, but go out to slap only where a scene says so: one slap takes a whole health
  // bar, and a course where anybody might strike is no longer a race. Any keener than this, and it becomes a brawl.
  bot.slapReactionRadius = 3;
  bot.slapReactionProbability = 0.15f;
  return hands;
}

void AddLooks(BotConntrollerMovingToPoints& bot, int index) {
  Object& root = bot.object();
  // MeshBot has to be set before AddHands, which passes it on to the hand manager.
  bot.MeshBot = bot.skinsParent = root.AddChild("MeshBot", BotConntrollerMovingToPoints::MESH_LOCAL_POS_DEFAULT);
  course_modes::SlapHandManager& hands = AddHands(bot);
  for (int i = 0; i < kSkinsPerBot; ++i) {
    // Neighbours overlap: bot 0 gets skins 0 to 5 and bot 1 gets 2 to 7, wrapping at kSkinCount.
    // The negated offset cancels MeshBot's own, which leaves each skin at the bot's origin.
    Object& skin = AddDressedSkin(*bot.MeshBot, (2 * index + i) % kSkinCount,
                                  -BotConntrollerMovingToPoints::MESH_LOCAL_POS_DEFAULT);
    skin.Add<ShadowSpot>();
    AddSlapHands(skin, hands);
    skin.SetActive(false);
  }
  bot.Trails = AddTrails(root);

  auto& outfit = root.Add<Activator>();
  outfit.skinsParent = bot.skinsParent;
  outfit.trailsParent = bot.Trails;
  // Relies on the agent that AddBot has already put on the root.
  outfit.navMeshAgent = root.Get<NavAgent>();
  outfit.speedBuff = AddBuff(root, "SpeedBuff", 0.62f, kWater);
  outfit.jumpBuff = AddBuff(root, "JumpBuff", 0.5f, kPink);
  outfit.fastSpeed = 8;
  bot.activator = outfit;
}

void AddNameTag(Object& root) {
  Rect& sign = ui::AddSign(root, "Name", kUp * 2.65f, {220, 50});
  auto& tag = sign.object().Add<LookAtCamera>();
  tag.textnick = ui::AddHeadline(sign, "", Spot::Fill(), 32);
  // Looked up once, here, so the camera has to be in the active scene already.
  tag.mainCamera = Scene::Active().Find<Camera>();
}

// Returns the hidden emojis in the order of kEmojis, the same order in which the buttons are made.
std::vector<Ref<Object>> AddEmojis(Object& character, float height) {
  Object& overhead = character.AddChild("Emojis", kUp * height);
  std::vector<Ref<Object>> emojis;
  for (const char* picture : kEmojis) {
    Object& emoji = overhead.AddChild("Emoji");
    emoji.SetActive(false);
    Rect& sign = ui::AddSign(emoji, "Picture", kUp * 0.4f, {90, 90});
    // The emoji points at the camera, and a sign is read from behind.
    sign.transform().SetLocalRotation(Euler(0, 180, 0));
    ui::AddIcon(sign, picture, Spot::Fill());
    emojis.emplace_back(emoji);
  }
  return emojis;
}

/// A row that folds away behind one button.
std::vector<Ref<Button>> AddEmojiButtons(Rect& hud) {
  constexpr Vec2 kSize{116, 116}, kCorner{0, -256};
  constexpr float kPitch = 124;
  // Five buttons at a pitch of 124 make the row 620 wide, with 8 units between neighbours. The
  // button that folds it stays outside the row, so that it can still be pressed while the row is
  // hidden.
  Rect& row = AddRect(hud.object(), "EmojiButtons",
                      Spot::At(anchor::kTopLeft, kCorner + Vec2(kPitch, 0), {kPitch * kEmojis.size(), kSize.y}));
  Object& folded = row.object();
  folded.SetActive(false);
  ui::AddRoundButton(hud, "Emojis", "💬", Spot::At(anchor::kTopLeft, kCorner, kSize)).Bind([row = Ref(folded)] {
    row->SetActive(!row->activeSelf());
  });

  std::vector<Ref<Button>> buttons;
  for (size_t i = 0; i < kEmojis.size(); ++i) {
    const Spot spot = Spot::At(anchor::kLeft, {kPitch * static_cast<float>(i), 0}, kSize);
    buttons.emplace_back(ui::AddRoundButton(row, fmt::format("Emoji{}", i + 1), kEmojis[i], spot));
  }
  return buttons;
}

}  // namespace

BotConntrollerMovingToPoints& AddBot(Object& parent, int index, Ref<Object> player, Ref<Object> start, int hops) {
  const Authoring authoring;
  Object& root = parent.AddChild(fmt::format("Bot{}", index + 1));
  // Switched off before any component is added, so that none wakes with half its fields set. The
  // bot is still off when it is returned.
  root.SetActive(false);
  root.tag = kBotTag;
  root.SetLayer(Layer::Named("Bot"));
  root.Add<CapsuleCollider>(0.5f, 2.0f, kUp);

  auto& agent = root.Add<NavAgent>();
  agent.radius = 0.4f;
  agent.speed = 6;
  agent.acceleration = 30;

  auto& cry = root.Add<AudioSource>();
  cry.clip = sounds::Death();
  cry.positional = true;
  cry.volume = 0.5f;

  auto& bot = root.Add<BotConntrollerMovingToPoints>();
  bot.player = player;
  bot.StartPos = start;
  bot.DeathSound = cry;
  bot.optimizeDistanceChecks = true;
  // Any more sociable, and the bots mostly stand about.
  bot.botReactionRadius = 2.5f;
  bot.botReactionCooldown = 15;

  AddLinkMover(root, index, hops);
  AddLooks(bot, index);
  AddNameTag(root);
  return bot;
}

BotManagerInPoints& AddRunners(Scene& scene, const RunnerOptions& options) {
  const Authoring authoring;
  Object& group = scene.Add("BotsOnAMap");
  group.SetActive(false);
  auto& manager = group.Add<BotManagerInPoints>();
  // Added before the early return, so the list exists even without runners. Player and HUD are
  // read only after that return, and may stay unset when count is 0.
  auto& list = group.Add<BotListManager>();
  // Emojis are for talking to runners: a course that has only roamers leaves them out.
  if (options.count == 0) return manager;
  auto& emojis = scene.Add("Emojis").Add<EmojiAnimationController>();
  emojis.playerEmojiObjects = AddEmojis(*options.player, 2.6f);
  emojis.emojiButtons = AddEmojiButtons(*options.hud);
  for (int index = 0; index < options.count; ++index) {
    BotConntrollerMovingToPoints& bot = AddBot(group, index, options.player, options.start);
    // Roam points decide for the whole group: without them the bots use checkpoints and no curved
    // movement, with them the points and curves.
    bot.useCheckpoints = options.roamPoints.empty();
    bot.checkpointsManager = options.checkpoints;
    bot.behaviorStyle = kRunnerStyles.at(index);
    bot.minValueLevel = 2;  // Sections farther back are streamed out.
    bot.useCurvedMovement = !bot.useCheckpoints;
    if (!bot.useCheckpoints) bot.Points = options.roamPoints;
    bot.botListManager = list;
    bot.emojiController = emojis;
    // Slots count from 1 here, as the bots' names do. At 3.3 the emojis clear the name tag at
    // 2.65.
    emojis.EmojisOf(index + 1) = AddEmojis(bot.object(), 3.3f);
    manager.Bots.emplace_back(bot.object());
    list.bots.emplace_back(bot);
  }
  return manager;
}

BotManagerInPoints& AddRoamers(Scene& scene, const RoamerOptions& options) {
  const Authoring authoring;
  auto& manager = scene.Add("Roamers").Add<BotManagerInPoints>();
  for (int index = 0; index < options.count; ++index) {
    // Starts are dealt in turn: three points and five bots give points 0, 1, 2, 0, 1. With any
    // bots to place, at least one point is required, since the number of points is the divisor.
    const Ref<Object> start = options.points.at(static_cast<size_t>(index) % options.points.size());
    // Numbered after the runners, so that they look and hop otherwise.
    BotConntrollerMovingToPoints& bot =
        AddBot(manager.object(), BotManagerInPoints::maxBots + index, options.player, start);
    bot.Points = options.points;
    bot.botListManager = options.list;
    manager.Bots.emplace_back(bot.object());
    // The roamers join an existing list, so options.list must be set whenever count is above 0.
    options.list->bots.emplace_back(bot);
  }
  return manager;
}

}  // namespace tumble::kits
