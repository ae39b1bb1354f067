/*
 * Declares the function that enters the particle types into a registry.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterParticleTypes(TypeRegistry& types);

}  // namespace engine
