/*
 * Builds a mesh's triangles from its shapes at the first request and keeps them with the box they
 * fill, so later changes to the shapes don't show.
 */
#include "engine/picture/mesh.h"

#include <glm/common.hpp>
#include <limits>

namespace engine {
namespace {

Extent ExtentOf(const std::vector<Geometry>& slots) {
  // Starts inside out, so that the first vertex sets both ends. Without vertices, low stays above
  // high and the extent is empty.
  Vector3 low(std::numeric_limits<float>::max());
  Vector3 high = -low;
  for (const Geometry& slot : slots) {
    for (const Vertex& vertex : slot.vertices) {
      low = glm::min(low, vertex.position);
      high = glm::max(high, vertex.position);
    }
  }
  return low.x <= high.x ? Extent{(low + high) / 2.0f, (high - low) / 2.0f} : Extent{};
}

}  // namespace

void Mesh::Describe(Type<Mesh>& type) {
  type.Field("shapes", &Mesh::shapes)
      .Field("distant", &Mesh::distant)
      .Field("distantFrom", &Mesh::distantFrom)
      .Field("stretchFrom", &Mesh::stretchFrom);
}

Extent Mesh::ExtentAt(const Matrix& matrix) const {
  const Extent& local = built().extent;
  Extent world{Vector3(matrix[3])};
  for (int i = 0; i < 3; ++i) {
    Vector3 axis(matrix[i]);
    float reach = local.halfSize[i];
    if (stretchFrom) {
      // With a modelled size of 1 and an axis of length 3, a reach of 0.5 grows by 1 to 1.5. The
      // sign is dropped because a half may move either way.
      reach += std::abs(glm::length(axis) - (*stretchFrom)[i]) / 2;
      axis = Normalized(axis);
    }
    world.center += axis * local.center[i];
    world.halfSize += glm::abs(axis) * reach;
  }
  return world;
}

const Mesh::Built& Mesh::built() const {
  if (!built_) {
    std::vector<Geometry> slots;
    for (const Solid& shape : shapes) shape.AddTo(slots);
    const Extent extent = ExtentOf(slots);
    built_ = Built{std::move(slots), extent};
  }
  return *built_;
}

}  // namespace engine
