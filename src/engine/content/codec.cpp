/*
 * Reads the plain values of content: numbers, texts, vectors, rotations and colours. Each overload
 * either fills its value or fails at the node, so a caller never goes on with a malformed one.
 */
#include "engine/content/codec.h"

#include "engine/core/hex_color.h"

namespace engine {
namespace {

// A single number fills every axis, so 2 read as a Vector3 gives (2, 2, 2). A list must have
// exactly one number per axis.
template <class Vector>
void ReadVector(const Node& node, Vector& vector) {
  constexpr size_t kAxes = Vector::length();
  if (node.IsNumber()) {
    vector = Vector(node.AsFloat());
    return;
  }
  if (!node.IsList() || node.size() != kAxes) node.Fail(fmt::format("expected {} numbers", kAxes));
  for (size_t axis = 0; axis < kAxes; ++axis) vector[static_cast<int>(axis)] = node[axis].AsFloat();
}

}  // namespace

void ReadPlain(const Node& node, bool& value) { value = node.AsBool(); }
void ReadPlain(const Node& node, int& value) { value = node.AsInt(); }
void ReadPlain(const Node& node, float& value) { value = node.AsFloat(); }
void ReadPlain(const Node& node, std::string& value) { value = node.AsText(); }
void ReadPlain(const Node& node, Vector2& value) { ReadVector(node, value); }
void ReadPlain(const Node& node, Vector3& value) { ReadVector(node, value); }
void ReadPlain(const Node& node, Vector4& value) { ReadVector(node, value); }

void ReadPlain(const Node& node, Quaternion& value) {
  Vector3 degrees{};
  ReadVector(node, degrees);
  value = FromEuler(degrees);
}

void ReadPlain(const Node& node, Color& value) {
  // Three numbers leave the colour opaque, with alpha 1. A list of another length falls through to
  // the error below.
  if (node.IsList() && (node.size() == 3 || node.size() == 4)) {
    value = {node[0].AsFloat(), node[1].AsFloat(), node[2].AsFloat(),
             node.size() == 4 ? node[3].AsFloat() : 1};
    return;
  }
  const std::optional<Color> color = node.IsText() ? ParseHexColor(node.AsText()) : std::nullopt;
  if (!color) node.Fail("expected a colour: \"#rrggbb\", \"#rrggbbaa\", or three or four numbers");
  value = *color;
}

}  // namespace engine
