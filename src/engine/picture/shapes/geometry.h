#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

struct Vertex {
  Vector3 position{0};
  Vector3 normal = kUp;
  Color color = kWhite;
};

/// Triangles whose corners run clockwise when seen from the front.
struct Geometry {
  /// Adds `other`, moved by `placement`, which may stretch and mirror it.
  void Append(const Geometry& other, const Matrix& placement);
  /// Leaves out a triangle without area, and orders the corners to face the way their normals do.
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  /// Gives each triangle corners of its own, so that it is lit as a flat facet.
  void Facet();

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
};

/// A box along the axes.
struct Extent {
  Vector3 center{0};
  Vector3 halfSize{0};
};

}  // namespace engine
