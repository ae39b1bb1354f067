/*
 * Turns layer names into their positions in the list, and sets of names into bit masks.
 */
#include "engine/scene/layers.h"

#include <algorithm>

#include "engine/engine.h"

namespace engine {

int Layers::IndexOf(std::string_view name) const {
  const auto found = std::find(names_.begin(), names_.end(), name);
  return found == names_.end() ? -1 : static_cast<int>(found - names_.begin());
}

int Layers::Read(const Node& name) const {
  const int layer = IndexOf(name.AsText());
  if (layer < 0) name.Fail(fmt::format("unknown layer \"{}\"", name.AsText()));
  return layer;
}

LayerMask Layers::MaskOf(std::initializer_list<std::string_view> names) const {
  LayerMask mask;
  for (const std::string_view name : names) {
    // An unknown name must be skipped, as -1 is no valid shift.
    if (const int layer = IndexOf(name); layer >= 0) mask.bits |= 1U << layer;
  }
  return mask;
}

void Codec<LayerMask>::Read(const Node& node, LayerMask& mask, const Reading& reading) {
  // The list in the content replaces a default mask instead of adding to it. Layers 0 and 3 give 1
  // | 8 = 9.
  mask = {};
  for (const Node& name : node.items()) mask.bits |= 1U << reading.engine().layers().Read(name);
}

}  // namespace engine
