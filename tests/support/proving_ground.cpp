/*
 * Builds one scene that puts physics, navigation, animation, particles and interface to work
 * together. Build adds the parts in turn: the ground and its baked navigation come first, then the
 * props, the moving figures that need that ground, the fountain, the card of text and last the
 * camera. kClearing ties the parts together, as it sizes the baked floor, bounds where agents walk
 * and keeps props away from the middle. Positions and turns come from Random, so the layout
 * depends on its state.
 */
#include "support/proving_ground.h"

#include "content/art/characters/character.h"
#include "content/art/props.h"
#include "content/art/scenery.h"
#include "content/art/ui_theme.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/effects/particle_emitter.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/environment.h"
#include "platform/graphics/shadow_spot.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/character_motor.h"

namespace tumble::support {
namespace {

using namespace art;
using namespace art::palette;

constexpr int kProps = 2000;
constexpr int kAgents = 5;
constexpr float kClearing = 9;

/// Runs in circles, and hops.
class Circler : public Component, public MotorController {
 public:
  Ref<CharacterMotor> motor;
  Ref<Animator> animator;

 private:
  // At 70 degrees and 6 units a second the path is a circle of radius about 4.9.
  void UpdateRotation(Quat& rotation, float seconds) override { rotation = Euler(0, 70 * seconds, 0) * rotation; }
  void UpdateVelocity(Vec3& velocity, float seconds) override {
    // The forward speed is set anew at each step, while the vertical speed carries over and loses
    // 30 a second.
    velocity = motor->forward() * 6.0f + kUp * (velocity.y - 30 * seconds);
    animator->SetFloat("forward", 6);
    animator->SetBool("isJump", !motor->ground().stable);
    // A hop starts only from stable ground, at about one step in a hundred. Leaving at 10 against
    // a pull of 30, it rises about 1.7 and lasts about two thirds of a second.
    if (!motor->ground().stable || !Random::Chance(0.01f)) return;
    motor->ForceUnground();
    velocity.y = 10;
  }
};

class Wanderer : public Component {
 private:
  void OnFrame() override {
    NavAgent& agent = *object().Get<NavAgent>();
    // A point of the unit sphere scaled by 9 lies at most 9 from the middle, so the goal stays on
    // the baked square, which reaches 9 to each side.
    if (!agent.HasPath()) agent.WalkTo(Flat(Random::InsideUnitSphere()) * kClearing);
  }
};

void AddIsland(Scene& scene) {
  scene.Add("Sky").Add<Environment>();
  AddSea(scene, {0, -1.5f, 0}, 130);
  Object& island = scene.Add("Island");
  const Model ground = Model()
                           .Box({100, 2, 100}, {.at = {0, -1, 30}, .color = kGrass}, 0.4f)
                           .Box({108, 1, 108}, {.at = {0, -1.5f, 30}, .color = kSand}, 0.3f);
  Show(island, ground, materials::Patterned());
  island.Add<BoxCollider>(Vec3(100, 2, 100), Vec3(0, -1, 30));

  std::vector<Vec3> clearing;
  // The box is 1 high and centred at -0.5, so its top is level with the grass at 0. Only these 18
  // by 18 units are baked, not the whole island.
  island.Add<BoxCollider>(Vec3(2 * kClearing, 1, 2 * kClearing), kDown * 0.5f).AppendTriangles(clearing);
  Navigation::Bake(clearing);
}

void AddProps(Scene& scene) {
  std::vector<Ref<Mesh>> crates;
  for (int i = 0; i < 6; ++i) {
    crates.emplace_back(Model().Box(Vec3(0.6f), {.at = kUp * 0.3f, .color = props::Festive(i)}).ToMesh());
  }
  const Ref<Mesh> tree = props::Tree().ToMesh();
  Object& all = scene.Add("Props");
  // The count goes up only when a prop is added, so a rejected spot costs another try and the
  // total is still 2,000.
  for (int placed = 0; placed < kProps;) {
    const Vec3 at{Random::Range(-48, 48), 0, Random::Range(-18, 78)};
    if (Length(at) < kClearing + 3) continue;
    Object& prop = all.AddChild("Prop", at);
    prop.transform().Rotate({0, Random::Range(0, 360), 0});
    // Every 40th prop is a tree, which makes 50 trees and 1,950 crates, all sharing seven meshes.
    prop.Add<MeshRenderer>(++placed % 40 == 0 ? tree : Random::Pick(crates));
    prop.Add<BoxCollider>(Vec3(0.6f), kUp * 0.3f);
  }
}

void AddFolk(Scene& scene) {
  Object& runner = scene.Add("Runner", {-5, 0, 0});
  runner.tag = "Player";
  runner.Add<ShadowSpot>();
  auto& circler = runner.Add<Circler>();
  circler.motor = runner.Add<CharacterMotor>();
  // The runner collides with everything but the bots' layer, so it passes through the agents.
  circler.motor->collidableLayers = ~LayerMask::Of({"Bot"});
  circler.animator = AddSkin(runner, 0).Get<Animator>();

  for (int i = 0; i < kAgents; ++i) {
    Object& bot = scene.Add("Agent", Vec3(2 * i - 4, 0, 3));
    bot.SetLayer(Layer::Named("Bot"));
    bot.Add<CapsuleCollider>(0.5f, 2.0f, kUp);
    bot.Add<NavAgent>();
    bot.Add<Wanderer>();
    bot.Add<ShadowSpot>();
    AddSkin(bot, i + 1).Get<Animator>()->SetFloat("forward", 4);
  }
}

void AddFountain(Scene& scene) {
  Object& fountain = scene.Add("Fountain", {7, 0, 9});
  Show(fountain, Model().Cylinder(1.2f, 1, {.color = kPink}).Striped(kPanel, 8));
  // At 80 a second and a lifetime of 2, about 160 stars are alive once the flow is steady.
  auto& stars = fountain.Add<ParticleEmitter>();
  stars.shape = ParticleShape::Star;
  stars.colors = {kCoin, kPink, kPanel};
  stars.loops = true;
  stars.rate = 80;
  stars.lifetime = 2;
  stars.spread = 18;
  stars.speed = 10;
  stars.gravity = 9;
  stars.size = 0.5f;
}

void AddNotice(Scene& scene) {
  Rect& screen = ui::AddScreen(scene, "Hud");
  Image& card = ui::AddCard(screen, "Notice", Spot::At(anchor::kTopLeft, {}, {620, 250}), kPanel);
  ui::AddHeadline(card, "Proving ground 🎈", Spot::At(anchor::kTop, {0, -14}, {580, 80}), 56).SetColor(kCoin);
  ui::AddText(card, "Everything at once: 2,000 props, five bots. Привет, Игрок!", Spot::Fill(30, 20, 30, 100), 38);
}

void Build(Scene& scene) {
  AddIsland(scene);
  AddProps(scene);
  AddFolk(scene);
  AddFountain(scene);
  AddNotice(scene);
  Object& camera = scene.Add("Camera", {0, 5.5f, -11});
  camera.transform().Rotate({15, 0, 0});
  camera.Add<Camera>();
}

}  // namespace

SceneEntry ProvingGround() { return {"ProvingGround", Build}; }

}  // namespace tumble::support
