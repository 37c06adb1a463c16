/*
 * Cuts a row of boxes and spheres into pieces by a grid of 40 m squares and checks that no
 * triangle is lost or doubled.
 */
#include "content/art/scenery.h"

#include <gtest/gtest.h>

#include "support/test_game.h"

namespace tumble::art {
namespace {

TEST(ShownInPieces, EveryTriangleGoesToThePieceUnderIt) {
  support::TestGame game{[](Scene&) {}};
  Model row;
  for (float x = 0; x < 100; x += 10) row.Box({2, 2, 2}, {.at = {x + 1, 0, 5}}).Sphere(1, {.at = {x + 5, 0, 45}});
  Object& parent = Scene::Active().Add("Row");

  const std::vector<Ref<MeshRenderer>> pieces = ShowInPieces(parent, "Piece", row, 40);

  // The row touches the squares that begin at x = 0, 40 and 80, and its two lines at z = 5 and 45
  // lie either side of 40: 3 * 2 = 6.
  EXPECT_EQ(pieces.size(), 6u) << "three along, two across";
  size_t triangles = 0;
  for (const Ref<MeshRenderer>& piece : pieces) {
    const Bounds bounds = piece->bounds();
    EXPECT_LE(FloorToInt(bounds.max.x / 40) - FloorToInt(bounds.min.x / 40), 0) << "each piece lies in one square";
    EXPECT_EQ(piece->object().name, "Piece");
    triangles += piece->mesh->data().submeshes[0].size() / 3;
  }
  EXPECT_EQ(triangles, row.data().submeshes[0].size() / 3);
}

}  // namespace
}  // namespace tumble::art
