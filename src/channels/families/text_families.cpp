/*
 * Compiles the families of text and scene references, which other files only declare.
 */
#include "channels/families/define_family.h"
#include "channels/families/families.h"

TAVIK_DEFINE_FAMILY(TavikData::Text);
TAVIK_DEFINE_FAMILY(engine::SceneReference);
