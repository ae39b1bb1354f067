#pragma once

#include <optional>
#include <vector>

#include "engine/content/asset.h"
#include "engine/picture/shapes/solid.h"

namespace engine {

/// Triangles built from a few shapes. It costs nothing until it is first shown.
class Mesh final : public Asset {
 public:
  static void Describe(Type<Mesh>& type);

  /// The triangles of each material slot.
  const std::vector<Geometry>& slots() const { return built().slots; }
  /// What it fills in the world when it is placed by `matrix`.
  Extent ExtentAt(const Matrix& matrix) const;

  /// The mesh to show when it is `depth` ahead of the camera.
  const Mesh& ShownAt(float depth) const {
    return distant && depth > distantFrom ? *distant : *this;
  }

  std::vector<Solid> shapes;
  Ref<Mesh> distant;       ///< A plainer mesh with the same slots, to stand in for it far away.
  float distantFrom = 40;  ///< World units ahead of the camera.
  /// When set, the shapes model a box of this size, and an object's scale is the size to show it
  /// at: the halves move apart along each axis, so that edges and trims keep their shape.
  std::optional<Vector3> stretchFrom;

 private:
  struct Built {
    std::vector<Geometry> slots;
    Extent extent;
  };

  const Built& built() const;

  mutable std::optional<Built> built_;
};

}  // namespace engine
