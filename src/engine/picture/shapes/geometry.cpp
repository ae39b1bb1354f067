/*
 * Builds triangle lists whose winding agrees with their normals. Appending puts each triangle
 * through the same check as adding one, because a placement can mirror or flatten it. Faceting
 * takes its normals from that winding, so it comes after the triangles are added.
 */
#include "engine/picture/shapes/geometry.h"

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <numeric>

namespace engine {
namespace {

/// Points out of the front, and is twice as long as the triangle's area.
Vector3 FrontOf(const Vertex& a, const Vertex& b, const Vertex& c) {
  return glm::cross(b.position - a.position, c.position - a.position);
}

}  // namespace

void Geometry::Append(const Geometry& other, const Matrix& placement) {
  const auto first = static_cast<std::uint32_t>(vertices.size());
  // The inverse transpose keeps normals at a right angle to an unevenly stretched surface:
  // doubling x turns a slope along (1, -1) into (2, -1), and its normal (1, 1) into the direction
  // (0.5, 1). The placement must be invertible.
  const glm::mat3 normalPlacement = glm::transpose(glm::inverse(glm::mat3(placement)));
  for (const Vertex& vertex : other.vertices) {
    vertices.push_back({Vector3(placement * Vector4(vertex.position, 1)),
                        glm::normalize(normalPlacement * vertex.normal), vertex.color});
  }
  for (size_t i = 0; i < other.indices.size(); i += 3) {
    AddTriangle(first + other.indices[i], first + other.indices[i + 1],
                first + other.indices[i + 2]);
  }
}

void Geometry::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  constexpr float kNoArea = 1e-6f;
  const Vector3 front = FrontOf(vertices[a], vertices[b], vertices[c]);
  if (glm::length(front) < kNoArea) return;
  if (glm::dot(front, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) {
    std::swap(b, c);
  }
  indices.insert(indices.end(), {a, b, c});
}

void Geometry::Facet() {
  std::vector<Vertex> corners;
  for (size_t i = 0; i < indices.size(); i += 3) {
    const Vector3 normal = glm::normalize(
        FrontOf(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]));
    for (size_t corner = i; corner < i + 3; ++corner) {
      corners.emplace_back(vertices[indices[corner]]).normal = normal;
    }
  }
  // Replaced only after the loop, which reads the old vertices. A quad of 4 vertices and 6 indices
  // ends with 6 of each.
  vertices = std::move(corners);
  std::iota(indices.begin(), indices.end(), 0);
}

}  // namespace engine
