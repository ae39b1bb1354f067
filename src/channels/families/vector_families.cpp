/*
 * Compiles the families of the two vector types, which other files only declare.
 */
#include "channels/families/define_family.h"
#include "channels/families/families.h"

TAVIK_DEFINE_FAMILY(engine::Vector2);
TAVIK_DEFINE_FAMILY(engine::Vector3);
