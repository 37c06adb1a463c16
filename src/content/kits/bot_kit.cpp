#include "content/kits/bot_kit.h"

#include "content/art/characters/character.h"
#include "content/art/props.h"
#include "content/art/sounds.h"
#include "content/art/ui_theme.h"
#include "content/kits/character_kit.h"
#include "course/bots/emojis.h"
#include "course/bots/link_movers.h"
#include "course/bots/random_looks.h"
#include "course/tags.h"
#include "platform/audio/audio_source.h"
#include "platform/effects/particle_emitter.h"
#include "platform/effects/ribbons.h"
#include "platform/graphics/shadow_spot.h"

namespace tumble::kits {
namespace {

using namespace art;
using namespace course;
using Emojis = EmojiAnimationController;

constexpr std::array<const char*, Emojis::kEmojis> kEmojis{"😀", "😎", "😱", "💖", "👍"};
constexpr int kSkinsOfABot = 6;

void AddLinkMover(Object& bot, int number) {
  const bool hopsFirst = number % 5 == 0;
  AgentLinkMover& mover = hopsFirst ? bot.Add<AgentJumpOnLink>() : bot.Add<AgentLinkMover>();
  if (hopsFirst) static_cast<AgentJumpOnLink&>(mover).trainingJumpCount = 1;
  mover.m_Method = number % 5 == 4 ? OffMeshLinkMoveMethod::Parabola : OffMeshLinkMoveMethod::Curve;
  mover.m_Curve = {{0, 0}, {0.5f, 1.8f}, {1, 0}};
  mover.moveSpeed = 0.7f;
  mover.shortJumpProbability = 0;
}

Object& AddTrails(Object& bot) {
  Object& trails = bot.AddChild("Trails");
  for (int i = 0; i < 4; ++i) {
    Object& trail = trails.AddChild("Trail", {0, 0.7f, -0.2f});
    trail.SetActive(false);
    trail.Add<RibbonTrail>().colors = {props::Festive(i).WithAlpha(0.8f), props::Festive(i + 1).WithAlpha(0)};
  }
  return trails;
}

Object& AddSparkle(Object& bot, std::string name, Color color) {
  Object& sparkle = bot.AddChild(std::move(name), kUp * 0.2f);
  sparkle.SetActive(false);
  auto& stars = sparkle.Add<ParticleEmitter>();
  stars.shape = ParticleShape::Star;
  stars.colors = {color};
  stars.loops = true;
  stars.rate = 5;
  stars.lifetime = 0.6f;
  stars.speed = 1;
  return sparkle;
}

void AddNameTag(Object& bot) {
  Rect& tag = ui::AddSign(bot, "Name", kUp * 2.65f, {260, 50});
  auto& facing = tag.object().Add<LookAtCamera>();
  facing.textnick = ui::AddHeadline(tag, "", Spot::Fill(), 34);
  facing.mainCamera = Scene::Active().Find<Camera>();
}

std::array<Ref<Object>, Emojis::kEmojis> AddEmojis(Object& character) {
  Object& above = character.AddChild("Emojis", kUp * 3.4f);
  std::array<Ref<Object>, Emojis::kEmojis> emojis;
  for (size_t i = 0; i < emojis.size(); ++i) {
    emojis[i] = above.AddChild("Emoji");
    emojis[i]->SetActive(false);
    Rect& sign = ui::AddSign(*emojis[i], "Picture", {}, {110, 110});
    sign.transform().Rotate({0, 180, 0});
    ui::AddIcon(sign, kEmojis[i], Spot::Fill());
  }
  return emojis;
}

/// Folded away behind one button, so that the screen stays clear.
void AddEmojiButtons(Rect& hud, Emojis& emojis) {
  const auto place = [](size_t column) { return Spot::At(anchor::kTopLeft, {124 * column, -256}, {116, 116}); };
  Object& row = AddRect(hud.object(), "EmojiRow", Spot::Fill()).object();
  row.SetActive(false);
  ui::AddRoundButton(hud, "Emojis", "💬", place(0)).Bind([&row] { row.SetActive(!row.activeSelf()); });
  for (size_t i = 0; i < kEmojis.size(); ++i) {
    emojis.emojiButtons[i] =
        ui::AddRoundButton(row, kEmojis[i], kEmojis[i], place(i + 1)).Bind(row, &Object::SetActive, false);
  }
}

}  // namespace

BotConntrollerMovingToPoints& AddBot(Object& parent, int number, Object& player, Object& start) {
  const Authoring authoring;
  Object& root = parent.AddChild(fmt::format("Bot{}", number));
  root.tag = kBotTag;
  root.SetLayer(Layer::Named("Bot"));
  root.Add<CapsuleCollider>(0.5f, 2.0f, kUp);
  auto& agent = root.Add<NavAgent>();
  agent.radius = 0.4f;
  agent.speed = 6;
  agent.acceleration = 30;

  Object& body = root.AddChild("MeshBot", kUp);
  for (int i = 0; i < kSkinsOfABot; ++i) {
    Object& skin = AddDressedSkin(body, (2 * number + i) % kSkinCount, kDown);
    skin.Add<ShadowSpot>();
    skin.SetActive(false);
  }
  AddNameTag(root);

  auto& looks = root.Add<Activator>();
  looks.skinsParent = body;
  looks.trailsParent = AddTrails(root);
  looks.navMeshAgent = agent;
  looks.speedBuff = AddSparkle(root, "SpeedBuff", palette::kWater);
  looks.jumpBuff = AddSparkle(root, "JumpBuff", palette::kPink);
  looks.fastSpeed = 8;

  AddLinkMover(root, number);
  auto& bot = root.Add<BotConntrollerMovingToPoints>();
  bot.MeshBot = bot.skinsParent = body;
  bot.Trails = looks.trailsParent;
  bot.activator = looks;
  bot.player = player;
  bot.StartPos = start;
  bot.optimizeDistanceChecks = true;
  bot.botReactionRadius = 2.5f;
  bot.botReactionCooldown = 15;
  bot.DeathSound = root.Add<AudioSource>();
  bot.DeathSound->clip = sounds::Death();
  bot.DeathSound->positional = true;
  bot.DeathSound->volume = 0.5f;
  return bot;
}

BotManagerInPoints& AddRunners(Scene& scene, const RunnerOptions& options) {
  constexpr std::array kStyles{0, 0, 0, 1, 2};
  const Authoring authoring;
  auto& emojis = scene.Add("Emojis").Add<Emojis>();
  emojis.emojiObjects[0] = AddEmojis(*options.player);
  AddEmojiButtons(*options.hud, emojis);

  Object& group = scene.Add("BotsOnAMap");
  group.SetActive(false);
  auto& manager = group.Add<BotManagerInPoints>();
  auto& list = group.Add<BotListManager>();
  for (int number = 1; number <= options.count; ++number) {
    auto& bot = AddBot(group, number, *options.player, *options.start);
    bot.useCheckpoints = true;
    bot.checkpointsManager = options.checkpoints;
    bot.behaviorStyle = kStyles.at(number - 1);
    bot.minValueLevel = 2;  // As far back as the sections are streamed.
    bot.useCurvedMovement = false;
    bot.botListManager = list;
    bot.emojiController = emojis;
    emojis.emojiObjects.at(number) = AddEmojis(bot.object());
    manager.Bots.emplace_back(bot.object());
    list.bots.emplace_back(bot);
  }
  return manager;
}

}  // namespace tumble::kits
