#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// An upright area between two corners.
struct Area {
  Vector2 size() const { return max - min; }
  Vector2 centre() const { return (min + max) * 0.5f; }
  /// The point at fractions of the width and height, from the bottom left.
  Vector2 At(Vector2 fractions) const { return min + size() * fractions; }
  bool Contains(Vector2 point) const {
    return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
  }
  Area Grown(float margin) const { return {min - margin, max + margin}; }
  /// What lies in both; it has no size when they are apart.
  Area Within(const Area& other) const;
  bool empty() const { return max.x <= min.x || max.y <= min.y; }
  friend bool operator==(const Area&, const Area&) = default;

  Vector2 min{0};
  Vector2 max{0};
};

/// Where a rectangle holds on to its parent's, in fractions of that from its bottom left. Where
/// the two corners differ, it stretches with the parent. In content: `[x, y]`,
/// `[left, bottom, right, top]`, or a name such as "TopLeft" or "Fill".
struct Anchor {
  Vector2 min{0.5f};
  Vector2 max{0.5f};
};

template <>
struct Codec<Anchor> {
  static void Read(const Node& node, Anchor& anchor, const Reading& reading);
};

/// The area that an object takes up on a canvas. Its anchored position is its transform's local
/// position, so whatever moves transforms also moves rectangles.
class Rect final : public Component {
 public:
  static void Describe(Type<Rect>& type);

  /// From the anchor to the pivot, in the parent's units.
  Vector2 anchoredPosition() const;
  void setAnchoredPosition(Vector2 position);
  void setAnchoredX(float x) { setAnchoredPosition({x, anchoredPosition().y}); }
  void setAnchoredY(float y) { setAnchoredPosition({anchoredPosition().x, y}); }

  /// What it adds to the span of its anchor: on an axis that doesn't stretch, its whole size.
  Vector2 size() const { return size_; }
  void setSize(Vector2 size);
  const Anchor& anchor() const { return anchor_; }
  void setAnchor(const Anchor& anchor);

  /// In its own units, with the pivot at zero.
  Area area() const;
  float width() const { return area().size().x; }
  float height() const { return area().size().y; }

 private:
  void OnCreate() override;

  /// The parent's area; nothing but a point when the parent is no rectangle.
  Area ParentArea() const;
  Area AreaIn(const Area& parent) const;
  /// Anchors this rectangle and those below it, active or not.
  void LayOut(const Area& parent);

  Anchor anchor_;
  Vector2 pivot_{0.5f};  ///< The point that it is placed, turned and scaled about, in fractions.
  Vector2 size_{0};
  Area area_;
  bool laidOut_ = false;
};

/// Hides whatever of its object's descendants lies outside its rectangle. Screen canvases only.
class Clip final : public Component {};

}  // namespace engine
