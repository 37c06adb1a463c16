/*
 * Draws small scenes with the game's renderer and judges them by single pixels and by the counts
 * of draw calls and triangles. The Drawing fixture starts a game with one camera overhead. A test
 * adds objects and calls Draw(), which draws and captures the picture, then reads it with At() for
 * a point in the world or OnScreen() for a point on the screen. Both read the last capture, so
 * Draw() must run again after a change before its effect can be seen. Shadows and smooth edges
 * depend on the quality level, which many tests therefore set or step through.
 */
#include <gmock/gmock.h>

#include "content/art/shapes.h"
#include "platform/core/screen.h"
#include "platform/graphics/baking/model_sprite.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/environment.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/quality.h"
#include "platform/graphics/shadow_spot.h"
#include "support/test_game.h"

namespace tumble {

// GoogleTest finds this by the argument's namespace, so it has to stay outside the unnamed one
// below. A failed match then prints opaque red as #FF0000FF.
void PrintTo(const Color32& color, std::ostream* out) {
  *out << fmt::format("#{:02X}{:02X}{:02X}{:02X}", color.r, color.g, color.b, color.a);
}

namespace {

using testing::Not;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kGrass = Color::Hex(0x7ED957);
constexpr Color kBackground = Sky().horizon;

// Takes the channel that is furthest off and allows 8 steps of 255, which leaves room for rounding
// and blending. Alpha is not compared.
MATCHER_P(Shows, color, "") {
  const Color32 wanted = color;
  return std::max({std::abs(arg.r - wanted.r), std::abs(arg.g - wanted.g), std::abs(arg.b - wanted.b)}) <= 8;
}

/// A camera 10 m up that looks straight down, with +z at the top of a small picture.
class Drawing : public testing::Test {
 protected:
  // The game runs this when it builds the scene, so the camera is there again after LoadScene() or
  // Restart(), while objects added by a test are not.
  static void Build(Scene& scene) {
    scene.Add("Camera", {0, 10, 0}).Add<Camera>().transform().SetRotation(Euler(90, 0, 0));
  }

  /// A tile 2 m square that shows its plain colour.
  static MeshRenderer& AddTile(Vec3 position, Color color) {
    // Tiles share one mesh under this key, but each gets a new material, so tiles of different
    // colours still have the same shape.
    Mesh& tile = Assets::Cached("tile", []() -> Mesh& { return art::Model().Sheet({2, 2}).ToMesh(); });
    auto& renderer = Scene::Active().Add("Tile", position).Add<MeshRenderer>(tile, Assets::Create<Material>(color));
    renderer.overrides.Set(kGlow, 1.0f);
    return renderer;
  }

  // Appends one quad and the batch that draws it. Callers fill in only the texture and the clip of
  // the batch, as its range of indices is set here.
  static void AddQuad(OverlayMesh& mesh, Area area, Color color, OverlayMesh::Batch batch = {}) {
    // Indices count from the start of the whole mesh. A second quad gets vertices 4 to 7 and so
    // the indices 4, 5, 6, 4, 6, 7.
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
      // Positions run upwards but rows of a texture run downwards, so v is turned over to keep
      // pictures upright.
      mesh.vertices.push_back({Vec3(area.min + area.Size() * corner, 0), {corner.x, 1 - corner.y}, color});
    }
    // This must be read before the six new indices are added, or the batch would start behind its
    // own quad.
    batch.firstIndex = static_cast<uint32_t>(mesh.indices.size());
    batch.indexCount = 6;
    mesh.batches.push_back(batch);
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + corner);
  }

  // Unlike game.Draw(), which gives back the counts, this also refreshes the picture that At() and
  // OnScreen() read.
  void Draw(const Overlays& overlays = {}) {
    game.renderer().Draw(overlays);
    picture = game.renderer().Capture();
  }
  // Screen points have y = 0 at the bottom and the bitmap has row 0 at the top: in a picture 240
  // high, y = 10 is row 229.
  Color32 OnScreen(int x, int y) const { return picture.At(x, picture.size.y - 1 - y); }
  // Gives the pixel where the main camera sees this point, whatever is drawn there, so something
  // in front of the point shows instead. It needs a main camera; without one, use OnScreen().
  Color32 At(Vec3 worldPoint) const {
    const Vec3 point = Camera::Main()->ToScreen(worldPoint);
    return OnScreen(FloorToInt(point.x), FloorToInt(point.y));
  }

