/*
 * Breaks a graphic's shapes down into textured quads and adds them to the mesh as triangles. Every
 * shape ends in `Quad`, which cuts it to the limits in local space, moves it to mesh space, cuts
 * it to the clip there and then tints it. Small plain areas, corners and letters all use the atlas
 * texture, so neighbours in the painting order can share a batch.
 */
#include "platform/ui/drawing/canvas_painter.h"

#include "platform/core/screen.h"
#include "platform/ui/canvas.h"

namespace tumble {
namespace {

/// Pixels. From here on, filling without a texture saves more than a batch of its own costs.
constexpr float kLargePlainArea = 40'000;
/// In the world a piece is seen at any size, so it is stored at one.
constexpr float kWorldLetterPixels = 74;
constexpr float kWorldCornerPixels = 58;

/// A convex outline: a quad, plus a corner for each cut.
class Polygon {
 public:
  struct Corner {
    Vec3 position;
    Vec2 uv;
  };

  Polygon() = default;
  // The corners go round the outline, since `Cut` and the triangles in `Quad` both rely on
  // neighbours being next to each other.
  Polygon(const Area& area, const Area& uv) {
    Add({Vec3(area.min, 0), uv.min});
    Add({{area.min.x, area.max.y, 0}, {uv.min.x, uv.max.y}});
    Add({Vec3(area.max, 0), uv.max});
    Add({{area.max.x, area.min.y, 0}, {uv.max.x, uv.min.y}});
  }

  std::span<Corner> corners() { return {corners_.data(), count_}; }

  void Cut(const HalfPlane& keep) {
    // Positive on the side that is kept. Only signs and ratios are used, so `inward` need not have
    // a length of 1.
    const auto depth = [&](const Corner& corner) { return glm::dot(Vec2(corner.position) - keep.point, keep.inward); };
    if (std::ranges::all_of(corners(), [&](const Corner& corner) { return depth(corner) >= 0; })) return;
    Polygon kept;
    for (size_t i = 0; i < count_; ++i) {
      const Corner &from = corners_[i], &to = corners_[(i + 1) % count_];
      if (depth(from) >= 0) kept.Add(from);
      if ((depth(from) >= 0) == (depth(to) >= 0)) continue;
      // The share of the edge before the line: depths of 3 and -1 give 0.75. The same share blends
      // the texture coordinates, so a cut does not shift the picture.
      const float crossing = depth(from) / (depth(from) - depth(to));
      kept.Add({Lerp(from.position, to.position, crossing), Lerp(from.uv, to.uv, crossing)});
    }
    *this = kept;
  }

 private:
  void Add(const Corner& corner) {
    if (count_ < corners_.size()) corners_[count_++] = corner;
  }

