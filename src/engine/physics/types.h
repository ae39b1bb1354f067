/*
 * Declares the registration of the physics types, with the registry only forward-declared.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterPhysicsTypes(TypeRegistry& types);

}  // namespace engine