  support::TestGame game{Build, {.size = {320, 240}}};
  Bitmap picture;
};

TEST_F(Drawing, SunlitGroundShowsItsPaintAndShadowsAreColoured) {
  // The sun stands towards -x, so shadows fall towards +x. From the roof, 3 m up, they move by 3 /
  // 1.3 = 2.3 m.
  Scene::Active().Add("Noon").Add<Environment>().lighting.toSun = {-1, 1.3f, 0};
  Scene::Active().Add("Ground").Add<MeshRenderer>(art::Model().Sheet({30, 30}, {.color = kGrass}).ToMesh());
  Scene::Active().Add("Roof", {0, 3, 2}).Add<MeshRenderer>(art::Model().Box({1.5f, 0.3f, 1.5f}).ToMesh());

  for (int level = 0; level < Quality::kLevelCount; ++level) {
    SCOPED_TRACE(level);
    Quality::SetLevel(level);
    Draw();
    EXPECT_THAT(At({3, 0, -3}), Shows(kGrass));
    // This is the middle of the roof's shadow. The camera's line to it passes the roof's height at
    // x = 1.6, clear of the roof, which ends at 0.75.
    const Color32 shade = At({2.3f, 0, 2});
    if (level == Quality::kLow) {
      EXPECT_THAT(shade, Shows(kGrass));
    } else {
      // Sunlit grass has 217 of green and 87 of blue. Shade takes much of the green but must leave
      // most of the blue, so a plain darkening of all channels would fail.
      EXPECT_THAT(shade.g, testing::AllOf(testing::Gt(120), testing::Lt(180)));
      EXPECT_GT(shade.b, 75) << "the sky lights it";
    }
  }
}

TEST_F(Drawing, FarSceneryTakesNoSunShadowAndNearerThingsStillHideIt) {
  Scene::Active().Add("Noon").Add<Environment>().lighting.toSun = {-1, 1.3f, 0};
  auto& hills =
      Scene::Active().Add("Hills").Add<MeshRenderer>(art::Model().Sheet({30, 30}, {.color = kGrass}).ToMesh());
  hills.backdrop = true;
  Scene::Active().Add("Roof", {0, 3, 2}).Add<MeshRenderer>(art::Model().Box({1.5f, 0.3f, 1.5f}).ToMesh());
  // The tile lies half a metre above the backdrop, which shows that the backdrop does not paint
  // over nearer things.
  AddTile({3, 0.5f, -3}, kRed);

  for (const int level : {Quality::kHigh, Quality::kMedium}) {
    Quality::SetLevel(level);
    Draw();
    EXPECT_THAT(At({2.3f, 0, 2}), Shows(kGrass)) << level;
    EXPECT_THAT(At({3, 0.5f, -3}), Shows(kRed)) << level;
  }
  // The same point darkens once the sheet is no longer a backdrop, which proves that the roof did
  // throw a shadow there.
  hills.backdrop = false;
  Draw();
  EXPECT_THAT(At({2.3f, 0, 2}), Not(Shows(kGrass)));
}

TEST_F(Drawing, APlainerVersionCastsTheShadowAndStandsInWhereTheShapeIsSmall) {
  Scene::Active().Add("Noon").Add<Environment>().lighting.toSun = {-1, 1.3f, 0};
  // Sheets 0.1 m apart have two triangles each, so the count of triangles tells which version was
  // drawn.
  const auto stack = [](float side, int sheets) {
    art::Model model;
    for (int sheet = 0; sheet < sheets; ++sheet) model.Sheet({side, side}, {.at = {0, 0.1f * sheet, 0}});
    return model.data();
  };
  // What the scene costs without a stack is taken off each result below.
  const int nothing = game.Draw().triangles;
  const auto drawn = [&](float side, std::optional<MeshData> plainer) {
    Mesh& mesh = Assets::Create<Mesh>(stack(side, 3));
    if (plainer) mesh.plainer = Assets::Create<Mesh>(*plainer);
    Object& shown = Scene::Active().Add("Stack", {0, 1, 0});
    shown.Add<MeshRenderer>(mesh);
    const int triangles = game.Draw().triangles - nothing;
    // Hidden again, so the next call starts from the same empty scene.
    shown.SetActive(false);
    return triangles;
  };
  // The extra empty submesh gives this version two where the full mesh has one.
  MeshData twoLooks = stack(2, 1);
  twoLooks.submeshes.emplace_back();

  // The first number is for the picture and the second for the shadow. Three sheets make 6
  // triangles, and a single one makes 2.
  EXPECT_EQ(drawn(2, std::nullopt), 6 + 6);
  EXPECT_EQ(drawn(2, stack(2, 1)), 6 + 2) << "seen whole, and the shadow from the plainer one";
  EXPECT_EQ(drawn(0.4f, stack(0.4f, 1)), 2 + 2) << "small in the picture";
  EXPECT_EQ(drawn(2, twoLooks), 6 + 6) << "a plainer version that does not fit is left alone";
}

