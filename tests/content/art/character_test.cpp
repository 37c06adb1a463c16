/*
 * Checks the figures of the game: the size and triangle count of each skin at three levels of
 * detail, where each accessory lies, and which state the animator settles in. Skins are compared
 * through the bounds of their vertices in the rest pose, accessories through the bounds of their
 * meshes. The animation tests set parameters, let time pass and read the state's name back.
 */
#include "content/art/characters/character.h"

#include "content/art/characters/accessory_models.h"
#include "platform/animation/animator.h"
#include "platform/graphics/drawing/coarse_meshes.h"
#include "platform/graphics/mesh_renderer.h"
#include "shell/skins/accessories.h"
#include "support/test_game.h"

namespace tumble::art {
namespace {

class Character : public testing::Test {
 protected:
  support::TestGame game{[](Scene&) {}};
  // Must stay below game, which creates the scene that Active() returns.
  Object& stand = Scene::Active().Add("Stand");
};

TEST_F(Character, EverySkinStandsOnItsOriginWithinTheTriangleBudget) {
  for (int skin = 0; skin < kSkinCount; ++skin) {
    SCOPED_TRACE(SkinName(skin));
    // The renderer is taken from the object that AddSkin returns, not searched for on the stand,
    // which all the skins share.
    const auto renderer = AddSkin(stand, skin).Get<SkinnedMeshRenderer>();
    ASSERT_TRUE(renderer->HasSkin());
    std::vector<Vertex> vertices;
    renderer->AppendSkinned(vertices, SkinnedMeshRenderer::Pose::Rest);
    Bounds bounds;
    for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
    EXPECT_NEAR(bounds.min.y, 0, 0.01f);
    EXPECT_NEAR(bounds.max.y, 2.25f, 0.3f);
    // Three indices make a triangle, so the limit is 2600 triangles, or 7800 indices.
    EXPECT_LT(renderer->mesh->data().submeshes[0].size() / 3, 2600u);

    // The plainer figure for its shadow and for far away: the same shape in half the triangles or fewer.
    const Mesh& plain = renderer->mesh->Plain(true);
    ASSERT_NE(&plain, renderer->mesh.Get());
    EXPECT_LE(plain.data().submeshes[0].size() * 2, renderer->mesh->data().submeshes[0].size());
    std::vector<Vertex> plainVertices;
    renderer->AppendSkinned(plainVertices, SkinnedMeshRenderer::Pose::Rest, true);
    Bounds plainBounds;
    for (const Vertex& vertex : plainVertices) plainBounds.Include(vertex.position);
    EXPECT_LT(Distance(plainBounds.min, bounds.min) + Distance(plainBounds.max, bounds.max), 0.1f);

    // Far off, a coarser version of that, posed by the same bones: its small parts go, its size stays.
    CoarseMeshes coarse;
    const Mesh& far = coarse.For(plain, CoarseMeshes::kDetails[0]);
    ASSERT_NE(&far, &plain);
    // At most three quarters of the plain figure, which has at most half of the full one: 2400
    // triangles allow 1200 plain and 900 far.
    EXPECT_LE(far.data().submeshes[0].size() * 4, plain.data().submeshes[0].size() * 3);
    std::vector<Vertex> farVertices;
    renderer->AppendSkinned(farVertices, SkinnedMeshRenderer::Pose::Rest, far.data());
    Bounds farBounds;
    for (const Vertex& vertex : farVertices) farBounds.Include(vertex.position);
    // The limit is three times that of the plain figure, since the small parts that go may have
    // reached the edge of the bounds.
    EXPECT_LT(Distance(farBounds.min, bounds.min) + Distance(farBounds.max, bounds.max), 0.3f);
  }
}

TEST_F(Character, EveryAccessoryLiesWhereItsCategoryIsWorn) {
  for (int number = 0; number < shell::kAccessoryCount; ++number) {
    const Bounds bounds = AccessoryMesh(number).bounds();
    // Accessories are numbered by category, and the first limit that holds decides. Up to 15 they
    // are centred behind z = 0; 16 to 24 stay below 1.3 and reach past z = 0.3; 25 to 37 sit near
    // the top of a figure about 2.25 high; the rest reach past z = 0.47 and are centred above 1.1.
    // A new accessory put in the middle shifts these ranges.
    const bool fits = number <= 15   ? bounds.Center().z < 0
                      : number <= 24 ? bounds.max.y < 1.3f && bounds.max.z > 0.3f
                      : number <= 37 ? bounds.max.y > 2.1f && bounds.min.y > 1.6f
                                     : bounds.max.z > 0.47f && bounds.Center().y > 1.1f;
    EXPECT_TRUE(fits) << AccessoryOf(number).name;
    const Mesh& plain = AccessoryMesh(number).Plain(true);
    EXPECT_LT(plain.data().submeshes[0].size(), AccessoryMesh(number).data().submeshes[0].size())
        << AccessoryOf(number).name;
  }
  // Numbers start at 0, so the count itself is the first one out of range.
  EXPECT_THROW(AccessoryOf(shell::kAccessoryCount), std::out_of_range);
}

TEST_F(Character, SettlesInOneStateWhateverFlagsOverlap) {
  Animator& animator = *AddSkin(stand, 0).Get<Animator>();
  // Each row changes one parameter and leaves the earlier ones set, so the order of rows matters.
  // With Climb_Up and Climb_Down both at 1 the state is Climb_Up, and clearing Climb_Up brings out
  // Climb_Down. Once kover is cleared, the flags still set show one after another: Climb_Idle,
  // Sherif_Jump, then Run.
  const struct {
    const char* parameter;
    float value;
    const char* state;
  } steps[]{{"forward", 7, "Run"},
            {"isJump", 1, "Sherif_Jump"},
            {"Climb_Idle", 1, "Climb_Idle"},
            {"Climb_Up", 1, "Climb_Up"},
            {"Climb_Down", 1, "Climb_Up"},
            {"Climb_Up", 0, "Climb_Down"},
            {"kover", 1, "kover"},
            {"Climb_Down", 0, "kover"},
            {"kover", 0, "Climb_Idle"},
            {"Climb_Idle", 0, "Sherif_Jump"},
            {"isJump", 0, "Run"},
            {"forward", 0, "Idle"},
            {"Climb_Up", 1, "Climb_Up"},
            {"Climb_Up", 0, "Idle"}};
  for (const auto& [parameter, value, state] : steps) {
    SCOPED_TRACE(parameter);
    animator.SetFloat(parameter, value);
    game.Wait(0.5f);
    EXPECT_EQ(animator.StateName(), state);
    // A state that was entered anew each frame would have the right name but stay near time 0.
    EXPECT_GT(animator.NormalizedTime(), 0.1f);
  }
}

TEST_F(Character, SlapsOnceOverTheRun) {
  Animator& animator = *AddSkin(stand, 0).Get<Animator>();
  ASSERT_EQ(animator.LayerIndex("SlapLayer"), 1);
  animator.SetFloat("forward", 5);
  animator.SetTrigger("SlapTrigger");
  game.Wait(0.3f);
  EXPECT_EQ(animator.StateName(0), "Run");
  EXPECT_EQ(animator.StateName(1), "SlapAnimation");
  // The trigger is set once, so 0.8 s after it the slap must be over and must not have begun
  // again.
  game.Wait(0.5f);
  EXPECT_NE(animator.StateName(1), "SlapAnimation");
}

}  // namespace
}  // namespace tumble::art
