/*
 * Compiles the families whose values are references to scene objects and transforms.
 */
#include "channels/families/define_family.h"
#include "channels/families/families.h"
#include "engine/scene/scene_object.h"

TAVIK_DEFINE_FAMILY(engine::Ref<engine::SceneObject>);
TAVIK_DEFINE_FAMILY(engine::Ref<engine::Transform>);