TEST_F(Drawing, OnlyTheHighestQualitySmoothsEdges) {
  // The tile is turned by 20 degrees so that its edges cut across rows of pixels. Edges in line
  // with the pixels would show hardly any mixed ones.
  AddTile({}, kBlack).transform().SetRotation(Euler(0, 20, 0));
  const auto inBetween = [&](int level) {
    Quality::SetLevel(level);
    Draw();
    // Neither the black tile nor the background falls in this range of blue, so it counts only
    // mixed pixels along the edges.
    return std::ranges::count_if(picture.pixels, [](Color32 pixel) { return pixel.b > 30 && pixel.b < 225; });
  };
  EXPECT_GT(inBetween(Quality::kHigh), 80);
  EXPECT_EQ(inBetween(Quality::kLow), 0);
}

TEST_F(Drawing, CopiesShareADrawCallAndWhatIsOutOfViewCostsNothing) {
  // At this level no sun shadow is drawn, so each visible tile adds just its two triangles.
  Quality::SetLevel(Quality::kLow);
  AddTile({}, kRed);
  const DrawStats one = game.Draw();

  AddTile({3, 0, 0}, kGreen);
  AddTile({-3, 0, 0}, kBlue);
  // This tile is out of view to the side, and the next is 20 m up, behind the camera. The two
  // after that are ruled out by a disabled renderer and by a layer the camera does not show.
  AddTile({40, 0, 0}, kRed);
  AddTile({0, 20, 0}, kRed);
  AddTile({0, 0, 3}, kRed).SetEnabled(false);
  AddTile({0, 0, -3}, kRed).object().SetLayer(Layer::Named("Unseen"));
  Camera::Main()->visibleLayers = Layer();
  Draw();

  // Only the green and blue tiles add triangles, and they join the first tile's draw call although
  // each has a material of its own.
  EXPECT_EQ(game.renderer().stats().drawCalls, one.drawCalls);
  EXPECT_EQ(game.renderer().stats().triangles, one.triangles + 4);
  EXPECT_THAT(At({3, 0, 0}), Shows(kGreen));
  EXPECT_THAT(At({-3, 0, 0}), Shows(kBlue));
}

TEST_F(Drawing, OnlyThePiecesOfALongMeshThatAreInViewAreDrawn) {
  Quality::SetLevel(Quality::kLow);
  const DrawStats empty = game.Draw();
  art::Model row;
  // The row reaches 90 m to both sides and would cost 61 * 44 = 2684 triangles if it were drawn
  // whole. The limit below is 396.
  for (int i = -30; i <= 30; ++i) row.Box({2, 1, 2}, {.at = {3.0f * i, 0, 0}});
  auto& renderer = Scene::Active().Add("Row").Add<MeshRenderer>(row.ToMesh(), Assets::Create<Material>(kRed));
  renderer.overrides.Set(kGlow, 1.0f);
  Draw();

  // The camera sees five of the sixty-one boxes, and their pieces hold three each at most.
  EXPECT_LE(game.renderer().stats().triangles - empty.triangles, 3 * 3 * 44);
  for (const float x : {-6.0f, -3.0f, 0.0f, 3.0f, 6.0f}) EXPECT_THAT(At({x, 0.5f, 0}), Shows(kRed));
}

