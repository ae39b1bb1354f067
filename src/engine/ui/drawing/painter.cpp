/*
 * Turns the images and labels of a canvas into vertices, indices and batches. PaintCanvas walks
 * the rectangles from the hindmost on and gives each a Brush, which paints its image and then its
 * label in coats: shadow, outline, face. Each coat of a shape or letter becomes a fan of triangles
 * at the end of the shared DrawList, so the order of the calls decides what lies on top.
 */
#include "engine/ui/drawing/painter.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <span>

#include "engine/picture/material.h"
#include "engine/picture/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/drawing/text_layout.h"
#include "engine/ui/graphics.h"

namespace engine {
namespace {

constexpr float kBoldGrowth = 0.02f;  ///< As a share of the font's size.
constexpr float kItalicSlant = 0.2f;

/// One covering of a graphic's shape: its shadow, its outline or its face.
struct Coat {
  Color top;
  Color bottom;
  float growth = 0;
  Vector2 offset{0};
  // Only the face takes a letter's own colour, and it keeps the picture even when grown.
  bool face = false;
};

/// At most eight corners, the first of which sees all the others.
struct Fan {
  // Throws beyond eight points. Slice needs at most seven: the centre, the start, four corners and
  // the end.
  void Add(Vector2 point) { points.at(count++) = point; }

  std::array<Vector2, 8> points{};
  size_t count = 0;
};

Fan Corners(const Area& area) {
  return {{area.min, area.At({1, 0}), area.max, area.At({0, 1})}, 4};
}

/// The slice of `area` that a hand sweeps in `share` of a turn, clockwise from the top.
Fan Slice(const Area& area, float share) {
  // Dividing by the longer component pushes the direction out to the rim of a square. An eighth of
  // a turn gives (0.71, 0.71), which becomes (1, 1), the upper right corner.
  const auto onRim = [&](float turn) {
    const Vector2 direction(std::sin(turn * 2 * kPi), std::cos(turn * 2 * kPi));
    return area.At(0.5f +
                   0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
  };
  Fan fan{{area.centre(), onRim(0)}, 2};
  // The corners lie at odd eighths of a turn. A share of 0.5 passes two of them and ends at the
  // middle of the bottom edge, which makes five points.
  for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
    if (corner < share) fan.Add(onRim(corner));
  }
  fan.Add(onRim(share));
  return fan;
}

Fan Filled(const Image& image, const Area& area) {
  if (image.fill >= 1) return Corners(area);
  return image.fillMode == FillMode::Radial ? Slice(area, image.fill)
                                            : Corners({area.min, area.At({image.fill, 1})});
}

// The area must have a size on both axes, since it divides by them.
Vector2 FractionsOf(const Area& area, Vector2 point) { return (point - area.min) / area.size(); }

/// Paints the graphics of one rectangle.
class Brush {
 public:
  // The length of the matrix's second column is the world length of one unit of height. At 2
  // pixels per world unit and a scale of 1.5, a pixel is 1/3 unit wide. The initialiser of pixel_
  // reads matrix_, so matrix_ must stay declared before it.
  Brush(const Placed& placed, float pixelsPerUnit, Sprites& sprites, DrawList& list)
      : placed_(placed),
        matrix_(placed.rect->transform().matrix()),
        pixel_(1 / (pixelsPerUnit * glm::length(Vector3(matrix_[1])))),
        sprites_(sprites),
        list_(list) {}

  /// `restingScale` is the pixels of one of its units while no animation scales it.
  void Paint(const Image& image, float restingScale);
  void Paint(const Label& label);

 private:
  /// Calls `paint` with each coat of the graphic, the lowest first.
  template <class Painter>
  void ForEachCoat(Color top, Color bottom, Painter paint) const;
  void PaintShape(const Image& image, const Area& place, const Coat& coat);
  void PaintLetter(const SetLetter& letter, Coat coat);

  /// A vertex at `point`, `height` (0..1) of the way from the coat's bottom colour to its top one.
  CanvasVertex& AddVertex(Vector2 point, const Coat& coat, float height);
  /// Makes triangles of the last `count` vertices.
  void CloseFan(size_t count);

