/*
 * Adds the body, the three collider kinds and the collision table to the type registry that the
 * caller passes in.
 */
#include "engine/physics/types.h"

#include "engine/content/type_registry.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision_table.h"

namespace engine {

void RegisterPhysicsTypes(TypeRegistry& types) {
  types.Add<Body>().Add<BoxCollider>().Add<SphereCollider>().Add<CapsuleCollider>();
  types.Add<CollisionTable>();
}

}  // namespace engine
