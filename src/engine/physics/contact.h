#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// Where two solid colliders began to touch, as one of the two sees it.
struct Contact {
  Collider& other;
  Vector3 point;   ///< The deepest point of the contact, in the world.
  Vector3 normal;  ///< Of unit length, pointing away from `other`.
};

}  // namespace engine