TEST_F(Drawing, FollowsChangesOfMeshScaleScreenAndScene) {
  MeshRenderer& tile = AddTile({}, kRed);
  // The tile gets a mesh of its own first, so that SetData() does not change the one shared by all
  // tiles.
  tile.mesh = art::Model().Sheet({2, 2}).ToMesh();
  Draw();
  tile.mesh->SetData(art::Model().Sheet({2, 2}, {.at = {3, 0, 0}}).data());
  // The mirror moves the sheet from x = 3 to x = -3 and reverses its winding, and it must still be
  // seen from above.
  tile.transform().SetLocalScale({-1, 1, 1});
  Screen::Get().Resize({400, 200});
  Draw();
  EXPECT_EQ(picture.size, IVec2(400, 200));
  EXPECT_THAT(At({-3, 0, 0}), Shows(kRed));
  EXPECT_THAT(At({}), Shows(kBackground));

  // The scene is built anew with only its camera, so nothing of the old tile may remain in the
  // picture.
  game.LoadScene(0);
  Draw();
  EXPECT_THAT(At({-3, 0, 0}), Shows(kBackground));

  game.Restart();
  AddTile({}, kGreen);
  Draw();
  EXPECT_THAT(At({}), Shows(kGreen));
}

TEST_F(Drawing, SeeThroughThingsAndWorldOverlaysBlendFarthestFirst) {
  // The upper tile is added first, so drawing in the order of the scene would give the wrong
  // mixture.
  AddTile({0, 3, 0}, kBlue.WithAlpha(0.5f));
  AddTile({0, 1, 0}, kRed.WithAlpha(0.5f));
  AddTile({}, kBlack);
  AddTile({3, 3, 0}, kRed);
  OverlayMesh sign;
  AddQuad(sign, {{-5, -1}, {5, 1}}, kGreen.WithAlpha(0.5f));

  // Overlays lie in their own xy plane, and the turn by -90 degrees lays the sign flat to face the
  // camera.
  Draw({.inWorld = {{&sign, Compose({0, 2, 0}, Euler(-90, 0, 0))}}});

  // From the bottom up, black under half red gives (0.5, 0, 0), then half green (0.25, 0.5, 0),
  // then half blue (0.125, 0.25, 0.5). Any other order gives other numbers.
  EXPECT_THAT(At({}), Shows(Color{0.125f, 0.25f, 0.5f}));
  EXPECT_THAT(At({3, 3, 0}), Shows(kRed)) << "a solid thing hides the sign";
}

TEST_F(Drawing, AWorldOverlayOnTopShowsThroughWhatStandsInFront) {
  AddTile({}, kBlack);
  AddTile({0, 3, 0}, kRed);
  OverlayMesh marker;
  AddQuad(marker, {{-0.5f, -0.5f}, {0.5f, 0.5f}}, kGreen);
  const Mat4 below = Compose({0, 1, 0}, Euler(-90, 0, 0));

  Draw({.inWorld = {{&marker, below}}});
  EXPECT_THAT(At({0, 1, 0}), Shows(kRed)) << "hidden as ever";
  // The third value puts the overlay on top: it is drawn even where a solid thing is nearer to the
  // camera.
  Draw({.inWorld = {{&marker, below, true}}});
  EXPECT_THAT(At({0, 1, 0}), Shows(kGreen));
}

TEST_F(Drawing, WorldOverlaysInARowShareADrawCallAndStayInPlace) {
  AddTile({}, kBlack);
  AddTile({0, 2, 0}, kBlue.WithAlpha(0.5f));
  const auto flat = [](float height, float x = 0) { return Compose({x, height, 0}, Euler(-90, 0, 0)); };
  OverlayMesh below, above, aside;
  AddQuad(below, {{-5, -1}, {5, 1}}, kGreen.WithAlpha(0.5f));
  AddQuad(above, {{-5, -1}, {5, 1}}, kRed.WithAlpha(0.5f));
  AddQuad(aside, {{-0.5f, -0.5f}, {0.5f, 0.5f}}, kRed);
  Draw();
  // The count without signs is the base, so only what the overlays add is compared.
  const int alone = game.renderer().stats().drawCalls;

  // The signs are passed out of order. Sorted by distance they are below at 1 m, the tile at 2 m,
  // above at 3 m and aside at 4 m, so the last two follow one another and share a call.
  Draw({.inWorld = {{&above, flat(3)}, {&below, flat(1)}, {&aside, flat(4, 3)}}});

  EXPECT_EQ(game.renderer().stats().drawCalls, alone + 2) << "the see-through tile parts the signs below and above";
  // Black under half green, half blue and half red becomes (0, 0.5, 0), (0, 0.25, 0.5) and then
  // (0.5, 0.125, 0.25).
  EXPECT_THAT(At({}), Shows(Color{0.5f, 0.125f, 0.25f}));
  EXPECT_THAT(At({3, 4, 0}), Shows(kRed));
}

