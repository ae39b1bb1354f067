#pragma once

#include <optional>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/physics/simulation/shape.h"

namespace engine {

/// Finds shapes by where they are.
class ShapeTree {
 public:
  /// Which shapes a search may find.
  struct Filter {
    bool Admits(const Shape& shape) const {
      return layers.Has(shape.layer) && (triggers == Triggers::Include || !shape.trigger);
    }

    LayerMask layers;
    Triggers triggers = Triggers::Include;
  };

  /// Adds `shape`, or notes where it is now.
  void Place(Shape& shape);
  void Remove(Shape& shape);

  /// The shapes that may reach into `volume`, oldest first. Valid until the next search.
  const std::vector<Shape*>& Near(const btDbvtVolume& volume, Filter filter);
  std::optional<RayHit> CastRay(const btVector3& from, const btVector3& to, Filter filter);

 private:
  btDbvt tree_;
  int added_ = 0;  ///< Since the tree was last balanced.
  btNodeStack stack_;
  std::vector<Shape*> found_;
};

}  // namespace engine
