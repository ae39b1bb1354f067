/*
 * Paints pictures from layers of simple shapes, and turns a height picture into a normal map. For
 * each pixel, a layer's brush turns the point into the shape's frame, measures the distance to the
 * edge and softens it into a cover from 0 to 1, by which the layer is then blended over the
 * earlier ones or erases them. Fill and noise give their cover without a distance. Places and
 * sizes are in fractions of the picture's height, from the bottom left.
 */
#include "engine/picture/shapes/paint.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <limits>

#include "engine/core/random.h"

namespace engine {
namespace {

// Distances are to a shape's edge, and negative inside it.

float DistanceToSegment(Vector2 point, Vector2 from, Vector2 to) {
  const Vector2 along = to - from;
  const float lengthSquared = glm::dot(along, along);
  // A segment without length would divide zero by zero, so its start is used.
  const float t = lengthSquared > 0 ? glm::dot(point - from, along) / lengthSquared : 0;
  return glm::distance(point, Lerp(from, to, t));
}

float DistanceToLine(Vector2 point, const std::vector<Vector2>& points) {
  float nearest = std::numeric_limits<float>::max();
  for (size_t i = 1; i < points.size(); ++i) {
    nearest = std::min(nearest, DistanceToSegment(point, points[i - 1], points[i]));
  }
  return nearest;
}

float DistanceToPolygon(Vector2 point, const std::vector<Vector2>& corners) {
  float nearest = std::numeric_limits<float>::max();
  bool inside = false;
  Vector2 from = corners.back();
  for (const Vector2 to : corners) {
    nearest = std::min(nearest, DistanceToSegment(point, from, to));
    // Counts the edges to the right of the point; an odd number means inside. The two heights
    // differ here, so the division is not by zero.
    if ((from.y > point.y) != (to.y > point.y) &&
        point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y)) {
      inside = !inside;
    }
    from = to;
  }
  return inside ? -nearest : nearest;
}

float DistanceToBox(Vector2 offset, Vector2 size, float radius) {
  // Measured from the centre of the corner's rounding. Size 1, radius 0.1 and an offset of (0.7,
  // 0) give (0.3, -0.4), and 0.3 - 0.1 is the 0.2 to the edge.
  const Vector2 beyond = glm::abs(offset) - size / 2.0f + radius;
  return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) -
         radius;
}

/// To the first half of each of `count` periods.
float DistanceToStripe(float place, int count) {
  const auto periods = static_cast<float>(count);
  // With 4 periods, 0.0625 is the middle of the first stripe: 0.25 + 0.25 - 0.5 is 0, and (0 -
  // 0.25) / 4 is -0.0625.
  return (std::abs(glm::fract(place * periods + 0.25f) - 0.5f) - 0.25f) / periods;
}

float DistanceToChecker(Vector2 point, int count) {
  const float across = DistanceToStripe(point.x / 2, count) * 2;
  const float up = DistanceToStripe(point.y / 2, count) * 2;
  // Inside means in a stripe both ways or in neither, where the product is positive and the
  // distance so becomes negative.
  return std::copysign(std::min(std::abs(across), std::abs(up)), -across * up);
}

std::vector<Vector2> StarCorners(const Paint& star) {
  std::vector<Vector2> corners;
  for (int i = 0; i < 2 * star.count; ++i) {
    // Tips and notches alternate, starting straight up: a count of 5 puts a corner every 36
    // degrees.
    const float angle = kPi * static_cast<float>(i) / static_cast<float>(star.count);
    const float reach = i % 2 == 0 ? star.radius : star.innerRadius;
    corners.push_back(star.center + reach * Vector2(std::sin(angle), std::cos(angle)));
  }
  return corners;
}

/// Tells how much of each point one layer covers.
class Brush {
 public:
  // Keeps a reference to `paint`, which must outlive the brush. The edge is at least a pixel wide,
  // which smooths outlines and keeps Cover from dividing by zero.
  Brush(const Paint& paint, float pixel)
      : paint_(paint),
        edge_(std::max(pixel, paint.softness)),
        turn_(std::cos(Radians(paint.rotation)), std::sin(Radians(paint.rotation))),
        points_(paint.shape == PaintShape::Star ? StarCorners(paint) : paint.points) {
    if (paint.shape != PaintShape::Noise) return;
    Random random(paint.count);
    noise_.resize(static_cast<size_t>(paint.count) * paint.count);
    for (float& cell : noise_) cell = random.Fraction();
  }

  float Cover(Vector2 point) const {
    const Vector2 offset = point - paint_.center;
    // Turning the point backwards turns the shape counterclockwise: at 90 degrees, the offset (0,
    // 1) becomes (1, 0).
    point =
        paint_.center + Vector2(glm::dot(offset, turn_), offset.y * turn_.x - offset.x * turn_.y);
    if (paint_.shape == PaintShape::Fill) return 1;
    if (paint_.shape == PaintShape::Noise) return NoiseAt(point);
    float distance = DistanceAt(point);
    if (paint_.stroke > 0) distance = std::abs(distance) - paint_.stroke / 2;
    // Gives half cover on the edge itself, and full or none half an edge width to either side.
    return glm::smoothstep(0.0f, 1.0f, 0.5f - distance / edge_);
  }