TEST_F(Drawing, ScreenOverlaysAreOrderedClippedAndUprightEvenWithoutACamera) {
  // With no camera, At() cannot be used, so the checks below go by screen points.
  Camera::Main()->SetEnabled(false);
  Bitmap redOverBlue({1, 2}, kRed);
  redOverBlue.At(0, 1) = kBlue;
  Texture& texture = Assets::Create<Texture>(redOverBlue);
  OverlayMesh lower, upper;
  AddQuad(lower, {{0, 0}, {100, 100}}, kWhite, {.texture = texture});
  // The clip belongs to one batch: it cuts the green quad, while the black one in the same mesh
  // lies outside it and is still drawn.
  AddQuad(upper, {{0, 0}, {320, 240}}, kGreen, {.clip = Area{{50, 0}, {150, 20}}});
  AddQuad(upper, {{200, 200}, {220, 220}}, kBlack);

  Draw({.onScreen = {&lower, &upper}});
  EXPECT_THAT(OnScreen(10, 90), Shows(kRed));
  EXPECT_THAT(OnScreen(49, 10), Shows(kBlue));
  // The clip covers its lower edges but not its upper ones: x = 50 and y = 19 are in, x = 49 and y
  // = 20 are out. Where the green is cut, the blue lower half of the texture shows.
  EXPECT_THAT(OnScreen(50, 19), Shows(kGreen));
  EXPECT_THAT(OnScreen(50, 20), Shows(kBlue));
  EXPECT_THAT(OnScreen(210, 210), Shows(kBlack));

  // The texture has been drawn already, so this also shows that a later edit reaches the screen.
  // Half black over the background leaves half its brightness.
  texture.Edit().At(0, 0) = kBlack.WithAlpha(0.5f);
  Draw({.onScreen = {&lower}});
  EXPECT_THAT(OnScreen(10, 90), Shows(kBackground * 0.5f));
}

TEST_F(Drawing, TheWorldShowsWhereverTheInterfaceDoesNotCoverItWhole) {
  // Scaled to 20 m, the tile fills the view, so red must show wherever the panel lets the world
  // through.
  AddTile({}, kRed).transform().SetLocalScale(Vec3(10));
  OverlayMesh panel;
  AddQuad(panel, {{0, 0}, {100, 240}}, kGreen);
  AddQuad(panel, {{100, 0}, {200, 240}}, kGreen.WithAlpha(0.5f));
  // The quad spans the full height, but its clip ends at y = 100. Going by the quad alone would
  // take the world above it for hidden.
  AddQuad(panel, {{200, 0}, {320, 240}}, kBlue, {.clip = Area{{200, 0}, {320, 100}}});
  for (const int level : {Quality::kHigh, Quality::kMedium, Quality::kLow}) {
    SCOPED_TRACE(level);
    Quality::SetLevel(level);
    Draw({.onScreen = {&panel}});
    EXPECT_THAT(OnScreen(50, 120), Shows(kGreen));
    EXPECT_THAT(OnScreen(150, 120), Shows(Color{0.5f, 0.5f, 0, 1}));
    EXPECT_THAT(OnScreen(260, 50), Shows(kBlue));
    EXPECT_THAT(OnScreen(260, 150), Shows(kRed));
  }
}

