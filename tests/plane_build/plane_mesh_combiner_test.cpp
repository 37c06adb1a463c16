/*
 * Checks how the parts of a plane are merged into one mesh per material segment, and how single
 * parts join, leave and come back. The base fixture builds a plane with its combiner, and its
 * helpers make parts from tiny meshes whose used vertices are easy to count. The tests compare
 * three things: the segments, the combined objects under the plane, and whether the parts' own
 * renderers are enabled. A second fixture adds a camera and meshes of known size for crashes,
 * where parts are ranked and restored; since that restore can run over several frames, some tests
 * step the game between their checks.
 */
#include "plane_build/plane_mesh_combiner.h"

#include "plane_build/parts.h"
#include "plane_flight/plane/pilot_figure.h"
#include "plane_flight/plane/propeller_spinner.h"
#include "platform/graphics/camera.h"
#include "platform/scene/scene.h"
#include "support/test_game.h"

namespace tumble::plane_build {
namespace {

/// A plane holder with parts of one or two cubes each, and its combiner.
struct PlaneBatching : ::testing::Test {
  Ref<Object> plane;
  Ref<PlaneMeshCombiner> combiner;
  // Initialised after the two references above, which its lambda fills; in the other order their
  // own initialisers could wipe what it stored.
  support::TestGame game{[this](Scene& scene) {
    plane = scene.Add("PlaneParent", {3, 1, 0});
    combiner = scene.Add("Batcher").Add<PlaneMeshCombiner>();
  }};
  Material& red = Named("Red");
  Material& blue = Named("Blue");
  // Its triangles use 3 of the 24 vertices, so each merged cube adds 3 to the vertex counts
  // expected below.
  Mesh& cube = MeshOf(24);

  static Material& Named(std::string name) {
    Material& material = Assets::Create<Material>();
    material.name = std::move(name);
    return material;
  }
  /// Triangles that use the first three of its vertices.
  static Mesh& MeshOf(size_t vertices, size_t submeshes = 1) {
    // Every submesh gets the same triangle, so a mesh with two submeshes adds its three vertices
    // once for each of them.
    return Assets::Create<Mesh>(MeshData{std::vector<Vertex>(vertices), {submeshes, {0, 1, 2}}});
  }
  /// A placed part with one renderer of each material, on its root and then on children.
  Object& Part(std::vector<Material*> materials, Vec3 at = {}, Mesh* mesh = nullptr) {
    Object& root = plane->AddChild("Cube", at);
    MarkAsPart(root, {}, parts::kCube);
    for (size_t i = 0; i < materials.size(); ++i) {
      Object& holder = i == 0 ? root : root.AddChild("Piece");
      holder.Add<MeshRenderer>(mesh ? *mesh : cube, *materials[i]);
    }
    return root;
  }
  Object& Part(Material& material, Vec3 at = {}) { return Part(std::vector{&material}, at); }
  std::vector<Ref<Object>> Parts(int count, Material& material) {
    std::vector<Ref<Object>> made;
    for (int i = 0; i < count; ++i) made.emplace_back(Part(material, {0, 0, static_cast<float>(i)}));
    return made;
  }

