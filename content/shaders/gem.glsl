// Facets that are deep or pale by the way they face, and flash in turn.
#include "mesh.glsl"

VARYING vec3 color;

#ifdef VERTEX
void main() {
  // Turning and bobbing here, hundreds of gems cost the frame nothing. The wave runs along a row.
  float phase = 0.6 * rowZ.w - 3.14159 * time;
  float angle = 0.5 * phase;
  mat3 turn = mat3(cos(angle), 0.0, sin(angle), 0.0, 1.0, 0.0, -sin(angle), 0.0, cos(angle));
  vec3 bob = vec3(0.0, 0.08 * sin(phase), 0.0);
  Surface surface = PlaceVertex(turn * vertexPosition + bob, turn * vertexNormal);
  vec3 mirrored = reflect(normalize(surface.position - cameraPosition.xyz), surface.normal);
  float fire = 0.5 + 0.5 * sin(dot(mirrored, vec3(5.0, 3.0, 2.0)) + 3.14159 * time);
  vec3 body = surface.color.rgb * mix(surface.color.rgb, vec3(1.0), 0.4 + 0.6 * fire);
  float flash = smoothstep(0.8, 1.0, fire);
  color = Fogged(body * (0.3 + 0.8 * LightOn(surface.normal)) + 0.45 * flash,
                 FogAt(surface.position));
}
#else
void main() { pixel = vec4(color, 1.0); }
#endif
