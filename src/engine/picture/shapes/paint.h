#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/content/type.h"
#include "engine/picture/pixels.h"

namespace engine {

enum class PaintShape { Fill, Circle, Box, Polygon, Line, Star, Stripes, Checker, Noise };
constexpr auto MemberNames(PaintShape) {
  return std::array{"Fill", "Circle",  "Box",     "Polygon", "Line",
                    "Star", "Stripes", "Checker", "Noise"};
}

/// One layer of a painted texture. Places and lengths are in texture heights, from the bottom left.
struct Paint {
  static void Describe(Type<Paint>& type);
  void Check(const Node& node) const;

  PaintShape shape = PaintShape::Fill;
  Color color = kWhite;
  std::optional<Color> topColor;  ///< Grades `color` into this from the bottom to the top.
  bool erase = false;             ///< Cuts the shape out of the layers below.

  Vector2 center{0.5f};         ///< Of a circle, box or star, and of every turn.
  float rotation = 0;           ///< Degrees, anticlockwise.
  Vector2 size{1};              ///< Of a box.
  float radius = 0;             ///< Of a circle or star; rounds a box's or polygon's corners.
  float innerRadius = 0;        ///< Of a star, between its tips.
  std::vector<Vector2> points;  ///< Of a polygon or line.
  int count = 4;                ///< A star's tips; stripes, squares or noise cells across.
  float stroke = 0;             ///< Above 0, paints only an outline this wide; a line's width.
  float softness = 0;           ///< Width over which the edge fades, at least a pixel.
};

/// Paints `layers` over each other, the first lowest. With `tiled`, what passes an edge comes back
/// in at the opposite one.
Pixels PaintLayers(const std::vector<Paint>& layers, int width, int height, bool tiled);

/// The tiling normal map of `heights`, in which white stands `depth` picture heights above black.
Pixels ToNormalMap(const Pixels& heights, float depth);

}  // namespace engine
