/*
 * Makes ParticleSystem and ParticleEffect known to the type registry that is passed in.
 */
#include "engine/particles/types.h"

#include "engine/content/type_registry.h"
#include "engine/particles/particle_system.h"

namespace engine {

void RegisterParticleTypes(TypeRegistry& types) {
  types.Add<ParticleSystem>().Add<ParticleEffect>();
}

}  // namespace engine
