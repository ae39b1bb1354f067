// A conveyor's surface: zigzags that travel along x.
#include "pattern.glsl"

#ifndef VERTEX
uniform vec4 _Speed;

float Pattern(vec3 position) {
  const float kUnitsPerSpeed = -0.1;
  float zigzag = abs(fract(position.z / 2.0) - 0.5);
  return SquareWave(position.x - kUnitsPerSpeed * _Speed.x * time + zigzag);
}
#endif
