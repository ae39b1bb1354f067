#pragma once

// The solver only looks at where a step begins. These look along the way that it went.

#include <vector>

#include "engine/physics/simulation/shape_tree.h"

namespace engine {

/// Where `hull` ends up on its way from `start` to `end`, when it slides along the solid scenery of
/// `layers` instead of entering it. `free` is 1 for each axis along which it may be turned aside.
btVector3 SlideAlongScenery(ShapeTree& tree, const Shape& hull, btTransform start, btVector3 end,
                            LayerMask layers, const btVector3& free);

/// The shapes of `layers` that `shape` overlapped during the last step of its body, where at least
/// one of the two is a trigger. Those of the same body don't count.
void FindTriggerOverlaps(ShapeTree& tree, const Shape& shape, LayerMask layers,
                         std::vector<Shape*>& found);

}  // namespace engine
