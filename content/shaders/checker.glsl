#include "pattern.glsl"

#ifndef VERTEX
uniform float _TileSize;

float Pattern(vec3 position) {
  // Nudged, so that a face at a round coordinate doesn't lie on the edge between two squares.
  vec3 phase = position / (2.0 * _TileSize) + 0.013;
  return SquareWave(phase.x) * SquareWave(phase.y) * SquareWave(phase.z);
}
#endif
