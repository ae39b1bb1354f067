// Two colours in a pattern. The including shader defines Pattern: -1 for A up to 1 for B.
#include "mesh.glsl"

VARYING vec3 color;
VARYING vec4 place;

#ifdef VERTEX
void main() {
  Surface surface = Place();
  color = surface.color.rgb * LightOn(surface.normal);
  place = vec4(surface.position, ShadowTaken(surface.normal));
}
#else
uniform vec4 _ColorA;
uniform vec4 _ColorB;

float Pattern(vec3 position);

void main() {
  vec3 paint = mix(_ColorA.rgb, _ColorB.rgb, 0.5 + 0.5 * Pattern(place.xyz));
  pixel = vec4(ShadowedAndFogged(color * paint, place), 1.0);
}
#endif
