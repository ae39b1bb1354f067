/*
 * Turns a solid's description into coloured triangles, gathered by material slot. AddTo builds the
 * parts once through PartsOf, then appends them for each copy, and for its mirror image, under
 * that copy's placement. PartsOf starts from the solid's own surface and lets nested solids add
 * themselves through AddTo, so groups recurse, and each level tints what its members brought. The
 * limits in Check are preconditions here: they keep the slot count, the divisions and the point
 * lookups valid.
 */
#include "engine/picture/shapes/solid.h"

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "engine/picture/shapes/surfaces.h"

namespace engine {
namespace {

// Works from right to left: it scales first, then turns, then moves, so the scale acts along the
// solid's own axes and the position is affected by neither.
Matrix Placement(Vector3 position, Quaternion rotation, Vector3 scale) {
  return glm::translate(Matrix(1), position) * glm::mat4_cast(Normalized(rotation)) *
         glm::scale(Matrix(1), scale);
}

void Tint(std::vector<Geometry>& slots, Color bottom, Color top) {
  float lowest = std::numeric_limits<float>::max();
  float highest = std::numeric_limits<float>::lowest();
  for (const Geometry& slot : slots) {
    for (const Vertex& vertex : slot.vertices) {
      lowest = std::min(lowest, vertex.position.y);
      highest = std::max(highest, vertex.position.y);
    }
  }
  for (Geometry& slot : slots) {
    for (Vertex& vertex : slot.vertices) {
      // Flat geometry would divide by 0, so it takes the bottom colour throughout. With heights
      // from -0.5 to 1.5, a vertex at 0.5 has a rise of 0.5 and gets the even mix.
      const float rise = highest > lowest ? (vertex.position.y - lowest) / (highest - lowest) : 0;
      vertex.color = vertex.color * Lerp(bottom, top, rise);
    }
  }
}

/// The solid's coloured triangles by slot, before it is placed.
std::vector<Geometry> PartsOf(const Solid& solid) {
  std::vector<Geometry> parts(solid.slot + 1);
  // Must come before the members are added: they may lengthen the list, and then its last entry is
  // no longer this solid's slot.
  parts.back() = SurfaceOf(solid);
  for (const Solid& member : solid.shapes) member.AddTo(parts);
  if (solid.faceted || solid.shape == SolidShape::Gem) {
    for (Geometry& part : parts) part.Facet();
  }
  // Multiplies the colours that members already carry, and grades over the height of all slots
  // together, so a group shades as one body.
  Tint(parts, solid.color, solid.topColor.value_or(solid.color));
  return parts;
}

}  // namespace

void Solid::Describe(Type<Solid>& type) {
  type.Field("shape", &Solid::shape)
      .Field("size", &Solid::size)
      .Field("radius", &Solid::radius)
      .Field("topRadius", &Solid::topRadius)
      .Field("height", &Solid::height)
      .Field("thickness", &Solid::thickness)
      .Field("arc", &Solid::arc)
      .Field("rounding", &Solid::rounding)
      .Field("points", &Solid::points)
      .Field("sides", &Solid::sides)
      .Field("detail", &Solid::detail)
      .Field("faceted", &Solid::faceted)
      .Field("shapes", &Solid::shapes)
      .Field("position", &Solid::position)
      .Field("rotation", &Solid::rotation)
      .Field("scale", &Solid::scale)
      .Field("color", &Solid::color)
      .Field("topColor", &Solid::topColor)
      .Field("slot", &Solid::slot)
      .Field("count", &Solid::count)
      .Field("step", &Solid::step)
      .Field("turn", &Solid::turn)
      .Field("mirror", &Solid::mirror);
}

void Solid::Check(const Node& node) const {
  constexpr int kMostSteps = 128;
  constexpr int kLastSlot = 7;
  const auto require = [&](std::string_view field, int value, int least, int most) {
    if (value < least || value > most) {
      node.Fail(fmt::format("\"{}\" must be from {} to {}", field, least, most));
    }
  };
  require("sides", sides, 1, kMostSteps);
  require("detail", detail.value_or(1), 1, kMostSteps);
  require("count", count, 1, kMostSteps);
  require("slot", slot, 0, kLastSlot);
  if (shape == SolidShape::Lathe && points.size() < 2) node.Fail("a lathe needs two points");
  if (shape == SolidShape::Extrusion && points.size() < 3) {
    node.Fail("an extrusion needs three points");
  }
  // A single zero factor makes the product 0, so flattening just one axis fails too.
  if (scale.x * scale.y * scale.z == 0) node.Fail("\"scale\" must not be 0");
}

void Solid::AddTo(std::vector<Geometry>& slots) const {
  const std::vector<Geometry> parts = PartsOf(*this);
  slots.resize(std::max(slots.size(), parts.size()));
  const Matrix acrossX = glm::scale(Matrix(1), Vector3(-1, 1, 1));
  for (int copy = 0; copy < count; ++copy) {
    const auto times = static_cast<float>(copy);
    // The copy's turn acts after the solid's own placement and so swings it round the origin. With
    // a step of (0, 1, 0), three copies are raised by 0, 1 and 2.
    const Matrix placement = Placement(step * times, FromEuler(turn * times), Vector3(1)) *
                             Placement(position, rotation, scale);
    for (size_t i = 0; i < parts.size(); ++i) {
      slots[i].Append(parts[i], placement);
      // Mirrored after placement, so a solid at x = 2 gets its twin at x = -2.
      if (mirror) slots[i].Append(parts[i], acrossX * placement);
    }
  }
}

}  // namespace engine