TEST_F(Drawing, TheSpotLiesOnTheNearestFloorAndStopsAtItsEdge) {
  // The upper tile ends at x = 1 and throws no sun shadow on the floor 2 m below, so that a dark
  // pixel comes from the spot.
  AddTile({}, kWhite).castsShadow = false;
  AddTile({0, -2, 0}, kWhite).transform().SetLocalScale(Vec3(5));
  Scene::Active().Add("Jumper", {0.9f, 1.5f, 0}).Add<ShadowSpot>();

  for (const int level : {Quality::kHigh, Quality::kLow}) {
    Quality::SetLevel(level);
    Draw();
    // The jumper is over x = 0.9. The spot darkens the tile beside it, does not reach the middle,
    // and must not hang in the air beyond the edge at x = 1.
    EXPECT_LT(At({0.8f, 0, 0}).r, 180);
    EXPECT_THAT(At({0, 0, 0}), Shows(kWhite));
    EXPECT_THAT(At({1.15f, 0, 0}), Shows(kWhite));
  }

  // At x = 3 the small tile is no longer below the jumper, so the spot has to fall on the lower
  // floor.
  Scene::Active().FindNamed("Jumper")->transform().SetPosition({3, 1.5f, 0});
  Draw();
  EXPECT_LT(At({3, -2, 0}).r, 180);
}

/// Draws all below it 3 m to the right.
class Sidestep : public Component, public PoseSource {
 public:
  // Counts the requests for a pose, so a test can see whether the renderer asked at all.
  int asked = 0;

  Mat4 DrawnMatrix(const Object& posed) override {
    ++asked;
    // The shift is applied last, so it is 3 m along the world's x axis however the object is
    // turned.
    return Compose({3, 0, 0}) * posed.transform().matrix();
  }
};

TEST_F(Drawing, RigidAndSkinnedMeshesTakeTheirPoseOnlyWhenInView) {
  Object& figure = Scene::Active().Add("Figure");
  const auto& pose = figure.Add<Sidestep>();
  MeshRenderer& hat = AddTile({0, 0, 2}, kRed);
  hat.object().SetParent(figure);
  MeshData data = hat.mesh->data();
  // Every vertex hangs wholly on bone 0, and the single bind pose is the identity, so the sheet
  // goes where the bone goes.
  data.boneWeights.assign(data.vertices.size(), {{0}, {1}});
  data.bindPoses.emplace_back();
  auto& body = figure.Add<SkinnedMeshRenderer>(Assets::Create<Mesh>(data), Assets::Create<Material>(kBlue));
  // This carries over the full glow, so the body shows its plain colour like the hat.
  body.overrides = hat.overrides;
  body.bones = {figure.AddChild("Bone", {0, 0, -2})};

  Draw();
  // Both are found 3 m to the right of their objects: the hat by its own place, the body by its
  // bone's.
  EXPECT_THAT(At({3, 0, 2}), Shows(kRed));
  EXPECT_THAT(At({3, 0, -2}), Shows(kBlue));

  const int asked = pose.asked;
  figure.transform().SetPosition({500, 0, 0});
  Draw();
  // Things out of view must be sorted out before their pose is worked out, so the count stays as
  // it was.
  EXPECT_EQ(pose.asked, asked);
}

TEST_F(Drawing, BentMeshesThatShareALookShareADrawCallAndKeepTheirOwnPlaces) {
  Quality::SetLevel(Quality::kLow);
  const Ref<Material> blue = Assets::Create<Material>(kBlue);
  // The figure itself stays at the origin and only its bone is placed, so a sheet in the right
  // spot proves that its own bones were used. Each figure also has its own mesh.
  const auto addFigure = [](Vec3 position, Ref<Material> material, float alpha = 1) {
    MeshData data = art::Model().Sheet({2, 2}).data();
    data.boneWeights.assign(data.vertices.size(), {{0}, {1}});
    data.bindPoses.emplace_back();
    Object& figure = Scene::Active().Add("Figure");
    auto& body = figure.Add<SkinnedMeshRenderer>(Assets::Create<Mesh>(data), material);
    body.overrides.Set(kGlow, 1.0f);
    body.overrides.Set(kBaseColor, material->color().WithAlpha(alpha));
    body.bones = {figure.AddChild("Bone", position)};
  };
  addFigure({}, blue);
  const DrawStats one = game.Draw();

  addFigure({3, 0, 0}, blue);
  addFigure({-3, 0, 0}, Assets::Create<Material>(kRed));
  addFigure({0, 0, 3}, blue, 0.5f);
  addFigure({0, 0, -3}, blue, 0.5f);
  Draw();

  // The second opaque blue figure joins the first. Red needs its own call because its material
  // differs, unlike the rigid tiles above, and see-through figures are drawn one by one.
  EXPECT_EQ(game.renderer().stats().drawCalls, one.drawCalls + 3) << "one for red, one for each see-through figure";
  EXPECT_EQ(game.renderer().stats().triangles, one.triangles + 8);
  EXPECT_THAT(At({3, 0, 0}), Shows(kBlue));
  EXPECT_THAT(At({-3, 0, 0}), Shows(kRed));
  EXPECT_THAT(At({0, 0, -3}), Not(Shows(kBlue))) << "blended with the sky";
}

