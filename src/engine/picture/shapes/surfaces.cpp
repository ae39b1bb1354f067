/*
 * Builds the surface of each kind of solid around its own centre. Round shapes describe a profile
 * of places and normals from the bottom up, which Revolve turns into rows of vertices and JoinRows
 * stitches into triangles. Boxes and extrusions lay out their own rows, use the same stitching and
 * then close their ends with lids. Hard edges come from two vertices at one place with different
 * normals, so the repeated points in profiles and rows are deliberate. Outlines must run so that
 * outwards is to the right of the way along them.
 */
#include "engine/picture/shapes/surfaces.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <numeric>

namespace engine {
namespace {

constexpr float kQuarterTurn = 90;
constexpr float kFullTurn = 360;

/// A point of a flat outline and the direction that is outwards there.
struct Edge {
  Vector2 place;
  Vector2 normal;
};
using Outline = std::vector<Edge>;

Vector2 Direction(float degrees) {
  return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}
float Fraction(int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); }
// Above 0 when `b` points anticlockwise of `a`, and 0 when they are parallel.
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

/// To the right of the way from `from` to `to`; zero when they are one point.
Vector2 RightOf(Vector2 from, Vector2 to) {
  // Normalizing a zero vector gives no usable direction, so equal points are caught first. A way
  // straight up, (0, 1), gives (1, 0), which is away from the axis in a profile.
  return from == to ? Vector2(0) : glm::normalize(Vector2(to.y - from.y, from.x - to.x));
}

void AddArc(Outline& outline, Vector2 center, float radius, float from, float to, int steps) {
  // Without a radius the points coincide, but two are still added, with the first and last normal.
  // That pair is what makes an unrounded edge sharp.
  if (radius <= 0) steps = 1;
  for (int i = 0; i <= steps; ++i) {
    const Vector2 normal = Direction(Lerp(from, to, Fraction(i, steps)));
    outline.push_back({center + normal * radius, normal});
  }
}

/// Joins each row of `rowLength` vertices to the next; with `closed`, each row is a ring.
void JoinRows(Geometry& geometry, size_t rowLength, bool closed) {
  const auto length = static_cast<std::uint32_t>(rowLength);
  // Stops before the last row, which has no row after it. All vertices of the geometry are taken
  // as rows, so anything else must be added after this call.
  for (std::uint32_t row = 0; row + length < geometry.vertices.size(); row += length) {
    for (std::uint32_t i = 0; i < (closed ? length : length - 1); ++i) {
      const std::uint32_t here = row + i;
      // The remainder leads the last vertex of a ring back to its first. Four vertices per row
      // give 4 quads when closed and 3 when open.
      const std::uint32_t next = row + (i + 1) % length;
      geometry.AddTriangle(here, next, next + length);
      geometry.AddTriangle(here, next + length, here + length);
    }
  }
}

/// Sweeps a profile of [radius, y] round the y axis.
Geometry Revolve(const Outline& profile, const Solid& solid) {
  const bool closed = solid.arc >= kFullTurn;
  // A full turn shares its first column with its last; a partial one needs one more to end on.
  // Twelve sides make 12 columns 30 degrees apart over 360 degrees, but 13 columns 15 degrees
  // apart over 180.
  const int columns = closed ? solid.sides : solid.sides + 1;
  Geometry geometry;
  for (const auto& [place, normal] : profile) {
    for (int i = 0; i < columns; ++i) {
      const Vector2 out = Direction(solid.arc * Fraction(i, solid.sides));
      geometry.vertices.push_back({{out.x * place.x, place.y, out.y * place.x},
                                   {out.x * normal.x, normal.y, out.y * normal.x}});
    }
  }
  JoinRows(geometry, columns, closed);
  return geometry;
}

/// Smooth at every point that isn't given twice.
Outline ProfileThrough(const std::vector<Vector2>& points) {
  Outline profile;
  for (size_t i = 0; i < points.size(); ++i) {
    // The first point has no segment before it and the last none after it. The clamped index then
    // compares a point with itself, which gives zero and leaves the other segment to decide the
    // normal. A point given twice works likewise: its first copy takes the normal of the segment
    // below and its second that of the segment above.
    const Vector2 before = RightOf(points[i == 0 ? 0 : i - 1], points[i]);
    const Vector2 after = RightOf(points[i], points[std::min(i + 1, points.size() - 1)]);
    const Vector2 sum = before + after;
    // The sum is zero when the way doubles straight back or both neighbours are the same point.
    // Any unit vector will do there, as a zero one can't be normalized.
    profile.push_back({points[i], sum == Vector2(0) ? Vector2(1, 0) : glm::normalize(sum)});
  }
  return profile;
}

// By default a quarter of the steps round the axis, so both directions bend equally: 12 sides give
// 3 steps of 30 degrees per quarter turn.
int CapSteps(const Solid& solid) { return solid.detail.value_or(std::max(solid.sides / 4, 1)); }

Outline SphereProfile(const Solid& sphere) {
  Outline profile;
  AddArc(profile, Vector2(0), sphere.radius, -kQuarterTurn, kQuarterTurn, 2 * CapSteps(sphere));
  return profile;
}

Outline CapsuleProfile(const Solid& capsule) {
  const float top = capsule.topRadius.value_or(capsule.radius);
  const float end = capsule.height / 2;
  Outline profile;
  // Each cap's centre lies one radius inside its end, so the height includes the caps. A height of
  // 2 and a radius of 0.5 put the centres at -0.5 and 0.5. The wall arises from joining the last
  // row of this arc to the first of the next.
  AddArc(profile, {0, capsule.radius - end}, capsule.radius, -kQuarterTurn, 0, CapSteps(capsule));
  AddArc(profile, {0, end - top}, top, 0, kQuarterTurn, CapSteps(capsule));
  return profile;
}

Outline CylinderProfile(const Solid& cylinder) {
  const float top = cylinder.topRadius.value_or(cylinder.radius);
  const float end = cylinder.height / 2;
  // How far the wall's normal tips upwards, which is where the lower arc ends and the upper one
  // begins. A cone of radius 0.5 and height 1 gives about 26.6 degrees; a straight cylinder gives
  // 0.
  const float slant = Degrees(std::atan2(cylinder.radius - top, cylinder.height));
  // Neither rounding may exceed the radius at its end, or the arc's centre would pass the axis.
  const float below = std::min(cylinder.rounding, cylinder.radius);
  const float above = std::min(cylinder.rounding, top);
  const int steps = cylinder.detail.value_or(1);
  // The profile starts and ends on the axis, which closes both ends with flat discs.
  Outline profile{{{0, -end}, {0, -1}}};
  AddArc(profile, {cylinder.radius - below, below - end}, below, -kQuarterTurn, slant, steps);
  AddArc(profile, {top - above, end - above}, above, slant, kQuarterTurn, steps);
  profile.push_back({{0, end}, {0, 1}});
  return profile;
}

Outline TorusProfile(const Solid& torus) {
  Outline profile;
  AddArc(profile, {torus.radius, 0}, torus.thickness / 2, 0, kFullTurn,
         4 * torus.detail.value_or(2));
  return profile;
}

/// A brilliant: a point below, a girdle, and a flat table on top.
Outline GemProfile(const Solid& gem) {
  constexpr float kGirdleHeight = 0.2f;
  constexpr float kTableRadius = 0.58f;
  const float end = gem.height / 2;
  return ProfileThrough({{0, -end},
                         {gem.radius, kGirdleHeight * gem.height},
                         {gem.radius * kTableRadius, end},
                         {0, end}});
}

/// A sphere of the rounding's radius whose eighths are moved out to the corners.
Geometry BoxSurface(const Solid& box) {
  const Vector3 half = box.size / 2.0f;
  // At most half the shortest side, so `inner` stays at or above 0. A size of (2, 1, 4) with a
  // rounding of 0.8 gives a radius of 0.5 and an inner half size of (0.5, 0, 1.5).
  const float radius = std::min({box.rounding, half.x, half.y, half.z});
  const Vector3 inner = half - radius;
  const int steps = box.detail.value_or(1);
  Outline rise;
  AddArc(rise, {0, -inner.y}, radius, -kQuarterTurn, 0, steps);
  AddArc(rise, {0, inner.y}, radius, 0, kQuarterTurn, steps);
  Outline ring;
  float angle = 0;
  for (const Vector2 corner : {Vector2(1, 1), Vector2(-1, 1), Vector2(-1, -1), Vector2(1, -1)}) {
    const size_t first = ring.size();
    AddArc(ring, Vector2(0), radius, angle, angle + kQuarterTurn, steps);
    // Replaces the places that AddArc set, keeping the normals. How far a vertex stands out from
    // the inner corner depends on its level and is added below.
    for (size_t i = first; i < ring.size(); ++i) ring[i].place = corner * Vector2(inner.x, inner.z);
    angle += kQuarterTurn;
  }

  Geometry geometry;
  for (const Edge& level : rise) {
    for (const Edge& corner : ring) {
      const Vector2 place = corner.place + corner.normal * level.place.x;
      const Vector2 normal = corner.normal * level.normal.x;
      geometry.vertices.push_back(
          {{place.x, level.place.y, place.y}, {normal.x, level.normal.y, normal.y}});
    }
  }
  JoinRows(geometry, ring.size(), true);
  // Vertices per corner. On the lowest and highest level those of one corner practically coincide,
  // so the first of each is enough to span the flat lid.
  const auto quarter = static_cast<std::uint32_t>(ring.size() / 4);
  for (const auto lid : {0u, static_cast<std::uint32_t>(geometry.vertices.size() - ring.size())}) {
    geometry.AddTriangle(lid, lid + quarter, lid + 2 * quarter);
    geometry.AddTriangle(lid, lid + 2 * quarter, lid + 3 * quarter);
  }
  return geometry;
}

Geometry PlaneSurface(const Solid& plane) {
  Geometry geometry;
  for (const float z : {-0.5f, 0.5f}) {
    for (const float x : {-0.5f, 0.5f})
      geometry.vertices.push_back({Vector3(x, 0, z) * plane.size});
  }
  JoinRows(geometry, 2, false);
  return geometry;
}

std::vector<Vector2> Anticlockwise(std::vector<Vector2> corners) {
  // Twice the signed area, negative for a clockwise outline: (0, 0), (0, 1), (1, 0) sums to -1 and
  // is reversed. RightOf points outwards, and AddLid finds free corners, just for anticlockwise
  // ones.
  float area = 0;
  for (size_t i = 0; i < corners.size(); ++i) {
    area += Cross(corners[i], corners[(i + 1) % corners.size()]);
  }
  if (area < 0) std::reverse(corners.begin(), corners.end());
  return corners;
}

/// Covers an anticlockwise outline by cutting off one free corner after another.
void AddLid(Geometry& geometry, const std::vector<Vector2>& corners, float z) {
  const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
  for (const Vector2 corner : corners) {
    // Reads the sign bit, so even at height 0 the lid at -0 faces the other way from the one at 0.
    geometry.vertices.push_back({Vector3(corner, z), {0, 0, std::copysign(1.0f, z)}});
  }
  std::vector<std::uint32_t> left(corners.size());
  std::iota(left.begin(), left.end(), 0);
  // An outline that crosses itself runs out of free corners and stays partly open.
  for (size_t i = 0; left.size() >= 3 && i < left.size();) {
    const std::uint32_t a = left[(i + left.size() - 1) % left.size()];
    const std::uint32_t b = left[i];
    const std::uint32_t c = left[(i + 1) % left.size()];
    const auto isLeftOf = [&](std::uint32_t from, std::uint32_t to, std::uint32_t point) {
      return Cross(corners[to] - corners[from], corners[point] - corners[from]) >= 0;
    };
    const auto isWithin = [&](std::uint32_t p) {
      return p != a && p != b && p != c && isLeftOf(a, b, p) && isLeftOf(b, c, p) &&
             isLeftOf(c, a, p);
    };
    // A corner is free if it doesn't bend inwards and no other remaining corner lies in its
    // triangle or on the triangle's edge.
    if (!isLeftOf(a, b, c) || std::any_of(left.begin(), left.end(), isWithin)) {
      ++i;
      continue;
    }
    geometry.AddTriangle(first + a, first + b, first + c);
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
    // Starts over, since a cut can free corners that were passed before. A simple outline of 6
    // corners ends after 4 triangles.
    i = 0;
  }
}

Geometry ExtrusionSurface(const Solid& extrusion) {
  constexpr float kSmoothCosine = 0.75f;  // Corners blunter than this are lit as curves.
  constexpr float kSharpestMitre = 0.25f;
  const std::vector<Vector2> corners = Anticlockwise(extrusion.points);
  const float end = extrusion.height / 2;
  const float bevel = std::min(extrusion.rounding, end);

  Geometry geometry;
  std::vector<Vector2> lid;
  const auto addRow = [&](Vector2 corner, Vector2 normal) {
    geometry.vertices.insert(geometry.vertices.end(),
                             {{Vector3(lid.back(), -end), -kForward},
                              {Vector3(corner, bevel - end), Vector3(normal, 0)},
                              {Vector3(corner, end - bevel), Vector3(normal, 0)},
                              {Vector3(lid.back(), end), kForward}});
  };
  // Visits the first corner again at the end, so that open rows close the wall.
  for (size_t i = 0; i <= corners.size(); ++i) {
    const auto at = [&](size_t index) { return corners[index % corners.size()]; };
    const Vector2 before = RightOf(at(i + corners.size() - 1), at(i));
    const Vector2 after = RightOf(at(i), at(i + 1));
    const float cosine = glm::dot(before, after);
    // Moves the corner in by `bevel` from both walls; at a right angle that is exactly one bevel
    // along each normal. The lower limit keeps sharp tips from shooting far inwards. This must
    // precede addRow, which reads the newest lid corner.
    lid.push_back(at(i) - (before + after) * bevel / std::max(1 + cosine, kSharpestMitre));
    // A bend of 30 degrees has a cosine of 0.87 and shares one averaged normal; one of 45 degrees
    // has 0.71 and gets a row for each wall, which shows as a crease.
    if (cosine > kSmoothCosine) {
      addRow(at(i), glm::normalize(before + after));
    } else {
      addRow(at(i), before);
      addRow(at(i), after);
    }
  }
  JoinRows(geometry, 4, false);
  // Drops the repeated first corner, which only the wall needed.
  lid.pop_back();
  AddLid(geometry, lid, -end);
  AddLid(geometry, lid, end);
  return geometry;
}

}  // namespace

Geometry SurfaceOf(const Solid& solid) {
  switch (solid.shape) {
    case SolidShape::Box:
      return BoxSurface(solid);
    case SolidShape::Sphere:
      return Revolve(SphereProfile(solid), solid);
    case SolidShape::Capsule:
      return Revolve(CapsuleProfile(solid), solid);
    case SolidShape::Cylinder:
      return Revolve(CylinderProfile(solid), solid);
    case SolidShape::Torus:
      return Revolve(TorusProfile(solid), solid);
    case SolidShape::Lathe:
      return Revolve(ProfileThrough(solid.points), solid);
    case SolidShape::Gem:
      return Revolve(GemProfile(solid), solid);
    case SolidShape::Extrusion:
      return ExtrusionSurface(solid);
    case SolidShape::Plane:
      return PlaneSurface(solid);
    case SolidShape::Group:
      break;
  }
  return {};
}

}  // namespace engine
