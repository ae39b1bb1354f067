#pragma once

#include "engine/picture/shapes/solid.h"

namespace engine {

/// The white triangles of a solid's own shape, before it is placed. Empty for a group.
Geometry SurfaceOf(const Solid& solid);

}  // namespace engine
