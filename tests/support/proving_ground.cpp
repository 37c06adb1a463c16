#include "support/proving_ground.h"

#include "content/art/props.h"
#include "content/art/scenery.h"
#include "content/art/ui_theme.h"
#include "platform/core/random.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/environment.h"

namespace tumble::support {
namespace {

using namespace art;
using namespace art::palette;

constexpr int kProps = 2000;

void AddIsland(Scene& scene) {
  scene.Add("Sky").Add<Environment>();
  AddSea(scene, {0, -1.5f, 0}, 130);
  Show(scene.Add("Island"),
       Model()
           .Box({100, 2, 100}, {.at = {0, -1, 30}, .color = kGrass}, 0.4f)
           .Box({108, 1, 108}, {.at = {0, -1.5f, 30}, .color = kSand}, 0.3f),
       materials::Patterned());

  std::vector<Ref<Mesh>> meshes;
  for (int i = 0; i < 6; ++i)
    meshes.emplace_back(Model().Box(Vec3(0.6f), {.at = kUp * 0.3f, .color = props::Festive(i)}).ToMesh());
  const Ref<Mesh> tree = props::Tree().ToMesh();
  Object& all = scene.Add("Props");
  for (int placed = 0; placed < kProps;) {
    const Vec3 at{Random::Range(-48, 48), 0, Random::Range(-18, 78)};
    if (Length(at) < 13) continue;
    Object& prop = all.AddChild("Prop", at);
    prop.transform().Rotate({0, Random::Range(0, 360), 0});
    prop.Add<MeshRenderer>(++placed % 40 == 0 ? tree : Random::Pick(meshes));
  }
}

void AddNotice(Scene& scene) {
  Rect& screen = ui::AddScreen(scene, "Hud");
  Image& card = ui::AddCard(screen, "Notice", Spot::At(anchor::kTopLeft, {}, {620, 250}), kPanel);
  ui::AddHeadline(card, "Proving ground 🎈", Spot::At(anchor::kTop, {0, -14}, {580, 80}), 56).SetColor(kCoin);
  ui::AddText(card, "Everything at once: 2,000 props, five bots. Привет, Игрок!", Spot::Fill(30, 20, 30, 100), 38);
}

void Build(Scene& scene) {
  AddIsland(scene);
  AddNotice(scene);
  Object& camera = scene.Add("Camera", {0, 6.5f, -13});
  camera.transform().Rotate({17, 0, 0});
  camera.Add<Camera>();
}

}  // namespace

SceneEntry ProvingGround() { return {"ProvingGround", Build}; }

}  // namespace tumble::support
