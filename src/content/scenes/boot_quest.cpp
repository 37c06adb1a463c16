#include "content/scenes/boot_quest.h"

#include "content/art/props.h"
#include "content/art/scenery.h"
#include "content/kits/course/booster_pads.h"
#include "content/kits/course/course_kit.h"
#include "content/kits/course/river_stages.h"
#include "content/kits/course/solids.h"
#include "course/player/player_check.h"
#include "course/player/walking_controller.h"
#include "course_modes/boosters.h"
#include "platform/core/random.h"
#include "platform/graphics/environment.h"
#include "platform/ui/controls/button.h"
#include "rendering/surface_textures.h"
#include "shell/wallet/money_manager.h"

namespace tumble::scenes {
namespace {

using namespace art;
using namespace art::palette;
using kits::CourseKit;
using namespace kits::stages;

constexpr float kDeck = 3;  ///< The run's height above the river.
constexpr float kSegment = 50;
constexpr float kPaid = 250;
constexpr float kIsland = 15;
constexpr float kBank = 26;  ///< Metres from the middle of the river to either bank, clear of the side paths.

constexpr Color kMoss = Color::Hex(0x9CCB5B);
constexpr Color kJungle = Color::Hex(0x2E9E52);
constexpr Color kBark = Color::Hex(0x8A5A3B);
constexpr Color kMud = Color::Hex(0xC99A6B);

/// Each stage's boots, the side that its path leaves by, and the gaps that they clear.
struct BootStage {
  int jumpSpeed;
  float gap;
  float side;
};
constexpr BootStage kBootStages[] = {{10, 3.5f, 1}, {13, 5, -1}, {16, 6.3f, 1}, {20, 8, -1}};

Model JungleTree(RandomStream& random) {
  const float height = random.Range(7, 12);
  Model tree;
  tree.Cylinder(0.5f, height, {.at = {0, height / 2, 0}, .color = kBark, .sides = 8}, 0);
  for (int crown = 0; crown < 3; ++crown) {
    const float angle = 120 * static_cast<float>(crown) + random.Range(0, 40);
    const Vec3 at = Euler(0, angle, 0) * Vec3(random.Range(0.8f, 1.8f), 0, 0) + kUp * (height + random.Range(-1, 1));
    tree.Sphere(random.Range(2.2f, 3.2f),
                {.at = at, .color = crown % 2 ? kJungle : kLeaf, .scale = {1, 0.7f, 1}, .sides = 8});
  }
  // Vines that hang from the crown.
  for (int vine = 0; vine < 3; ++vine) {
    const Vec3 top = Euler(0, 120 * static_cast<float>(vine), 0) * Vec3(2.4f, 0, 0) + kUp * (height - 0.5f);
    const Vec3 end = top + kDown * random.Range(3, 5);
    tree.Rod(top, end, 0.07f, kJungle).Sphere(0.3f, {.at = end, .color = kLeaf, .sides = 6});
  }
  return tree;
}

Model Fern(Color color) {
  Model fern;
  for (int leaf = 0; leaf < 6; ++leaf) {
    fern.Box({0.4f, 0.08f, 2.2f}, {.at = {0, 0.6f, 0}, .color = color, .turn = {-35, 60 * static_cast<float>(leaf), 0}},
             0.03f);
  }
  return fern;
}

/// A cliff of stacked rocks with a waterfall down its face, towards -z, and its foam at the foot.
Model Waterfall(float height, float width) {
  Model cliff;
  for (int layer = 0; layer < 4; ++layer) {
    const float y = height * static_cast<float>(layer) / 4;
    cliff.Box({width + 10 - 2.0f * static_cast<float>(layer), height / 4 + 0.4f, 8},
              {.at = {0, y + height / 8, 2}, .color = layer % 2 ? kMud : kMoss}, 0.6f);
  }
  cliff.Box({width + 8, 1.2f, 8}, {.at = {0, height + 0.4f, 2}, .color = kGrass}, 0.4f);
  cliff.Box({width, height, 0.6f}, {.at = {0, height / 2, -2.3f}, .color = Lighter(kWater, 0.25f)}, 0.2f);
  for (int stripe = 0; stripe < 5; ++stripe) {
    const float x = width * (static_cast<float>(stripe) / 4 - 0.5f) * 0.8f;
    cliff.Box({0.5f, height * 0.8f, 0.1f}, {.at = {x, height * 0.55f, -2.65f}, .color = kPanel}, 0.05f);
  }
  for (int foam = 0; foam < 7; ++foam) {
    const float x = width * (static_cast<float>(foam) / 6 - 0.5f);
    cliff.Sphere(1.1f + 0.3f * static_cast<float>(foam % 3), {.at = {x, 0.2f, -3}, .color = kWhite, .sides = 10});
  }
  return cliff;
}

Model Raft(Color flag) {
  Model raft;
  for (int log = 0; log < 5; ++log) {
    raft.Cylinder(0.3f, 4,
                  {.at = {-1.2f + 0.6f * static_cast<float>(log), 0.1f, 0}, .color = kWood, .turn = {90, 0, 0}});
  }
  raft.Rod({0, 0.3f, 0}, {0, 3.5f, 0}, 0.08f, kBark).Add(props::Flag(flag), {.at = {0, 1, 0}});
  return raft;
}

/// Grassy banks on either side, thick with trees, ferns and flowers, and waterfalls tumbling down from the hills.
void AddJungle(Scene& scene) {
  RandomStream random(5);
  Object& jungle = scene.Add("Jungle");
  // Each bank is one mesh, and so is what stands in the river: a handful of draws for the whole jungle.
  for (const float side : {-1.0f, 1.0f}) {
    Model bank;
    for (float x = -60; x < kPaid + 80; x += 40) {
      const float z = side * (kBank + 18);
      bank.Box({40.4f, 3, 36}, {.at = {x + 20, 0.6f, z}, .color = kGrass}, 0.8f)
          .Box({40.4f, 2.2f, 3}, {.at = {x + 20, 0.2f, side * (kBank + 0.5f)}, .color = kSand}, 0.6f);
    }
    Show(jungle.AddChild("Bank"), bank, materials::Patterned()).castsShadow = false;

    Model wild;
    for (float x = -60; x < kPaid + 80; x += random.Range(12, 17)) {
      const Vec3 at{x, 2.1f, side * random.Range(kBank + 4, kBank + 30)};
      wild.Add(random.Range(0, 1) < 0.3f ? props::Palm() : JungleTree(random), {.at = at});
      wild.Add(Fern(random.Range(0, 1) < 0.5f ? kLeaf : kMoss), {.at = at + Vec3(random.Range(-2, 2), 0, -side * 3)});
      if (random.Range(0, 1) < 0.4f) {
        wild.Add(props::Flower(props::Festive(static_cast<int>(x))), {.at = {x + 1, 2.1f, side * (kBank + 2)}});
      }
    }
    // Lily pads in the slack water by the bank, and rafts moored there.
    for (int i = 0; i < 30; ++i) {
      const Vec3 at{random.Range(-20, kPaid + 40), 0.05f, side * random.Range(kBank - 6, kBank - 1)};
      wild.Cylinder(random.Range(0.6f, 1.1f), 0.08f, {.at = at, .color = kLeaf, .sides = 10}, 0);
      if (i % 4 == 0) wild.Sphere(0.25f, {.at = at + kUp * 0.15f, .color = kPink, .sides = 6});
    }
    for (int i = 0; i < 2; ++i) {
      const Vec3 at{15 + 130 * static_cast<float>(i) + (side > 0 ? 65 : 0), 0, side * random.Range(19, 23)};
      wild.Add(Raft(props::Festive(i + (side > 0 ? 2 : 0))), {.at = at, .turn = {0, random.Range(-40, 40), 0}});
    }
    if (side > 0) {
      wild.Add(Waterfall(16, 12), {.at = {70, 1, kBank + 24}});
    } else {
      wild.Add(Waterfall(12, 8), {.at = {190, 1, -(kBank + 22)}, .turn = {0, 180, 0}});
    }
    AddModel(jungle, "Wild", wild).Get<MeshRenderer>()->castsShadow = false;
  }

  // Where the river comes from, far beyond the finish; and where each stage begins, two old trunks in the river with
  // vines slung between them, high over the jumps.
  Model river = Model().Add(Waterfall(26, 40), {.at = {kPaid + 70, -1, 0}, .turn = {0, 90, 0}});
  for (float x = kSegment; x < kPaid; x += kSegment) {
    constexpr float kTop = kDeck + 9;
    for (const float z : {-8.0f, 8.0f}) {
      river.Cylinder(0.7f, kTop + 1, {.at = {x, (kTop - 1) / 2, z}, .color = kBark, .sides = 10}, 0.15f)
          .Sphere(2.4f, {.at = {x, kTop + 1, z}, .color = kJungle, .scale = {1, 0.7f, 1}, .sides = 10});
    }
    for (float z = -7; z <= 7; z += 1) {
      const float sag = 1.6f * (1 - z * z / 49);
      river.Sphere(0.35f, {.at = {x, kTop - sag, z}, .color = static_cast<int>(z) % 2 ? kLeaf : kJungle, .sides = 6});
      if (static_cast<int>(z) % 3 == 0) {
        const float drop = 1.2f + std::abs(z) * 0.2f;
        river.Rod({x, kTop - sag, z}, {x, kTop - sag - drop, z}, 0.05f, kJungle)
            .Sphere(0.25f, {.at = {x, kTop - sag - drop, z}, .color = kPink, .sides = 6});
      }
    }
  }
  AddModel(jungle, "River", river).Get<MeshRenderer>()->castsShadow = false;
}

/// A mound of earth under the plaza, with roots down to the water.
void AddRiverbank(Scene& scene) {
  Model mound;
  mound.Box({40.6f, kDeck + 1, 30.6f}, {.at = {-20, (kDeck - 1) / 2 - 0.9f, 0}, .color = kMud}, 0.3f);
  for (float z = -13; z <= 13; z += 5) {
    mound.Rod({0.2f, kDeck - 1, z}, {1.2f, -0.5f, z + 1}, 0.25f, kBark);
  }
  AddModel(scene.Add("Riverbank"), "Mound", mound);
}

/// Takes the jump away from the player's own legs and from the plaza's boots once they are off; the pairs on the way
/// give it back, each a little higher.
class BootQuest {
 public:
  explicit BootQuest(CourseKit& course) : course_(course) {
    course::PlayerCheck& player = course_.player();
    player.controller->JumpSpeed = 0;
    hint_ = ui::AddHeadline(course_.hud(), "No boots, no jump! 👢", Spot::At(anchor::kBottom, {0, 110}, {600, 64}), 44)
                .object();
    // The plaza's pad with an offer is always boots of this kind.
    auto& plaza = static_cast<course_modes::SpringReward&>(*player.MoneyManager->springReward);
    plaza.nojump = true;
    plaza.UiNo = hint_;
  }