TEST_F(Drawing, AModelSpriteIsDrawnWhenFirstShownThoughItsModelIsGone) {
  const Template totem{"Totem", [](Object& root) {
                         art::Model model;
                         // The model stands 7 m off the origin, so the sprite shows it only if the
                         // picture is framed around the model.
                         model.Box({1, 1, 1}, {.at = {7, 1, 0}, .color = kRed}).Box({1, 1, 1}, {{7, 0, 0}, kBlue});
                         root.Add<MeshRenderer>(model.ToMesh()).overrides.Set(kGlow, 1.0f);
                       }};
  const Ref<Texture> texture = ModelSprite(totem, {.size = {64, 64}}).texture;
  // Only the camera is left, so the objects made for the sprite do not stay in the scene.
  EXPECT_EQ(Scene::Active().roots().size(), 1u);
  AddTile({3, 0, 0}, kGreen);
  game.Frames();
  OverlayMesh icon;
  AddQuad(icon, {{0, 0}, {64, 64}}, kWhite, {.texture = texture});

  Draw({.onScreen = {&icon}});
  // Red stands above blue as in the model, and the sprite's margin is clear, so the background
  // shows through it.
  EXPECT_THAT(OnScreen(32, 48), Shows(kRed));
  EXPECT_THAT(OnScreen(32, 12), Shows(kBlue));
  EXPECT_THAT(OnScreen(4, 32), Shows(kBackground));
  // Drawing the sprite's texture must not disturb the main picture of the same frame.
  EXPECT_THAT(At({3, 0, 0}), Shows(kGreen));

  const int firstCalls = game.renderer().stats().drawCalls;
  Draw({.onScreen = {&icon}});
  // The first draw also had to paint the model into the texture; the second only uses the result.
  EXPECT_LT(game.renderer().stats().drawCalls, firstCalls);
}

TEST_F(Drawing, LavaWaterAndCloudsMoveWithGameTime) {
  // Compares whole pictures two seconds apart, so a change of a single pixel counts as movement.
  const auto moves = [&] {
    const Bitmap before = game.Capture();
    game.Wait(2);
    return game.Capture().pixels != before.pixels;
  };
  MeshRenderer& pool = AddTile({}, kWhite);
  pool.transform().SetLocalScale(Vec3(5));
  // Glass is the still case. It shows that nothing else in this view moves, so the lava and the
  // water are what changed.
  for (const Surface surface : {Surface::Lava, Surface::Water, Surface::Glass}) {
    pool.SetMaterial(Assets::Create<Material>(kRed, surface));
    EXPECT_EQ(moves(), surface != Surface::Glass);
  }

  // The camera now looks above the horizon, where only the sky is in view. With time at a
  // standstill the same view must not change.
  Camera::Main()->transform().SetRotation(Euler(-30, 0, 0));
  EXPECT_TRUE(moves());
  Time::SetScale(0);
  EXPECT_FALSE(moves());
}

