#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/content/type.h"
#include "engine/picture/shapes/geometry.h"

namespace engine {

enum class SolidShape {
  Box,
  Sphere,
  Capsule,
  Cylinder,
  Torus,
  Lathe,
  Extrusion,
  Gem,
  Plane,
  Group
};
constexpr auto MemberNames(SolidShape) {
  return std::array{"Box",   "Sphere",    "Capsule", "Cylinder", "Torus",
                    "Lathe", "Extrusion", "Gem",     "Plane",    "Group"};
}

/// One shape of a mesh, centred on its position. Round shapes stand along y.
struct Solid {
  static void Describe(Type<Solid>& type);
  void Check(const Node& node) const;

  /// Adds its triangles to the geometry of their material slots, which grows as needed.
  void AddTo(std::vector<Geometry>& slots) const;

  SolidShape shape = SolidShape::Box;
  Vector3 size{1};                 ///< Of a box; x and z of a plane, which faces up.
  float radius = 0.5f;             ///< For a torus, to the middle of its tube.
  std::optional<float> topRadius;  ///< Tapers a cylinder or capsule; 0 makes a cone.
  float height = 1;                ///< From end to end; an extrusion's depth along z.
  float thickness = 0.2f;          ///< Diameter of a torus's tube.
  float arc = 360;                 ///< Degrees that a round shape covers, from +x towards +z.
  float rounding = 0;              ///< Radius of the edges of a box, cylinder or extrusion.
  /// A lathe's [radius, y] from the bottom up, or an extrusion's outline in x and y. A point that
  /// is given twice in a lathe makes a sharp edge.
  std::vector<Vector2> points;
  int sides = 12;             ///< Steps round the axis.
  std::optional<int> detail;  ///< Steps in each quarter turn of an edge, a cap or a tube.
  bool faceted = false;
  std::vector<Solid> shapes;  ///< Of a group.

  Vector3 position{0};
  Quaternion rotation = kNoRotation;
  Vector3 scale{1};
  Color color = kWhite;           ///< Multiplies the material's.
  std::optional<Color> topColor;  ///< Grades `color` into this from its bottom to its top.
  int slot = 0;                   ///< Which of the renderer's materials it wears.

  /// Each further copy is turned by `turn` about the mesh's origin and moved by `step`.
  int count = 1;
  Vector3 step{0};
  Vector3 turn{0};
  bool mirror = false;  ///< Adds the mirror image across x = 0.
};

}  // namespace engine