  const Placed& placed_;
  const Matrix& matrix_;
  float pixel_;  ///< The width of a screen pixel, in the rectangle's units.
  Sprites& sprites_;
  DrawList& list_;
};

void Brush::Paint(const Image& image, float restingScale) {
  const Area area = placed_.rect->area();
  if (area.empty() || image.fill <= 0 || image.color.a <= 0) return;
  // Asks for the picture by its height at rest, so that an animated scale does not change the
  // request from frame to frame.
  const Area place = image.picture ? sprites_.Picture(*image.picture, area.size().y * restingScale)
                                   : sprites_.white();
  Color top = image.color;
  Color bottom = image.color * image.shade;
  if (image.material) {
    top = top * image.material->GetColor("_ColorTop");
    bottom = bottom * image.material->GetColor("_ColorBottom");
  }
  ForEachCoat(top, bottom, [&](const Coat& coat) {
    // A grown shadow or outline is a plain shape; a shadow without growth keeps the picture's own
    // form.
    PaintShape(image, coat.face || coat.growth == 0 ? place : sprites_.white(), coat);
  });
}

void Brush::Paint(const Label& label) {
  if (label.color.a <= 0) return;
  const std::vector<SetLetter> letters = SetText(label, placed_.rect->area(), sprites_);
  // Each coat covers all letters before the next begins, so the outline of one letter can't lie
  // over the face of its neighbour.
  ForEachCoat(label.color, label.color * label.shade, [&](const Coat& coat) {
    for (const SetLetter& letter : letters) PaintLetter(letter, coat);
  });
}

template <class Painter>
void Brush::ForEachCoat(Color top, Color bottom, Painter paint) const {
  const auto* outline = Running<Outline>(placed_.object());
  // The shadow grows by this too, as it falls from the outlined shape.
  const float growth = outline != nullptr ? outline->width : 0;
  // What lies under a fading face would show through and muddy it, so that fades sooner.
  const float opacity = top.a * placed_.alpha;
  // AddVertex multiplies by the group's alpha once more, so the lower coats end up at the cube of
  // the opacity. At one half, the face has 0.5 and they have 0.125 of their own alpha.
  const Color fade{1, 1, 1, top.a * opacity * opacity};
  if (const auto* shadow = Running<Shadow>(placed_.object())) {
    paint({shadow->color * fade, shadow->color * fade, growth, shadow->offset});
  }
  if (outline != nullptr) paint({outline->color * fade, outline->color * fade, growth});
  paint({.top = top, .bottom = bottom, .face = true});
}

void Brush::PaintShape(const Image& image, const Area& place, const Coat& coat) {
  const Area area = placed_.rect->area().Grown(coat.growth);
  const Vector2 half = area.size() * 0.5f;
  // At least one screen pixel, so that even a hard edge is smoothed.
  const float blur = std::max(pixel_, image.softness);
  // No more than half the shorter side, and no less than half the blur.
  const float radius =
      std::max(std::min({image.radius + coat.growth, half.x, half.y}), blur * 0.5f);
  // The blur lies half inside and half outside the edge, so the triangles must reach half a blur
  // further out.
  const Area covered = area.Grown(blur * 0.5f);
  const Fan fan = Filled(image, covered);
  for (const Vector2 point : std::span(fan.points.data(), fan.count)) {
    // Measured against the whole area, not the filled part, so an image filled to 0.5 shows part
    // of its picture instead of squeezing all of it in.
    const Vector2 fractions = FractionsOf(covered, point);
    CanvasVertex& vertex = AddVertex(point, coat, fractions.y);
    vertex.place = place.At(fractions);
    vertex.inBox = (point - area.centre()) / blur;
    vertex.cornerCentre = (half - radius) / blur;
    // Lengths are in blurs here. The added 0.5 takes the radius out to the covered edge: with a
    // half side of 20, a radius of 8 and a blur of 2, the corner centre is 6 and the radius 4.5,
    // together 10.5, which is (20 + 1) / 2.
    vertex.radius = radius / blur + 0.5f;
  }
  CloseFan(fan.count);
}

void Brush::PaintLetter(const SetLetter& letter, Coat coat) {
  constexpr float kReach = Typeface::kReach;
  if (coat.face && letter.style.color) {
    // Replaces both ends of the gradient but keeps the label's alpha, so a coloured letter fades
    // with the rest.
    coat.top = coat.bottom = *letter.style.color * Color{1, 1, 1, coat.top.a};
  }
  // Lengths here are shares of the font's size. The blur has to end within the field.
  const float blur = std::min(pixel_ / letter.size, kReach);
  // The cap leaves room for the outer half of the blur, so a wide outline on small text stops
  // growing instead of being cut off.
  const float growth = std::min(coat.growth / letter.size + (letter.style.bold ? kBoldGrowth : 0),
                                kReach * 0.95f - blur * 0.5f);
  const float steepness = 2 * kReach / blur;
  // Growth lowers the threshold, which moves the edge outwards; without growth it is 0.5.
  const float edge = 0.5f - growth / (2 * kReach);

  const LetterSprite& sprite = *letter.sprite;
  // Trims the margin that this coat doesn't need. The limit of 0 keeps the quad within the
  // sprite's own place in the atlas.
  const Fan fan = Corners(sprite.box.Grown(std::min(growth + blur - kReach, 0.0f)));
  for (const Vector2 point : std::span(fan.points.data(), fan.count)) {
    // Leans in proportion to the height above the baseline. Only the position is slanted; the
    // place in the sprite uses the upright point.
    const Vector2 slant(letter.style.italic ? point.y * kItalicSlant : 0, 0);
    CanvasVertex& vertex = AddVertex(letter.start + (point + slant) * letter.size, coat,
                                     point.y / sprites_.typeface().capHeight());
    vertex.place = sprite.place.At(FractionsOf(sprite.box, point));
    // As slope and offset these give 0.5 where the field equals `edge`, and go from 0 to 1 across
    // one blur.
    vertex.ramp = {steepness, 0.5f - edge * steepness};
  }
  CloseFan(fan.count);
}

CanvasVertex& Brush::AddVertex(Vector2 point, const Coat& coat, float height) {
  const Color color = Lerp(coat.bottom, coat.top, height);
  // The colour channels are multiplied by the alpha here, so they are premultiplied.
  return list_.vertices.emplace_back(CanvasVertex{
      .position = matrix_ * Vector4(point + coat.offset, 0, 1),
      .color = Color{color.r, color.g, color.b, 1} * Clamp01(color.a * placed_.alpha)});
}

void Brush::CloseFan(size_t count) {
  // Neighbours with the same clip share a batch. Only the last batch is compared, since joining an
  // earlier one would change the drawing order.
  if (list_.batches.empty() || list_.batches.back().clip != placed_.clip) {
    list_.batches.push_back({placed_.clip, static_cast<int>(list_.indices.size())});
  }
  const auto end = static_cast<std::uint32_t>(list_.vertices.size());
  const auto hub = static_cast<std::uint32_t>(end - count);
  // Four vertices make two triangles, (0, 1, 2) and (0, 2, 3), counted from the hub. The vertices
  // must be the last ones added.
  for (std::uint32_t i = hub + 1; i + 1 < end; ++i) {
    list_.indices.insert(list_.indices.end(), {hub, i, i + 1});
    list_.batches.back().count += 3;
  }
}

}  // namespace

void DrawList::clear() {
  vertices.clear();
  indices.clear();
  batches.clear();
}

void PaintCanvas(const Canvas& canvas, float pixelsPerUnit, float alpha, Sprites& sprites,
                 DrawList& list) {
  // Taken from the canvas, not the rectangle, so scales set below the canvas don't enter into it.
  const float restingScale = pixelsPerUnit * std::abs(canvas.transform().worldScale().y);
  WalkCanvas(canvas, [&](Placed placed) {
    // Applied before the test below, so a canvas that is itself fading does not count as hiding
    // what lies behind.
    placed.alpha *= alpha;
    // Drops everything in the list so far, including what earlier canvases put there; the hiding
    // image is painted afterwards. World canvases are left out because the test compares with
    // screen pixels.
    if (canvas.space == CanvasSpace::Screen && HidesAllBehind(placed)) list.clear();
    Brush brush(placed, pixelsPerUnit, sprites, list);
    if (const auto* image = Running<Image>(placed.object())) brush.Paint(*image, restingScale);
    if (const auto* label = Running<Label>(placed.object())) brush.Paint(*label);
  });
}

}  // namespace engine
