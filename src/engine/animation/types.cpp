/*
 * Adds the figure component and the moves asset to the type registry.
 */
#include "engine/animation/types.h"

#include "engine/animation/figure.h"
#include "engine/content/type_registry.h"

namespace engine {

void RegisterAnimationTypes(TypeRegistry& types) { types.Add<Figure>().Add<Moves>(); }

}  // namespace engine