 private:
  float DistanceAt(Vector2 point) const {
    switch (paint_.shape) {
      case PaintShape::Circle:
        return glm::distance(point, paint_.center) - paint_.radius;
      case PaintShape::Box:
        return DistanceToBox(point - paint_.center, paint_.size, paint_.radius);
      case PaintShape::Polygon:
        return DistanceToPolygon(point, points_) - paint_.radius;
      case PaintShape::Star:
        return DistanceToPolygon(point, points_);
      case PaintShape::Line:
        return DistanceToLine(point, points_);
      case PaintShape::Stripes:
        return DistanceToStripe(point.x, paint_.count);
      default:
        return DistanceToChecker(point, paint_.count);
    }
  }

  float NoiseAt(Vector2 point) const {
    const int count = paint_.count;
    const Vector2 place = glm::fract(point) * static_cast<float>(count);
    const auto cell = [&](int right, int up) {
      // Wrapping joins the last cell to the first, so that the noise tiles: with a count of 4, x =
      // 0.9 gives 3.6, which blends cells 3 and 0.
      const int x = (static_cast<int>(place.x) + right) % count;
      const int y = (static_cast<int>(place.y) + up) % count;
      return noise_[y * count + x];
    };
    const Vector2 t = glm::smoothstep(0.0f, 1.0f, glm::fract(place));
    return Lerp(Lerp(cell(0, 0), cell(1, 0), t.x), Lerp(cell(0, 1), cell(1, 1), t.x), t.y);
  }

  const Paint& paint_;
  float edge_;
  Vector2 turn_;  ///< Cosine and sine of the rotation.
  std::vector<Vector2> points_;
  std::vector<float> noise_;
};

Color Over(Color top, Color below) {
  const float alpha = top.a + below.a * (1 - top.a);
  // Where both are clear, the share below would divide by zero.
  if (alpha <= 0) return kClear;
  Color mixed = Lerp(below, top, top.a / alpha);
  mixed.a = alpha;
  return mixed;
}

Color Apply(const Paint& paint, float cover, float height, Color below) {
  Color color = Lerp(paint.color, paint.topColor.value_or(paint.color), height);
  color.a *= cover;
  if (!paint.erase) return Over(color, below);
  below.a *= 1 - color.a;
  return below;
}

}  // namespace

void Paint::Describe(Type<Paint>& type) {
  type.Field("shape", &Paint::shape)
      .Field("color", &Paint::color)
      .Field("topColor", &Paint::topColor)
      .Field("erase", &Paint::erase)
      .Field("center", &Paint::center)
      .Field("rotation", &Paint::rotation)
      .Field("size", &Paint::size)
      .Field("radius", &Paint::radius)
      .Field("innerRadius", &Paint::innerRadius)
      .Field("points", &Paint::points)
      .Field("count", &Paint::count)
      .Field("stroke", &Paint::stroke)
      .Field("softness", &Paint::softness);
}

void Paint::Check(const Node& node) const {
  constexpr int kHighestCount = 256;
  if (count < 1 || count > kHighestCount) node.Fail("\"count\" must be from 1 to 256");
  if (shape == PaintShape::Polygon && points.size() < 3) node.Fail("a polygon needs three points");
  // The distance to a line is not negative anywhere, so only a stroke gives it an inside.
  if (shape == PaintShape::Line && (points.size() < 2 || stroke <= 0)) {
    node.Fail("a line needs two points and a stroke");
  }
}

Pixels PaintLayers(const std::vector<Paint>& layers, int width, int height, bool tiled) {
  const float pixel = 1.0f / static_cast<float>(height);
  const Vector2 period(static_cast<float>(width) * pixel, 1);
  std::vector<Brush> brushes;
  brushes.reserve(layers.size());
  for (const Paint& layer : layers) brushes.emplace_back(layer, pixel);

  Pixels pixels(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Vector2 point = (Vector2(x, y) + 0.5f) * pixel;
      Color color = kClear;
      for (size_t i = 0; i < layers.size(); ++i) {
        // Moves the point to the nearest copy of the layer, so that a shape cut off at one side
        // goes on at the other: with a centre of 0.1 and a period of 1, 0.95 becomes -0.05.
        const Vector2 tile = tiled ? glm::round((point - layers[i].center) / period) : Vector2(0);
        color = Apply(layers[i], brushes[i].Cover(point - tile * period), point.y, color);
      }
      pixels.Set(x, y, color);
    }
  }
  return pixels;
}

Pixels ToNormalMap(const Pixels& heights, float depth) {
  const int width = heights.width;
  const int height = heights.height;
  const auto level = [&](int x, int y) {
    // The size is added first because % keeps the sign. An x of -1 reads the last column, so the
    // map tiles.
    const Color color = heights.At((x + width) % width, (y + height) % height);
    return color.g * color.a * depth * static_cast<float>(height);
  };
  Pixels normals(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The neighbours are two pixels apart, hence the 2. A flat place gives (0, 0, 2), which is
      // packed as (0.5, 0.5, 1).
      const Vector3 slope(level(x - 1, y) - level(x + 1, y), level(x, y - 1) - level(x, y + 1), 2);
      const Vector3 packed = glm::normalize(slope) * 0.5f + 0.5f;
      normals.Set(x, y, {packed.x, packed.y, packed.z, 1});
    }
  }
  return normals;
}

}  // namespace engine
