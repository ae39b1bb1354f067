// Open water. It covers much of the screen, so its ripples are made of the cheapest sums.
#include "mesh.glsl"

VARYING vec3 place;  // x and z in the world, and the distance ahead of the camera.
VARYING float fog;
flat VARYING vec3 nearColor;
flat VARYING vec3 farColor;

#ifdef VERTEX
uniform vec4 _Colorwater;
uniform vec4 _ColorDepth;

void main() {
  Surface surface = Place();
  place = vec3(surface.position.xz, gl_Position.w);
  fog = FogAt(surface.position);
  nearColor = Softened(_Colorwater.rgb);
  farColor = Softened(_ColorDepth.rgb);
}
#else
// Like a sine of period 1.
vec2 Swell(vec2 phase) {
  vec2 t = fract(phase) - 0.5;
  return 8.0 * t - 16.0 * t * abs(t);
}

void main() {
  vec2 p = place.xy;
  vec2 bend = Swell(p.yx * vec2(0.071, 0.113) + time * vec2(0.05, 0.075));
  vec2 waves = Swell(vec2(p.y * 0.23 + p.x * 0.06, p.x * 0.15 - p.y * 0.05) + 0.3 * bend.yx +
                     time * vec2(0.1, 0.05));
  float height = waves.x * waves.y + 0.3 * bend.x * bend.y;
  float near = clamp(1.15 - place.z / 90.0, 0.0, 1.0);
  float crest = clamp((height - 0.72) * 14.0, 0.0, 1.0);
  float trough = clamp((-height - 0.15) * 6.0, 0.0, 1.0);
  vec3 color = mix(farColor, nearColor, near);
  color = mix(color * mix(vec3(1.0), 0.97 * color, 0.16 * trough * near), vec3(1.0), 0.35 * crest * near);
  pixel = vec4(Fogged(color, fog), 1.0);
}
#endif
