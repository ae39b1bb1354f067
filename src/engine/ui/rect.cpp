/*
 * Lays rectangles out from the parent down. `LayOut` works out a rectangle's own area from its
 * parent's, puts the transform's origin at the anchor, and then does the same for each direct
 * child that has a `Rect`. A new size or anchor therefore reaches the rectangles below at once.
 * The area is relative to the pivot; where it lies in the parent is left to the transform.
 */
#include "engine/ui/rect.h"

#include <glm/common.hpp>
#include <string_view>
#include <utility>

#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, Vector2> kNamedPoints[] = {
    {"TopLeft", {0, 1}},    {"Top", {0.5f, 1}},       {"TopRight", {1, 1}},
    {"Left", {0, 0.5f}},    {"Center", {0.5f, 0.5f}}, {"Right", {1, 0.5f}},
    {"BottomLeft", {0, 0}}, {"Bottom", {0.5f, 0}},    {"BottomRight", {1, 0}}};

Anchor NamedAnchor(const Node& node) {
  if (node.AsText() == "Fill") return {Vector2(0), Vector2(1)};
  for (const auto& [name, point] : kNamedPoints) {
    if (node.AsText() == name) return {point, point};
  }
  node.Fail(fmt::format("\"{}\" is no anchor", node.AsText()));
}

}  // namespace

Area Area::Within(const Area& other) const {
  const Vector2 low = glm::max(min, other.min);
  // The outer `max` keeps areas that are apart from getting a negative size: 0 to 2 and 5 to 7
  // give low 5 and high max(5, 2) = 5.
  return {low, glm::max(low, glm::min(max, other.max))};
}

void Codec<Anchor>::Read(const Node& node, Anchor& anchor, const Reading&) {
  if (node.IsText()) {
    anchor = NamedAnchor(node);
  } else if (node.size() == 4) {
    anchor = {{node[0].AsFloat(), node[1].AsFloat()}, {node[2].AsFloat(), node[3].AsFloat()}};
  } else {
    ReadPlain(node, anchor.min);
    anchor.max = anchor.min;
  }
}

void Rect::Describe(Type<Rect>& type) {
  type.Field("anchor", &Rect::anchor_).Field("pivot", &Rect::pivot_).Field("size", &Rect::size_);
}

Vector2 Rect::anchoredPosition() const { return transform().localPosition(); }

void Rect::setAnchoredPosition(Vector2 position) {
  transform().setLocalPosition({position, transform().localPosition().z});
}

void Rect::setSize(Vector2 size) {
  size_ = size;
  LayOut(ParentArea());
}

void Rect::setAnchor(const Anchor& anchor) {
  anchor_ = anchor;
  LayOut(ParentArea());
}

// A component that is created ahead of its rectangle may ask already.
Area Rect::area() const { return laidOut_ ? area_ : AreaIn(ParentArea()); }

void Rect::OnCreate() {
  // A parent that was laid out first has already done this one too.
  if (!laidOut_) LayOut(ParentArea());
}

Area Rect::ParentArea() const {
  const SceneObject* parent = object().parent();
  const Rect* rect = parent != nullptr ? parent->Find<Rect>() : nullptr;
  return rect != nullptr ? rect->area() : Area{};
}

Area Rect::AreaIn(const Area& parent) const {
  // In a parent 200 wide, an anchor from 0 to 1 with size -20 gives 180, which a pivot of 0.5
  // turns into -90 to 90. A negative result becomes 0.
  const Vector2 extent = glm::max(parent.size() * (anchor_.max - anchor_.min) + size_, 0.0f);
  return {-extent * pivot_, extent * (1.0f - pivot_)};
}

void Rect::LayOut(const Area& parent) {
  area_ = AreaIn(parent);
  laidOut_ = true;
  // The pivot also picks the point between the anchor's corners: with an anchor from 0 to 1 and a
  // pivot of 0.5, the origin is the middle of the parent.
  transform().setOrigin({parent.At(anchor_.min + (anchor_.max - anchor_.min) * pivot_), 0});
  for (int i = 0; i < object().childCount(); ++i) {
    if (Rect* child = object().child(i).Find<Rect>()) child->LayOut(area_);
  }
}

}  // namespace engine
