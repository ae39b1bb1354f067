// Glows, beams and flat shadows. A blended one fades out in the fog, so that adding it adds no fog.
#include "mesh.glsl"

VARYING vec4 color;
VARYING float fog;

#ifdef VERTEX
void main() {
  Surface surface = Place();
  color = surface.color;
  fog = FogAt(surface.position);
}
#else
void main() {
#ifndef BLENDED
  pixel = vec4(Fogged(color.rgb, fog), 1.0);
#else
  pixel = vec4(color.rgb, 1.0) * color.a * clamp(1.0 - fog, 0.0, 1.0);
#endif
}
#endif
