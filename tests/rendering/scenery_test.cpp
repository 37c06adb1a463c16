/*
 * Checks that meshes are merged by material and that surface textures scroll, on tiny meshes made
 * for the purpose. The fixture places a combiner on a parent object; tests add pieces as its
 * children, combine them, and find the merged mesh by name under that same parent. The last test
 * instead lets game time run and reads the offsets from the renderers' overrides, with the shared
 * material expected to stay as it was.
 */
#include "content/art/scenery.h"
#include "rendering/mesh_combiner.h"
#include "rendering/surface_textures.h"
#include "support/test_game.h"

namespace tumble::rendering {
namespace {

struct Scenery : ::testing::Test {
  Ref<MeshCombiner> combiner;
  // The parent stands 10 along x, so a merge that left world positions in the mesh would show up
  // in its bounds.
  support::TestGame game{[this](Scene& scene) { combiner = scene.Add("Scenery", {10, 0, 0}).Add<MeshCombiner>(); }};
  Material& red = Named("Red");
  Material& blue = Named("Blue");

  static Material& Named(std::string name) {
    Material& material = Assets::Create<Material>();
    material.name = std::move(name);
    return material;
  }
  /// Triangles that use the first three of its vertices.
  static Mesh& MeshOf(size_t vertices, size_t submeshes = 1) {
    // The index list is repeated for each submesh, so further submeshes reuse the same three
    // vertices.
    return Assets::Create<Mesh>(MeshData{std::vector<Vertex>(vertices), {submeshes, {0, 1, 2}}});
  }
  template <class Renderer = MeshRenderer>
  Renderer& Add(Mesh& mesh, Material& material, Vec3 at = {}) {
    return combiner->object().AddChild("Piece", at).Add<Renderer>(mesh, material);
  }
  const Mesh& Merged(std::string_view name) { return *combiner->object().Find(name)->Get<MeshRenderer>()->mesh; }
};

TEST_F(Scenery, MergesByMaterialInPlaceAndCanShowTheSourcesAgain) {
  MeshRenderer& moved = Add(MeshOf(3), red, {0, 5, 0});
  // A piece on an inactive object is merged all the same, and counts among the disabled renderers.
  moved.object().SetActive(false);
  // Three submeshes but only two materials, red and blue. Red thus gets three indices from the
  // first piece and six from this one, nine in all.
  Add(MeshOf(3, 3), red).materials.push_back(blue);
  combiner->CombineMeshes();
  EXPECT_EQ(Merged("CombinedMesh_Red_0").data().submeshes[0].size(), 9) << "a third submesh takes the first material";
  EXPECT_EQ(Merged("CombinedMesh_Red_0").bounds().max, Vec3(0, 5, 0));
  EXPECT_EQ(Merged("CombinedMesh_Blue_1").data().vertices.size(), 3);
  EXPECT_EQ(combiner->GetDisabledRenderers().size(), 2);

  combiner->EnableDisabledRenderers();
  combiner->ClearCombinedMeshes();
  // Gives the cleared objects a frame to go, after which just the two pieces are left under the
  // parent.
  game.Frames();
  EXPECT_TRUE(moved.enabled());
  EXPECT_EQ(combiner->object().children().size(), 2);
}

TEST_F(Scenery, WhatDoesNotFitUnderTheCapStaysVisible) {
  combiner->destroyOriginalObjects = true;
  // 65,532 + 3 is 65,535, which just fits. Three more do not, and the giant is too large even by
  // itself.
  const Ref<MeshRenderer> first = Add(MeshOf(65'532), red);
  const Ref<MeshRenderer> exact = Add(MeshOf(3), red);
  const Ref<MeshRenderer> over = Add(MeshOf(3), red);
  const Ref<MeshRenderer> giant = Add(MeshOf(65'536), blue);
  combiner->CombineMeshes();
  game.Frames();
  // The sources that were merged are destroyed, so their references turn empty; those left out
  // keep rendering.
  EXPECT_FALSE(first || exact);
  EXPECT_TRUE(over->enabled() && giant->enabled());
  EXPECT_EQ(combiner->combinedMeshObjects.size(), 1);
}

TEST_F(Scenery, SkinnedMeshesShareOneListOfBones) {
  Object& hip = Scene::Active().Add("Hip");
  Object& knee = Scene::Active().Add("Knee");
  const auto add = [&](std::vector<Ref<Object>> bones, float bindHeight) {
    MeshData data = MeshOf(3).data();
    // Gives each vertex its full weight on the first bone in the piece's own list.
    data.boneWeights.assign(3, {{0, 1}, {1, 0}});
    data.bindPoses.assign(bones.size(), Compose(kUp * bindHeight));
    Add<SkinnedMeshRenderer>(Assets::Create<Mesh>(data), red).bones = bones;
  };
  add({hip}, 1);
  // Here the knee is bone 0 and the hip bone 1, the other way round for the hip than a shared list
  // that already begins with it.
  add({knee, hip}, 2);
  combiner->CombineSkinnedMeshes();
  const MeshData& merged = Merged("CombinedSkinnedMesh_Red_0").data();
  // The hip appears once, with the pose from the first piece, and the knee follows it. Vertex 3,
  // the second piece's first, therefore moves from bone 0 to bone 1.
  EXPECT_EQ(merged.bindPoses, (std::vector{Compose(kUp), Compose(kUp * 2.0f)}));
  EXPECT_EQ(merged.boneWeights.at(2).bones[0], 0);
  EXPECT_EQ(merged.boneWeights.at(3).bones[0], 1);
}

TEST_F(Scenery, SurfacesScrollWithoutTouchingTheSharedMaterial) {
  red.Set(kBaseMapPlacement, Vec4(2, 2, 0.2f, 0));
  MeshRenderer& water = Add(MeshOf(3), red);
  auto& scroller = water.object().Add<TextureScroller>();
  MeshRenderer& lava = Add(MeshOf(3), art::materials::Lava());
  auto& fixer = lava.object().Add<SeamlessTextureFixer>();
  fixer.SetScrollingEnabled(true);
  game.Wait(10);
  // The first two numbers are the tiling, the last two the offset. The offset starts at the
  // material's 0.2 and grows by 0.1 a second, to 1.2 after ten.
  EXPECT_LT(glm::distance(water.overrides.GetVector(kBaseMapPlacement), Vec4(2, 2, 1.2f, 1)), 0.001f);
  EXPECT_LT(glm::distance(lava.overrides.GetVector(kBaseMapPlacement), Vec4(0.3f, 0.3f, 1, 1)), 0.001f);
  EXPECT_FALSE(lava.overrides.Has("_BlendSharpness")) << "the material has none";
  EXPECT_EQ(red.GetVector(kBaseMapPlacement).z, 0.2f);

  scroller.ResetOffset();
  fixer.ResetSettings();
  // Resetting goes to zero, not back to the material's own offset of 0.2.
  EXPECT_EQ(water.overrides.GetVector(kBaseMapPlacement), Vec4(2, 2, 0, 0));
  EXPECT_FALSE(lava.overrides.Has(kEmissionColor));
}

}  // namespace
}  // namespace tumble::rendering
