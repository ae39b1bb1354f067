/*
 * Compiles the families of `bool`, `int` and `float`, which other files only declare.
 */
#include "channels/families/define_family.h"
#include "channels/families/families.h"

TAVIK_DEFINE_FAMILY(bool);
TAVIK_DEFINE_FAMILY(int);
TAVIK_DEFINE_FAMILY(float);
