// What stands beside the course. It fades into the sky behind it, so that nothing pops into view.
#include "mesh.glsl"

VARYING vec3 color;

#ifdef VERTEX
uniform float _Glow;
uniform float _Bob;

void main() {
  Surface surface = Place();
  // Each object keeps a beat of its own, which fits the hour after which time starts again.
  gl_Position += worldToClip[1] * _Bob * sin(1.5707963 * time + rowZ.w + rowX.w);
  vec3 lit = surface.color.rgb * mix(LightOn(surface.normal), vec3(1.0), _Glow);
  vec3 sky = SkyAt(normalize(surface.position - cameraPosition.xyz).y);
  color = mix(lit, sky, clamp(FogAt(surface.position), 0.0, 1.0));
}
#else
void main() { pixel = vec4(color, 1.0); }
#endif
