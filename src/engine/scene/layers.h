#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/codec.h"

namespace engine {

/// A set of layers. In content: a list of their names.
struct LayerMask {
  static constexpr LayerMask All() { return {~std::uint32_t{0}}; }

  /// `layer` is taken modulo 32.
  constexpr bool Has(int layer) const { return (bits >> (layer & 31) & 1U) != 0; }
  friend bool operator==(LayerMask, LayerMask) = default;

  std::uint32_t bits = 0;
};

/// The names of the layers that objects are sorted into, from `app.json`.
class Layers {
 public:
  static constexpr int kMost = 32;

  explicit Layers(std::vector<std::string> names) : names_(std::move(names)) {}

  /// -1 for a name that is no layer.
  int IndexOf(std::string_view name) const;
  /// Fails at `name` when it is no layer.
  int Read(const Node& name) const;
  /// Names that are no layer add nothing.
  LayerMask MaskOf(std::initializer_list<std::string_view> names) const;

 private:
  std::vector<std::string> names_;
};

template <>
struct Codec<LayerMask> {
  static void Read(const Node& node, LayerMask& mask, const Reading& reading);
};

}  // namespace engine