TEST_F(Drawing, PatternsAndMapsMarkASurfaceAndFogSwallowsIt) {
  MeshRenderer& floor = AddTile({}, kWhite);
  floor.transform().SetLocalScale(Vec3(4));
  floor.overrides.Set(kPattern, 0.2f);
  Draw();
  // The pattern is made of squares: a step of 2 m along one axis lands on the other shade, and a
  // step along both lands on the first again.
  EXPECT_THAT(At({1, 0, 1}), Not(Shows(At({3, 0, 1}).ToColor())));
  EXPECT_THAT(At({1, 0, 1}), Shows(At({3, 0, 3}).ToColor()));

  // The pattern is switched off so that it cannot tint the map's colour.
  floor.overrides.Set(kPattern, 0.0f);
  floor.overrides.Set(kBaseMap, Assets::Create<Texture>(Bitmap({1, 1}, kGreen)));
  Draw();
  EXPECT_THAT(At({}), Shows(kGreen));

  // The floor is 10 m from the camera.
  Environment& mist = Scene::Active().Add("Mist").Add<Environment>();
  // The fog ends 1 m behind the floor, so the floor is still drawn. With the end at 9 m it lies
  // wholly inside.
  mist.fog = {.start = 1, .end = 11};
  Draw();
  const int throughTheFog = game.renderer().stats().triangles;
  mist.fog = {.start = 1, .end = 9};
  Draw();
  EXPECT_THAT(At({}), Shows(kBackground));
  // Two triangles are saved in the picture and two in the shadow.
  EXPECT_EQ(game.renderer().stats().triangles, throughTheFog - 4)
      << "what lies wholly in the fog is neither drawn nor casts a shadow";
}

TEST_F(Drawing, AFloorWhoseCornersLieInTheFogIsClearNearTheCamera) {
  // The floor is 400 m wide, with corners about 283 m from the centre, far beyond the fog's end at
  // 100 m, while its middle is only 10 m from the camera. Fog worked out at the corners and spread
  // between them would hide the red.
  AddTile({}, kRed).transform().SetLocalScale(Vec3(200));
  Scene::Active().Add("Mist").Add<Environment>().fog = {.start = 20, .end = 100};
  for (const int level : {Quality::kHigh, Quality::kMedium, Quality::kLow}) {
    Quality::SetLevel(level);
    Draw();
    EXPECT_THAT(At({}), Shows(kRed)) << level;
  }
}

TEST_F(Drawing, AMipmappedTextureSeenFromAfarShowsItsAverage) {
  // Squares of four pixels, 128 across the tile: each pixel of the picture covers a dozen texels.
  Bitmap checks({512, 512});
  for (int y = 0; y < 512; ++y) {
    for (int x = 0; x < 512; ++x) checks.At(x, y) = (x / 4 + y / 4) % 2 ? kWhite : kBlack;
  }
  Texture& fine = Assets::Create<Texture>(checks);
  fine.mipmapped = true;
  AddTile({}, kWhite).overrides.Set(kBaseMap, Ref<Texture>(fine));
  Draw();
  for (const Vec3 point : {Vec3(0, 0, 0), Vec3(-0.6f, 0, 0.5f), Vec3(0.7f, 0, -0.4f), Vec3(0.3f, 0, 0.8f)}) {
    const Color32 shown = At(point);
    // Without the smaller versions of the texture a pixel would hit one square and be nearly black
    // or white. The range also rules out averaging in linear light, which gives about 188.
    EXPECT_NEAR(shown.r, 128, 30) << "at " << point.x << ", " << point.z;
    EXPECT_NEAR(shown.g, 128, 30) << "at " << point.x << ", " << point.z;
  }
}

TEST_F(Drawing, ABrokenMeshIsAFaultAndTheRestIsDrawn) {
  AddTile({}, kRed);
  MeshData broken = art::Model().Sheet({2, 2}).data();
  // This index is far outside the sheet's few vertices.
  broken.submeshes[0][0] = 1'000'000;
  AddTile({3, 0, 0}, kRed).mesh = Assets::Create<Mesh>(broken);
  Draw();
  // The fault is reported rather than thrown out of Draw(), and the good tile is still there.
  EXPECT_GT(game.TakeFaults(), 0);
  EXPECT_THAT(At({}), Shows(kRed));
}

TEST_F(Drawing, AShotIsWrittenOrThrows) {
  const support::TemporaryFolder folder;
  game.Shot(folder.path() / "shot.png");
  EXPECT_GT(std::filesystem::file_size(folder.path() / "shot.png"), 100u);
  // A missing folder is not created; the failed write reaches the caller as an exception.
  EXPECT_THROW(game.Shot(folder.path() / "missing" / "shot.png"), std::runtime_error);
}

}  // namespace
}  // namespace tumble