  // Looks at the renderer on the root alone; tests with further pieces have to check those
  // separately.
  static bool Drawn(const Object& part) { return part.Get<MeshRenderer>()->enabled(); }
  std::vector<std::string> CombinedNames() const {
    std::vector<std::string> names;
    for (const Object* child : plane->children()) {
      if (child->name.starts_with("CombinedMesh_")) names.push_back(child->name);
    }
    return names;
  }
  // A part with two materials is counted in both of its segments, so the sum can exceed the number
  // of parts.
  std::vector<size_t> PartsPerSegment() const {
    std::vector<size_t> counts;
    for (const auto& segment : combiner->Segments()) counts.push_back(segment->partsInSegment.size());
    return counts;
  }
  size_t VerticesOf(const MeshSegment& segment) const {
    return segment.combinedMeshObject->Get<MeshRenderer>()->mesh->data().vertices.size();
  }
};

TEST_F(PlaneBatching, MergesByMaterialInSegmentsOfTenParts) {
  const auto reds = Parts(25, red);
  Object& mixed = Part({&red, &blue});
  combiner->CombinePlaneParts(*plane);

  EXPECT_TRUE(combiner->isCombined);
  // The number runs on across materials: red takes 0 to 2, so the blue segment is 3.
  EXPECT_EQ(CombinedNames(), (std::vector<std::string>{"CombinedMesh_Red_0", "CombinedMesh_Red_1", "CombinedMesh_Red_2",
                                                       "CombinedMesh_Blue_3"}));
  // With the mixed part, 26 parts have red, which gives 10, 10 and 6; the same mixed part is the
  // single one in blue.
  EXPECT_EQ(PartsPerSegment(), (std::vector<size_t>{10, 10, 6, 1}));
  const auto segments = combiner->Segments();
  EXPECT_EQ(VerticesOf(*segments[2]), 6 * 3) << "only the vertices that the triangles use";
  // The plane stands at (3, 1, 0), so vertices kept in world space would put this corner there
  // instead of at zero.
  EXPECT_EQ(segments[0]->combinedMeshObject->Get<MeshRenderer>()->mesh->bounds().min, Vec3(0, 0, 0))
      << "in the plane's own space";
  EXPECT_EQ(segments[2]->originalRenderers.Find(mixed)->size(), 2) << "a part's renderers of every material";
  for (const auto& part : reds) EXPECT_FALSE(Drawn(*part));
  EXPECT_FALSE(mixed.Find("Piece")->Get<MeshRenderer>()->enabled());
  EXPECT_TRUE(combiner->IsPartCombined(*mixed.Find("Piece")));
  EXPECT_EQ(combiner->GetAllCombinedParts().size(), 26);

  const auto before = CombinedNames();
  combiner->CombinePlaneParts(*plane);
  EXPECT_EQ(CombinedNames(), before) << "a combined plane is left alone";
  combiner->ForceRecombine(*plane);
  EXPECT_EQ(CombinedNames(), before) << "one set of combined objects, no leftovers";
}

TEST_F(PlaneBatching, LeavesOutWhatMustDrawItself) {
  Part(red);
  Object& inactive = Part(red);
  inactive.SetActive(false);
  Object& preview = Part(red);
  preview.tag = tags::kPreview;
  // The root is blue and only its red child carries the preview tag, so the root is merged while
  // the child is left out.
  Object& previewPiece = Part({&blue, &red});
  previewPiece.Find("Piece")->tag = tags::kPreview;
  Object& camera = Part(red);
  camera.tag = tags::kFlightCamera;
  Object& seat = Part({&red, &red});
  seat.Add<plane_flight::PlayerMeshController>();
  Object& propeller = Part(red);
  propeller.Add<plane_flight::RotateObject2>();
  Object& switchedOff = Part(red);
  // Only the renderer is off here, the object stays active; that is the difference from the
  // inactive part above.
  switchedOff.Get<MeshRenderer>()->SetEnabled(false);
  Object& deleted = Part(red);
  // No frame runs before the combine, so the part is marked for destruction but can still be
  // referred to.
  deleted.Destroy();

  combiner->CombinePlaneParts(*plane);
  for (const Object* kept : {&preview, &camera, &seat, &propeller}) {
    EXPECT_TRUE(Drawn(*kept)) << kept->Path();
    EXPECT_FALSE(combiner->IsPartCombined(*kept)) << kept->Path();
  }
  EXPECT_TRUE(seat.Find("Piece")->Get<MeshRenderer>()->enabled()) << "everything under the pilot";
  EXPECT_TRUE(previewPiece.Find("Piece")->Get<MeshRenderer>()->enabled());
  EXPECT_FALSE(Drawn(previewPiece));
  EXPECT_TRUE(inactive.Get<MeshRenderer>()->enabled());
  EXPECT_FALSE(combiner->IsPartCombined(inactive));
  EXPECT_FALSE(combiner->IsPartCombined(deleted)) << "a part on its way out is never merged";
  EXPECT_TRUE(combiner->IsPartCombined(switchedOff)) << "a part switched off for the moment still belongs";
  // Red holds the first part and the one switched off; blue holds the root whose child is a
  // preview.
  EXPECT_EQ(PartsPerSegment(), (std::vector<size_t>{2, 1}));
}

TEST_F(PlaneBatching, WhatWouldCrossTheVertexBudgetDrawsItself) {
  // The budget counts all the vertices of a mesh, not just the used ones: 65,532 + 3 = 65,535
  // still fits, and another 3 would make 65,538.
  Mesh& big = MeshOf(65'532);
  Object& first = Part({&red}, {}, &big);
  Object& fits = Part({&red}, {}, &MeshOf(3));
  Object& over = Part({&red}, {}, &MeshOf(3));
  combiner->CombinePlaneParts(*plane);
  EXPECT_FALSE(Drawn(first) || Drawn(fits));
  EXPECT_TRUE(Drawn(over));
  // The part over the budget does not open a second segment; it belongs to none.
  EXPECT_EQ(PartsPerSegment(), std::vector<size_t>{2});
  EXPECT_FALSE(combiner->IsPartCombined(over));
}

TEST_F(PlaneBatching, AddsOnePartAtATime) {
  const auto reds = Parts(10, red);
  Part(red);
  combiner->CombinePlaneParts(*plane);
  ASSERT_EQ(PartsPerSegment(), (std::vector<size_t>{10, 1}));

  Object& added = Part(red, {5, 0, 0});
  combiner->AddPartToSegments(added);
  EXPECT_EQ(PartsPerSegment(), (std::vector<size_t>{10, 2})) << "a full segment is passed over";
  // Joining a segment rebuilds its combined object, which then bears the suffix instead of its
  // number. The full segment keeps its object and name.
  EXPECT_EQ(CombinedNames(), (std::vector<std::string>{"CombinedMesh_Red_0", "CombinedMesh_Red_Rebuilt"}));
  EXPECT_FALSE(Drawn(added));
  // The new part is the only one at x = 5, so this shows that its geometry is in the rebuilt mesh.
  EXPECT_EQ(combiner->Segments()[1]->combinedMeshObject->Get<MeshRenderer>()->mesh->bounds().max.x, 5);

  Object& newMaterial = Part(blue);
  combiner->AddPartToSegments(newMaterial);
  EXPECT_EQ(CombinedNames().back(), "CombinedMesh_Blue_2") << "named with the count of segments";
  EXPECT_FALSE(Drawn(newMaterial));
}

TEST_F(PlaneBatching, ARebuildFitsWhatItCanUnderTheVertexBudget) {
  Part({&red}, {}, &MeshOf(65'000));
  Part(red);
  combiner->CombinePlaneParts(*plane);
  // The segment already counts 65,000 + 24 vertices, so one mesh of 600 would make 65,624 and is
  // refused.
  Object& heavy = Part({&red, &red}, {}, &MeshOf(600));
  combiner->AddPartToSegments(heavy);
  EXPECT_TRUE(Drawn(heavy) && heavy.Find("Piece")->Get<MeshRenderer>()->enabled()) << "its first mesh ends the part";
  Object& light = Part(red);
  combiner->AddPartToSegments(light);
  EXPECT_FALSE(Drawn(light)) << "the parts after it still fit";
  // Three cubes' worth of used vertices: the large mesh, the first cube and the light part. The
  // heavy one adds nothing.
  EXPECT_EQ(VerticesOf(*combiner->Segments()[0]), 3 * 3);

  // The counted total is now 65,048, which leaves 487 up to 65,535. All 900 vertices cannot fit,
  // but half of them, 450, can once.
  Object& split = Part({&red}, {}, &MeshOf(900, 2));
  combiner->AddPartToSegments(split);
  EXPECT_EQ(VerticesOf(*combiner->Segments()[0]), 4 * 3) << "half of it fits";
  EXPECT_TRUE(Drawn(split)) << "so it goes on drawing itself, lest its other half vanish";
  // The heavy and the split part are still members of the segment, although they draw themselves.
  EXPECT_EQ(PartsPerSegment(), std::vector<size_t>{5});
}

TEST_F(PlaneBatching, MergesEachSubmeshWithItsOwnMaterial) {
  Object& twoTone = plane->AddChild("Cube");
  MarkAsPart(twoTone, {}, parts::kCube);
  MeshRenderer& painted = twoTone.Add<MeshRenderer>(MeshOf(6, 2), red);
  // The materials pair with the submeshes by position: the first is red, the second blue. One
  // renderer therefore belongs to two segments.
  painted.materials.emplace_back(blue);
  Part(red);
  Part(blue);
  combiner->CombinePlaneParts(*plane);
  EXPECT_EQ(PartsPerSegment(), (std::vector<size_t>{2, 2}));
  EXPECT_FALSE(painted.enabled());

  Object& added = Part(red);
  // The call to object() leads from the renderer back to its holder, so the child object is
  // switched off and not its renderer.
  added.AddChild("Hidden").Add<MeshRenderer>(cube, red).object().SetActive(false);
  combiner->AddPartToSegments(added);
  EXPECT_FALSE(painted.enabled()) << "its blue half is still merged elsewhere";
  // The red half of the painted part, the red cube, the added root and its hidden child give 3
  // vertices each.
  EXPECT_EQ(VerticesOf(*combiner->Segments()[0]), 4 * 3) << "an added part's inactive mesh is merged too";
  combiner->HandlePartDetach(twoTone);
  EXPECT_TRUE(painted.enabled());
}

TEST_F(PlaneBatching, DetachesOnePartFromEverySegmentThatHoldsIt) {
  Object& a = Part({&red, &blue});
  Object& b = Part({&red, &blue});
  Object& c = Part(red);
  combiner->CombinePlaneParts(*plane);
  ASSERT_EQ(PartsPerSegment(), (std::vector<size_t>{3, 2}));

  // The call is given a child, and the combiner detaches the whole part that it belongs to.
  combiner->HandlePartDetach(*a.Find("Piece"));
  EXPECT_TRUE(Drawn(a) && a.Find("Piece")->Get<MeshRenderer>()->enabled()) << "all its materials show again";
  EXPECT_TRUE(b.Find("Piece")->Get<MeshRenderer>()->enabled()) << "the blue segment of one part is dissolved";
  EXPECT_FALSE(Drawn(b) || Drawn(c)) << "the red one is rebuilt without it";
  // Blue went from two parts to one and is dissolved; red went from three to two and is kept.
  EXPECT_EQ(PartsPerSegment(), std::vector<size_t>{2});
  EXPECT_EQ(CombinedNames(), std::vector<std::string>{"CombinedMesh_Red_Rebuilt"});

  combiner->HandlePartDetach(b);
  // Detaching b left c alone, which already dissolved the red segment, so this call finds c in
  // none.
  combiner->HandlePartDetach(c);
  EXPECT_TRUE(Drawn(b) && Drawn(c));
  EXPECT_TRUE(CombinedNames().empty());
  EXPECT_TRUE(combiner->isCombined) << "dissolving the last segment leaves the plane combined";
  EXPECT_FALSE(combiner->IsPartCombined(b));
  // Does nothing, because the plane still counts as combined; parts come back into segments only
  // through the single additions below.
  combiner->CombinePlaneParts(*plane);
  EXPECT_EQ(combiner->GetSegmentCount(), 0);
  combiner->AddPartToSegments(b);
  combiner->AddPartToSegments(c);
  // The first part opens a red and a blue segment, and the second joins the red one.
  EXPECT_EQ(PartsPerSegment(), (std::vector<size_t>{2, 1}));
}

TEST_F(PlaneBatching, RestoresEveryRendererAndDropsEverySegment) {
  const auto reds = Parts(12, red);
  // Restoring a plane that was never combined must leave its renderers as they are.
  combiner->RestoreAllOriginalRenderers();
  EXPECT_TRUE(Drawn(*reds[0]));

  combiner->CombinePlaneParts(*plane);
  combiner->RestoreAllOriginalRenderers();
  for (const auto& part : reds) EXPECT_TRUE(Drawn(*part));
  // Unlike the dissolving of the last segment, a full restore clears the flag, so the next combine
  // does its work again.
  EXPECT_FALSE(combiner->isCombined);
  EXPECT_TRUE(CombinedNames().empty()) << "gone from the plane at once, not only at the frame's end";
  EXPECT_TRUE(combiner->GetAllCombinedParts().empty());

  // A delete-all and a load in one frame: the old parts and meshes must not come back as ghosts.
  for (const auto& part : reds) part->Destroy();
  const auto loaded = Parts(3, blue);
  combiner->CombinePlaneParts(*plane);
  EXPECT_EQ(PartsPerSegment(), std::vector<size_t>{3});
  // The frame lets the pending destructions finish; afterwards only the new combined object may be
  // left.
  game.Frames();
  EXPECT_EQ(CombinedNames(), std::vector<std::string>{"CombinedMesh_Blue_0"});
}

/// Scattered parts along the view of a camera that looks at the plane from 10 m behind.
struct PlaneCrash : PlaneBatching {
  Ref<Camera> camera;
  Mesh& metre = Box({0.6f, 0.8f, 0});  ///< A diagonal of 1 m.

  void SetUp() override {
    // A part at the plane's origin is thus 10 m from the camera, the distance used in the scores
    // below.
    camera = Scene::Active().Add("Camera", plane->transform().position() - Vec3(0, 0, 10)).Add<Camera>();
  }
  /// A mesh whose bounds have that size.
  static Mesh& Box(Vec3 size) {
    // The third vertex stays at the centre, between the two corners, and so does not widen the
    // bounds.
    std::vector<Vertex> vertices(3);
    vertices[0].position = -size * 0.5f;
    vertices[1].position = size * 0.5f;
    return Assets::Create<Mesh>(MeshData{vertices, {{0, 1, 2}}});
  }
  /// Parts of one material, the first nearest the camera.
  std::vector<Ref<Object>> Scattered(int count, Mesh& mesh) {
    std::vector<Ref<Object>> made;
    // Steps of 5 m along the view put the parts 10, 15, 20 m away and so on, so their order in the
    // list is their order of nearness.
    for (int i = 0; i < count; ++i) made.emplace_back(Part({&red}, {0, 0, 5.0f * static_cast<float>(i)}, &mesh));
    return made;
  }
  static std::vector<bool> Shown(const std::vector<Ref<Object>>& parts) {
    std::vector<bool> shown;
    for (const auto& part : parts) shown.push_back(Drawn(*part));
    return shown;
  }
};

TEST_F(PlaneCrash, ScoresPartsBySizeNearnessAndSight) {
  Object& ahead = Part({&red}, {}, &Box({1.5f, 2, 0}));
  // The diagonal is 2.5 m, half of the 5 m limit, and nearness at 10 m is 0.8. With the share for
  // being seen that makes 0.2 + 0.24 + 0.3 = 0.74.
  EXPECT_FLOAT_EQ(PlaneMeshCombiner::CalculatePartImportance(ahead, camera.Get()).importanceScore,
                  0.4f * 0.5f + 0.3f * 0.8f + 0.3f);
  // It lies 10 m behind the camera, so it scores the same nearness as the part ahead and loses
  // only the share for being seen.
  Object& behind = Part({&red}, {0, 0, -20}, &Box({10, 0, 0}));
  const PartImportance unseen = PlaneMeshCombiner::CalculatePartImportance(behind, camera.Get());
  EXPECT_FALSE(unseen.isVisible);
  EXPECT_FLOAT_EQ(unseen.importanceScore, 0.4f + 0.3f * 0.8f) << "size is held at 5 m";
  Object& bare = plane->AddChild("Bare", {0, 0, 60});
  EXPECT_EQ(PlaneMeshCombiner::CalculatePartImportance(bare, camera.Get()).importanceScore, 0.3f)
      << "no bounds and far away: only seen";
  // Without a camera a part counts as seen, and its distance is the largest float.
  const PartImportance blind = PlaneMeshCombiner::CalculatePartImportance(ahead, nullptr);
  EXPECT_TRUE(blind.isVisible);
  EXPECT_EQ(blind.distanceToCamera, std::numeric_limits<float>::max());
}

TEST_F(PlaneCrash, BringsBackTheMostImportantShare) {
  struct Case {
    float ratio;
    float minPartSize;
    bool withCamera;
    std::vector<bool> shown;
  };
  // Half of seven is 3.5 and brings back four; a tiny ratio still brings back one, and a ratio of
  // 2 is held at all seven. Without an active camera the ratio is not applied. A minimum size of
  // 1.5 m shuts out every part of 1 m, even at a ratio of 1.
  const Case cases[] = {
      {0.5f, 0, true, {true, true, true, true, false, false, false}},
      {0.01f, 0, true, {true, false, false, false, false, false, false}},
      {2, 0, true, std::vector(7, true)},
      {0.1f, 0, false, std::vector(7, true)},
      {1, 1.5f, true, std::vector(7, false)},
  };
  for (const Case& crash : cases) {
    camera->object().SetActive(crash.withCamera);
    const auto parts = Scattered(7, metre);
    // The combiner still counts as combined from the case before, so a plain combine would pass
    // over the new parts.
    combiner->ForceRecombine(*plane);
    // Ten parts a frame is more than the seven here, so the restore ends within this call and no
    // frame has to run.
    combiner->HandleMultiplePartsDetach(parts, false, crash.ratio, 10, crash.minPartSize);
    EXPECT_EQ(Shown(parts), crash.shown) << crash.ratio << " " << crash.minPartSize;
    // The list does not add up over the cases: it holds 4, 1, 7, 7 and 0 parts in turn.
    EXPECT_EQ(combiner->restoredParts().size(), std::ranges::count(crash.shown, true));
    // Removed at once, as no frame runs between the cases and leftovers would be merged into the
    // next one.
    for (const auto& part : parts) part->DestroyNow();
  }
}

TEST_F(PlaneCrash, TinyFragmentsNeverComeBackAndStayHiddenAsTheyLeave) {
  // The diagonal is 0.05 m, half of the 0.1 m minimum passed to the crash below.
  Mesh& crumb = Box({0.03f, 0.04f, 0});
  Object& tiny = Part({&red}, {}, &crumb);
  Object& otherTiny = Part({&red}, {}, &crumb);
  const auto parts = Scattered(2, metre);
  combiner->CombinePlaneParts(*plane);
  const std::vector<Ref<Object>> all{tiny, otherTiny, parts[0], parts[1]};
  combiner->HandleMultiplePartsDetach(all, false, 1, 10, 0.1f);
  EXPECT_FALSE(Drawn(tiny) || Drawn(otherTiny)) << "the best placed, but too small to matter";
  EXPECT_TRUE(Drawn(*parts[0]) && Drawn(*parts[1]));
  EXPECT_TRUE(combiner->IsPartCombined(tiny)) << "still drawn by its segment";

  // The crash took the two larger parts out, so the segment holds only the two crumbs and this
  // detach leaves one.
  combiner->HandlePartDetach(tiny);
  EXPECT_FALSE(Drawn(tiny)) << "passed over by the crash, it stays hidden";
  EXPECT_TRUE(Drawn(otherTiny)) << "left alone in its segment, which is dissolved";
  EXPECT_EQ(combiner->GetSegmentCount(), 0);
}

TEST_F(PlaneCrash, RestoresAFewPartsAFrame) {
  const auto parts = Scattered(5, metre);
  const auto others = Scattered(2, metre);
  combiner->CombinePlaneParts(*plane);
  combiner->HandleMultiplePartsDetach(parts, false, 1, 2, 0);
  const auto shownCount = [&] { return std::ranges::count(Shown(parts), true); };
  // The first batch is restored inside the call itself; the later ones take a frame each, giving
  // 2, 4 and 5.
  EXPECT_EQ(shownCount(), 2);
  game.Frames();
  EXPECT_EQ(shownCount(), 4);
  // The segment keeps its old mesh until the whole batch is back, and only then is it rebuilt
  // once.
  EXPECT_EQ(CombinedNames(), std::vector<std::string>{"CombinedMesh_Red_0"});
  game.Frames();
  EXPECT_EQ(shownCount(), 5);
  EXPECT_EQ(CombinedNames(), std::vector<std::string>{"CombinedMesh_Red_Rebuilt"}) << "rebuilt with the two left";
  EXPECT_FALSE(Drawn(*others[0]) || Drawn(*others[1]));

  combiner->object().SetActive(false);
  // With the batcher inactive the work is not spread over frames. Both parts return within the
  // call, and the segment left empty goes with them.
  combiner->HandleMultiplePartsDetach(others, true, 1, 0, 0);
  EXPECT_TRUE(Drawn(*others[0]) && Drawn(*others[1])) << "an inactive batcher restores at once";
  EXPECT_TRUE(CombinedNames().empty());
}

TEST_F(PlaneCrash, APartOfTwoMaterialsComesBackFromItsFirstSegmentOnly) {
  Object& mixed = Part({&red, &blue});
  Part({&red, &blue});
  Part({&red, &blue});
  combiner->CombinePlaneParts(*plane);
  const std::vector<Ref<Object>> scattered{mixed};
  combiner->HandleMultiplePartsDetach(scattered, false, 1, 0, 0);
  game.Frames();
  // Both segments began with three parts. Only the red one gave the part up, whereas a single
  // detach takes it out of every segment.
  EXPECT_EQ(PartsPerSegment(), (std::vector<size_t>{2, 3}));
  EXPECT_TRUE(combiner->IsPartCombined(mixed)) << "its blue segment still draws it";
  EXPECT_TRUE(Drawn(mixed) && mixed.Find("Piece")->Get<MeshRenderer>()->enabled())
      << "shown twice until the full restore";
}

TEST_F(PlaneCrash, AReturnToBuildingDuringTheRestoreLeavesNoStrayMesh) {
  const auto parts = Scattered(6, metre);
  combiner->CombinePlaneParts(*plane);
  combiner->HandleMultiplePartsDetach(parts, false, 1, 1, 0);
  combiner->RestoreAllOriginalRenderers();
  combiner->CombinePlaneParts(*plane);
  // Eight frames outlast the interrupted restore, which had five parts left at one a frame, so a
  // routine still running would show up here.
  game.Frames(8);
  EXPECT_EQ(CombinedNames(), std::vector<std::string>{"CombinedMesh_Red_0"});
  EXPECT_EQ(PartsPerSegment(), std::vector<size_t>{6}) << "the new segments are not the old routine's";
  for (const auto& part : parts) EXPECT_FALSE(Drawn(*part));
}

}  // namespace
}  // namespace tumble::plane_build