  BootsAndGaps Stage(const BootStage& design) {
    return {.gap = design.gap, .side = design.side, .boots = [this, design](Object& parent, Vec3 foot) {
              auto& boots = kits::AddBootsGiver(parent, foot, course_.player(), design.jumpSpeed, hint_);
              if (!first_) first_ = boots;
            }};
  }

  /// Cashing in ends the run, so the next one starts barefoot.
  void TakeOffAtEveryCashIn() const {
    const course::PlayerCheck& player = course_.player();
    for (const Ref<Object>& panel : {player.CloseUI, player.UiReturn}) {
      for (const auto& button : panel->GetAllBelow<Button>(Search::IncludeInactive)) {
        button->Bind(*first_, &course_modes::BoosterPad::OffSpring);
      }
    }
  }

 private:
  CourseKit& course_;
  Ref<Object> hint_;
  Ref<course_modes::SpringReward> first_;
};

}  // namespace

void BuildBootQuest(Scene& scene) {
  CourseKit course(scene, {.goal = "Find boots to jump! Every metre pays 10 coins",
                           .colors = {Lighter(kWood, 0.3f), kMoss, kSand, Lighter(kMud, 0.2f), Color::Hex(0xE9C46A)},
                           .plaza = Color::Hex(0xD9F0A3),
                           .vipSet = &shell::GetVipSkins::WithoutJump,
                           .height = kDeck,
                           .rides = false,
                           .paidLength = kPaid});
  BootQuest boots(course);
  course.Segment(BeamsAndRafts{}, kSegment);
  for (const BootStage& stage : kBootStages) course.Segment(boots.Stage(stage), kSegment);
  course.FinishRun(kIsland);
  course.AddRunRoamers(5);
  boots.TakeOffAtEveryCashIn();

  Object& river = AddSea(scene, {kPaid / 2, 0, 0}, 160);
  river.Add<rendering::TextureScroller>().scrollSpeed = {0.05f, 0};
  course.AddDeadlyFloor(river, 0);

  Environment& weather = scene.Add("Jungle light").Add<Environment>();
  weather.fog = {.start = 50, .end = 280};
  AddRiverbank(scene);
  AddJungle(scene);
}

}  // namespace tumble::scenes
