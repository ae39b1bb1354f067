#include "pattern.glsl"

#ifndef VERTEX
uniform vec4 _Direction;

float Pattern(vec3 position) { return SquareWave(dot(position, _Direction.xyz)); }
#endif
