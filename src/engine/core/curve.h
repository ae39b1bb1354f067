#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

/// Straight lines between keys, level before the first and after the last.
/// In content: `[[time, value], ...]` in rising order of time.
template <class T>
struct Ramp {
  struct Key {
    float time = 0;
    T value{};
  };

  /// With no keys a curve gives 0 and a gradient white.
  T Evaluate(float time) const {
    if (keys.empty()) return T{};
    const auto next =
        std::find_if(keys.begin(), keys.end(), [&](const Key& key) { return key.time > time; });
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end()) return last.value;
    return Lerp(last.value, next->value, (time - last.time) / (next->time - last.time));
  }

  std::vector<Key> keys;
};

using Curve = Ramp<float>;
using Gradient = Ramp<Color>;

}  // namespace engine
