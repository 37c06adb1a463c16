#pragma once

#include <functional>
#include <span>
#include <string>

#include "platform/graphics/mesh.h"

namespace tumble::art {

/// Where a shape stands in its model, and how it is painted.
struct Part {
  Vec3 at;
  Color color = kWhite;
  Vec3 turn;       ///< Euler angles.
  Vec3 scale{1};   ///< Squashes a round shape. Positive.
  int sides = 16;  ///< Of a round shape.
  int bone = -1;   ///< The bone that it follows, in a skinned model.
};

/// While one lives on this thread, round shapes are modelled with half their sides, down to six, and edges are left
/// sharp: the same model, plainer, for drawing where it is small.
class Plainer {
 public:
  Plainer();
  Plainer(const Plainer&) = delete;
  ~Plainer();
};

/// Paints bevelled shapes into one vertex-coloured mesh. Each is centred on `at`; round ones stand along y.
class Model {
 public:
  static constexpr float kBevel = 0.08f;  ///< Metres.

  Model& Box(Vec3 size, const Part& part = {}, float bevel = kBevel);
  /// A ramp that rises towards +z.
  Model& Wedge(Vec3 size, const Part& part = {});
  Model& Cylinder(float radius, float height, const Part& part = {}, float bevel = kBevel);
  Model& Cone(float radius, float height, const Part& part = {}, float topRadius = 0);
  Model& Sphere(float radius, const Part& part = {});
  Model& Capsule(float radius, float height, const Part& part = {});
  /// The part of a sphere within `degrees` of its top, closed below. `at` is the sphere's centre.
  Model& Dome(float radius, const Part& part = {}, float degrees = 90);
  Model& Ring(float radius, float thickness, const Part& part = {});
  /// A thin cylinder between two points.
  Model& Rod(Vec3 from, Vec3 to, float radius, Color color);
  /// A flat, level rectangle, seen from above only.
  Model& Sheet(Vec2 size, const Part& part = {});
  /// A flat, level disc, seen from above only: a flat ring where `hole`, a radius, is above zero.
  Model& Disc(float radius, const Part& part = {}, float hole = 0);
  /// Another model, tinted by the part's colour.
  Model& Add(const Model& other, const Part& part = {});
  /// Paints the last round shape in upright stripes of its own colour and `color`.
  Model& Striped(Color color, int stripes);
  /// Lets `change` move every vertex so far. It must not mirror them.
  Model& Deform(const std::function<void(Vertex&)>& change);

  const MeshData& data() const { return data_; }
  /// A mesh for this scene.
  Mesh& ToMesh(std::string name = {}) const;

 private:
  struct OutlinePoint {
    Vec2 position;  ///< Radius and height.
    Vec2 normal;
  };

  /// Spins an outline, given from bottom to top, about y.
  Model& Spin(std::span<const OutlinePoint> outline, const Part& part);
  Model& Append(const MeshData& shape, const Part& part);

  MeshData data_{.submeshes = {{}}};
  size_t lastShapeVertex_ = 0;
  size_t lastShapeIndex_ = 0;
  Mat4 lastShapePose_;
};

/// A mesh of what `make` models, with a plainer one beside it, modelled under a `Plainer`.
Mesh& MeshWithPlainer(const std::function<Model()>& make, const std::string& name);

}  // namespace tumble::art
