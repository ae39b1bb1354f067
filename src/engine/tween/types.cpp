/*
 * Makes TransformAnimation known to the type registry; its abstract base is not added.
 */
#include "engine/tween/types.h"

#include "engine/content/type_registry.h"
#include "engine/tween/tween_animation.h"

namespace engine {

void RegisterTweenTypes(TypeRegistry& types) { types.Add<TransformAnimation>(); }

}  // namespace engine
