#pragma once

#include "engine/core/math.h"

namespace engine {

/// A box along the world's axes.
struct Bounds {
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }

  Vector3 center{0};
  Vector3 extents{0};  ///< Half its size.
};

}  // namespace engine
