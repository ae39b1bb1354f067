// A texture laid over the world from above, so that it neither stretches nor shows seams.
#include "mesh.glsl"

VARYING vec4 color;  // With the highlight as alpha.
VARYING vec4 place;

#ifdef VERTEX
uniform float _Smoothness;

void main() {
  Surface surface = Place();
  // A floor's corners are too far apart for a true highlight, so it gets an even sheen.
  float sheen = 0.15 * _Smoothness * max(dot(surface.normal, toSun.xyz), 0.0);
  color = vec4(surface.color.rgb * LightOn(surface.normal), sheen);
  place = vec4(surface.position, ShadowTaken(surface.normal));
}
#else
uniform sampler2D _BaseTexture;
uniform sampler2D _NormalTexture;
uniform float _NormalScale;
uniform float _TileSize;

void main() {
  vec2 uv = place.xz / _TileSize;
  vec3 paint = vec3(1.0);
#ifdef HAS_BaseTexture
  paint = texture(_BaseTexture, uv).rgb;
#endif
#ifdef HAS_NormalTexture
  paint *= 1.0 + _NormalScale * dot(texture(_NormalTexture, uv).xy - 0.5, toSun.xz);
#endif
  pixel = vec4(ShadowedAndFogged(color.rgb * mix(vec3(1.0), paint, place.w) + color.a, place), 1.0);
}
#endif