  // A cut adds at most one corner to a convex outline. Ten hold a quad after six cuts: the clip's
  // four and two from `KeepOnly`.
  std::array<Corner, 10> corners_;
  size_t count_ = 0;
};

}  // namespace

// Mesh, atlas and `inherited` are kept by reference and must outlive the painter.
CanvasPainter::CanvasPainter(OverlayMesh& mesh, GlyphAtlas& atlas, const Inherited& inherited, bool inWorld)
    : mesh_(mesh), atlas_(atlas), inherited_(inherited), inWorld_(inWorld) {
  // Something that pulses or pops keeps the pieces of its rest size, instead of filling the atlas with every other.
  const float atRest = static_cast<float>(Screen::Size().y) / Canvas::kHeight;
  const float actual = Length(Vec3(inherited.toMesh[0]));
  // With 2 pixels a unit at rest, a scale of 2.5 still uses pieces made for 2, while 3 is past the
  // limit of 2.6 and gets its own. Anything shrunk keeps the rest size.
  pixelsPerUnit_ = actual > 1.3f * atRest ? actual : atRest;
}

void CanvasPainter::Plain(const Area& area, Color color) {
  const Vec2 pixels = area.Size() * pixelsPerUnit_;
  if (!inWorld_ && pixels.x * pixels.y >= kLargePlainArea) return Quad(nullptr, area, {}, color);
  // Both corners take the atlas's white point, so the whole area has one plain texture colour.
  Quad(atlas_.texture(), area, {atlas_.White(), atlas_.White()}, color);
}

void CanvasPainter::Rounded(const Area& area, float radius, Color color, bool withMiddle) {
  // At most half the shorter side: 30 on an area of 100 by 40 becomes 20. The middle then has no
  // height, and `Quad` drops it.
  radius = std::min({radius, area.Size().x / 2, area.Size().y / 2});
  if (withMiddle) Plain({area.min + radius, area.max - radius}, color);
  Border(area, radius, 0, color);
}

void CanvasPainter::Rim(const Area& area, float radius, float width, Color color) {
  // The hole is a share of the radius: a width of 5 on a radius of 20 leaves 0.75. A width of the
  // radius or more leaves none.
  Border(area, radius, Clamp01(1 - width / radius), color);
}

void CanvasPainter::Border(const Area& area, float radius, float hole, Color color) {
  if (radius <= 0) return;
  const GlyphAtlas::Piece corner = atlas_.Corner(inWorld_ ? kWorldCornerPixels : radius * pixelsPerUnit_, hole);
  // One corner piece serves all four corners, mirrored by coordinates that run from max to min and
  // back. Between them both cuts are `uv.min`, so the sides stretch the piece's inner edge.
  const Vec2 low = area.min + radius, high = area.max - radius, reach = corner.area.max * radius;
  Slices(atlas_.texture(), {low - reach, low, high, high + reach},
         {corner.uv.max, corner.uv.min, corner.uv.min, corner.uv.max}, color, false);
}

void CanvasPainter::Slices(Ref<Texture> texture, const Cuts& cuts, const Cuts& uvs, Color color, bool withMiddle) {
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      if (x == 1 && y == 1 && !withMiddle) continue;
      Quad(texture, {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
           {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, color);
    }
  }
}

void CanvasPainter::Letter(const Glyph& glyph, Vec2 pen, float size, float outline, Color color) {
  const auto [uv, area] = atlas_.Letter(glyph, inWorld_ ? kWorldLetterPixels : size * pixelsPerUnit_, outline);
  // The glyph's area is in units of the letter size, so the stored pixel size affects sharpness
  // and not layout. The vertical texture coordinates are swapped, as `Quad` pairs `uv.min` with
  // `area.min`.
  Quad(atlas_.texture(), {pen + area.min * size, pen + area.max * size}, {{uv.min.x, uv.max.y}, {uv.max.x, uv.min.y}},
       color);
}

void CanvasPainter::Quad(Ref<Texture> texture, const Area& area, const Area& uv, Color color) {
  if (area.Size().x <= 0 || area.Size().y <= 0) return;
  Polygon polygon(area, uv);
  // These limits are in the graphic's own space, so they have to be applied before the corners are
  // transformed.
  for (const HalfPlane& limit : limits_) polygon.Cut(limit);
  for (Polygon::Corner& corner : polygon.corners()) {
    corner.position = TransformPoint(inherited_.toMesh, corner.position);
    if (!inWorld_) corner.position.z = 0;
  }
  if (const std::optional<Area>& clip = inherited_.clip) {
    polygon.Cut({clip->min, {1, 0}});
    polygon.Cut({clip->min, {0, 1}});
    polygon.Cut({clip->max, {-1, 0}});
    polygon.Cut({clip->max, {0, -1}});
  }
  // Leaves before a batch is opened, so a shape that was cut away entirely adds nothing.
  if (polygon.corners().size() < 3) return;

  // Only the last batch can be continued. Joining an earlier one would draw this quad beneath what
  // was painted in between.
  if (mesh_.batches.empty() || mesh_.batches.back().texture != texture) {
    mesh_.batches.push_back({texture, static_cast<uint32_t>(mesh_.indices.size())});
  }
  const auto first = static_cast<uint32_t>(mesh_.vertices.size());
  const Color32 tinted = color * inherited_.tint;
  for (const Polygon::Corner& corner : polygon.corners())
    mesh_.vertices.push_back({corner.position, corner.uv, tinted});
  // A fan from the first corner, which fits any convex outline: four corners give 0 1 2 and 0 2 3,
  // five give three triangles.
  for (uint32_t last = first + 2; last < mesh_.vertices.size(); ++last) {
    mesh_.indices.insert(mesh_.indices.end(), {first, last - 1, last});
    mesh_.batches.back().indexCount += 3;
  }
}

}  // namespace tumble
