// Plain coloured plastic.
#include "mesh.glsl"

VARYING vec4 color;
VARYING vec4 place;

#ifdef VERTEX
uniform float _Smoothness;
uniform float _Glow;

void main() {
  Surface surface = Place();
  color = surface.color;
  color.rgb *= mix(LightOn(surface.normal), vec3(1.0), _Glow);
  color.rgb += _Smoothness * HighlightOn(surface);
  place = vec4(surface.position, ShadowTaken(surface.normal));
}
#else
void main() { pixel = vec4(ShadowedAndFogged(color.rgb, place), 1.0) * color.a; }
#endif
