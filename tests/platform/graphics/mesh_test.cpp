/*
 * Checks meshes and the code that joins, simplifies, cuts and bends them, mostly by numbers:
 * vertex positions, index counts and bounds, with no picture drawn. Shapes are either a few
 * vertices written out by hand or come from art::Model. Tests that create assets or objects first
 * start a TestGame with an empty scene, and the others work on plain values. The last test turns
 * to materials, and to how a renderer's overrides and its own copy relate to the material it
 * shares.
 */
#include <gmock/gmock.h>

#include "content/art/shapes.h"
#include "platform/graphics/baking/mesh_combine.h"
#include "platform/graphics/drawing/coarse_meshes.h"
#include "platform/graphics/drawing/mesh_pieces.h"
#include "platform/graphics/mesh_renderer.h"
#include "support/test_game.h"

namespace tumble {
namespace {

using support::TestGame;
using testing::ElementsAre;

// Compares by distance, so rounding in matrices and normals does not fail a test; a difference of
// 0.001 or more does.
MATCHER_P(IsNear, expected, "") { return Distance(arg, expected) < 0.001f; }

void Empty(Scene&) {}

TEST(Mesh, AnExchangeHandsBackTheOldListsAndTellsCopiesToRefresh) {
  Mesh mesh(MeshData{.vertices = {{{0, 0, 0}}, {{1, 0, 0}}, {{0, 1, 0}}}, .submeshes = {{0, 1, 2}}});
  const uint32_t revision = mesh.revision();
  // The new data has one vertex at (5, 5, 5) and an empty submesh, so both ends of the bounds must
  // land on that point. Bounds kept from the old triangle would start at the origin.
  MeshData old = mesh.Exchange({.vertices = {{{5, 5, 5}}}, .submeshes = {{}}});
  EXPECT_EQ(old.vertices.size(), 3u);
  EXPECT_THAT(old.submeshes, ElementsAre(ElementsAre(0, 1, 2)));
  EXPECT_THAT(mesh.bounds().min, IsNear(Vec3(5)));
  EXPECT_THAT(mesh.bounds().max, IsNear(Vec3(5)));
  EXPECT_GT(mesh.revision(), revision);
}

TEST(MeshCombining, EmitsOnlyUsedVerticesInTheirOwnOrder) {
  TestGame game(Empty);
  // Five vertices at x = 0 to 4 serve two submeshes, and neither uses them all. The second also
  // names its vertices out of order.
  MeshData data{.submeshes = {{0, 1, 2}, {4, 1, 3}}};
  for (const float x : {0, 1, 2, 3, 4}) data.vertices.push_back({{x, 0, 0}});
  Mesh& mesh = Assets::Create<Mesh>(data);

  // One combined submesh is made of two parts: submesh 1 moved by 10, then submesh 0 where it is.
  const MeshData combined = CombineMeshes({{{mesh, 1, Compose({10, 0, 0})}, {mesh, 0}}});

  std::vector<float> xs;
  for (const Vertex& vertex : combined.vertices) xs.push_back(vertex.position.x);
  // Submesh 1 uses vertices 1, 3 and 4, which become 11, 13 and 14. Its indices 4, 1, 3 turn into
  // 2, 0, 1, and the second part's indices are shifted by the three vertices already there.
  EXPECT_THAT(xs, ElementsAre(11, 13, 14, 0, 1, 2));
  EXPECT_THAT(combined.submeshes, ElementsAre(ElementsAre(2, 0, 1, 3, 4, 5)));
  EXPECT_THROW(CombineMeshes({{{mesh, 2}}}), std::out_of_range);
}

TEST(MeshCombining, KeepsNormalsAndWindingOutwardUnderStretchAndMirror) {
  TestGame game(Empty);
  // The triangle's normal points along (-1, 1, 0), so it leans in x and a stretch along x has to
  // tilt it.
  MeshData slope{.vertices = {{{0, 0, 0}}, {{0, 0, 1}}, {{1, 1, 0}}}, .submeshes = {{0, 1, 2}}};
  RecomputeNormals(slope);
  Mesh& mesh = Assets::Create<Mesh>(slope);

  // Stretched four times in x, the normal must become (-1, 4, 0) before it is turned and brought
  // to length one; multiplying it like a position would give (-4, 1, 0). The mirror reverses the
  // winding, so the corners must be swapped or the recomputed normal points down. The tiny scale
  // shows that the length is restored.
  for (const Vec3 scale : {Vec3(4, 1, 1), Vec3(-4, 1, 1), Vec3(0.001f)}) {
    const MeshData combined = CombineMeshes({{{mesh, 0, Compose({}, Euler(0, 30, 0), scale)}}});
    MeshData fromWinding = combined;
    RecomputeNormals(fromWinding);
    EXPECT_THAT(combined.vertices[0].normal, IsNear(fromWinding.vertices[0].normal));
    EXPECT_GT(combined.vertices[0].normal.y, 0);
  }
}

TEST(CoarseMeshes, ABoxLosesItsBevelsAndKeepsItsSize) {
  const MeshData coarse = Coarsened(art::Model().Box({2, 1, 4}).data(), 0.15f);
  // Six sides of two triangles are what is left of a box without bevels. Taking absolute values
  // folds its eight corners onto one, at half the size.
  EXPECT_EQ(coarse.submeshes[0].size(), 12u * 3);
  for (const Vertex& vertex : coarse.vertices) EXPECT_THAT(glm::abs(vertex.position), IsNear(Vec3(1, 0.5f, 2)));
}

TEST(CoarseMeshes, AFlatRingWiderThanTheDetailStaysAndASmallOneGoes) {
  TestGame game(Empty);
  // 44 triangles for the bevelled box, 20 for each ring; at the plainest level the box keeps 12.
  const Mesh& tile = art::Model()
                         .Box({2, 1, 2})
                         .Disc(0.8f, {.at = {0, 0.52f, 0}, .sides = 10}, 0.5f)
                         .Disc(0.2f, {.at = {0.6f, 0.52f, 0.6f}, .sides = 10}, 0.1f)
                         .ToMesh();
  CoarseMeshes coarse;
  // The large ring, 1.6 m across, is wider than the detail of 0.7 m and stays. The small one, 0.4
  // m across, goes, which leaves 32 triangles.
  EXPECT_EQ(coarse.For(tile, 0.7f).data().submeshes[0].size(), (12u + 20) * 3);
}

TEST(CoarseMeshes, ARopeKeepsItsThickness) {
  // The detail of 0.6 m is twenty times the rope's radius, so a plain merging of near points would
  // flatten it to a line.
  const Mesh rope(Coarsened(art::Model().Rod({}, {0, 5, 0}, 0.03f, kWhite).data(), 0.6f));
  EXPECT_NEAR(rope.bounds().Size().x, 0.06f, 0.03f);
  EXPECT_NEAR(rope.bounds().Size().z, 0.06f, 0.03f);
}

TEST(MeshPieces, EachShapeLiesWhollyInOnePieceAndThePlainerLevelsKeepWhatIsLarge) {
  // Boxes 3 m apart, so that some straddle the edges of the pieces; 44 triangles each with their bevels, 12 without;
  // each with a painted ring of 20 on top, thinner than the 0.6 m detail of the second plainer level but wider.
  art::Model row;
  for (int i = 0; i < 40; ++i) {
    row.Box({2, 1, 2}, {.at = {3.0f * i, 0, 0}}).Disc(0.8f, {.at = {3.0f * i, 0.52f, 0}, .sides = 10}, 0.5f);
  }
  MeshData data = row.data();
  // A second submesh repeats the indices of the first box and its ring, so that one shape is drawn
  // by two submeshes and the cut has to keep them apart.
  data.submeshes.push_back({data.submeshes[0].begin(), data.submeshes[0].begin() + 64 * 3});
  const Mesh mesh(data);

  MeshPieces pieces;
  const MeshPieces::Cut* cut = pieces.For(mesh);
  ASSERT_NE(cut, nullptr);
  EXPECT_GE(cut->pieces.size(), 10u);
  constexpr uint32_t kBox = 64 * 3;
  std::array<size_t, 2> whole{};
  for (const MeshPieces::Piece& piece : cut->pieces) {
    // Entry n names the level that is drawn when level n is asked for, so level 2 falls back on
    // level 1 here.
    EXPECT_THAT(piece.drawnAs, ElementsAre(0, 1, 1, 3))
        << "the rings stay, the next level would save nothing, and the plainest has a detail wider than a box";
    for (size_t submesh = 0; submesh < 2; ++submesh) {
      // Runs are indexed by submesh and then by level. A piece of three shapes has 576 indices as
      // it is and 288 at level 1. In the second submesh a run may be empty, and then both counts
      // are 0.
      const IndexRun asItIs = piece.runs[submesh][0], plainer = piece.runs[submesh][1];
      EXPECT_EQ(asItIs.count % kBox, 0u);
      EXPECT_EQ(plainer.count, asItIs.count / kBox * (12 + 20) * 3);
      whole[submesh] += asItIs.count;
      const auto inPiece = [&](IndexRun run, const Mesh& vertices) {
        // Both runs point into the same index list, but the plainer one counts vertices of
        // cut->plainer, so each run has to be looked up in its own mesh.
        for (const uint32_t index : std::span(cut->indices[submesh]).subspan(run.first, run.count)) {
          EXPECT_TRUE(piece.bounds.Contains(vertices.data().vertices.at(index).position));
        }
      };
      inPiece(asItIs, mesh);
      inPiece(plainer, cut->plainer);
    }
  }
  // The runs of all pieces add up to the whole mesh, so no triangle is lost or drawn twice.
  EXPECT_EQ(whole[0], data.submeshes[0].size());
  EXPECT_EQ(whole[1], kBox);

  // A single small box is not worth cutting, and null tells the caller to draw the mesh whole.
  EXPECT_EQ(pieces.For(Mesh(art::Model().Box({2, 1, 2}).data())), nullptr);
  // This index is one past the last vertex.
  data.submeshes[1].push_back(static_cast<uint32_t>(data.vertices.size()));
  EXPECT_EQ(pieces.For(Mesh(data)), nullptr) << "a broken mesh is drawn whole, to be reported";
}

TEST(Skinning, BlendsBonesAndSurvivesLosingOne) {
  TestGame game(Empty);
  Object& hip = Scene::Active().Add("Hip", {5, 0, 0});
  Object& arm = hip.AddChild("Arm", {0, 1, 0});
  // The same point is bound in three ways: wholly to the arm, half to each bone, and to none. The
  // arm's bind pose takes away its height of 1 m, which brings the point to (0, 1, 0) in the arm's
  // own space.
  const MeshData data{.vertices = {{{0, 2, 0}}, {{0, 2, 0}}, {{0, 2, 0}}},
                      .boneWeights = {{{1}, {1}}, {{0, 1}, {0.5f, 0.5f}}, {}},
                      .bindPoses = {Mat4(), Compose({0, -1, 0})}};
  auto& skin = hip.Add<SkinnedMeshRenderer>(Assets::Create<Mesh>(data));
  skin.bones = {hip, arm};
  const auto positions = [&] {
    std::vector<Vertex> vertices;
    skin.AppendSkinned(vertices, SkinnedMeshRenderer::Pose::Animated);
    return std::vector{vertices[0].position, vertices[1].position, vertices[2].position};
  };

  arm.transform().SetLocalRotation(Euler(90, 0, 0));
  // The turned arm carries (0, 1, 0) to (0, 0, 1), which is (5, 1, 1) in the world. The hip alone
  // would give (5, 2, 0), and half of each gives (5, 1.5, 0.5). The point without weights stays
  // with the hip.
  EXPECT_THAT(positions(), ElementsAre(IsNear(Vec3(5, 1, 1)), IsNear(Vec3(5, 1.5f, 0.5f)), IsNear(Vec3(5, 2, 0))));
  EXPECT_TRUE(skin.bounds().Contains({5, 1.5f, 0.5f}));

  // The list of bones still has its entry for the arm, and the points bound to it must fall back
  // to where the hip puts them.
  arm.DestroyNow();
  EXPECT_THAT(positions(), testing::Each(IsNear(Vec3(5, 2, 0))));
}

TEST(Materials, OverridesAndOwnCopiesLeaveTheSharedOneAlone) {
  TestGame game(Empty);
  constexpr Color kRed{1, 0, 0, 1};
  Material& shared = Assets::Create<Material>(kRed);
  auto& faded = Scene::Active().Add("Faded").Add<MeshRenderer>(nullptr, shared);
  auto& own = Scene::Active().Add("Own").Add<MeshRenderer>(nullptr, shared);

  // The override changes the alpha for this renderer alone, and that is enough to make it count as
  // see-through.
  faded.overrides.Set("_Color", kRed.WithAlpha(0.5f));
  own.OwnMaterial().SetColor(kBlack);

  EXPECT_EQ(shared.color(), kRed);
  EXPECT_TRUE(faded.AppearanceOf().IsSeeThrough());
  // A second call has to return the copy made by the first, or the black would be gone.
  EXPECT_EQ(own.OwnMaterial().color(), kBlack);
  EXPECT_EQ(own.AppearanceOf(3).color, kBlack) << "the first material stands in";
  faded.overrides.Clear();
  EXPECT_EQ(faded.AppearanceOf().color, kRed);
  // The base colour holds a colour, so a plain number is refused.
  EXPECT_THROW(shared.Set(kBaseColor, 1.0f), std::invalid_argument);
}

}  // namespace
}  // namespace tumble
