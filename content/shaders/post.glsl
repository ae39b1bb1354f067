// The world's last step to the screen. BLOOM and FRINGE switch on the effects that need samples.
#include "screen.glsl"

#ifndef VERTEX
uniform sampler2D world;
uniform sampler2D glow;
uniform float fringe;
uniform mat4 grade;
uniform vec4 vignetteColor;
uniform vec2 vignetteCenter;
uniform float vignetteIntensity;
uniform float vignetteSmoothness;

vec3 WorldAt(vec2 place) { return texelFetch(world, ivec2(place), 0).rgb; }

void main() {
  vec3 color = WorldAt(gl_FragCoord.xy);
#ifdef FRINGE
  // Green and blue come from nearer the middle than red.
  vec2 outwards = uv - 0.5;
  vec2 shift = outwards * dot(outwards, outwards) * min(fringe, 1.0) * 0.06 * vec2(textureSize(world, 0));
  color.g = WorldAt(gl_FragCoord.xy - shift).g;
  color.b = WorldAt(gl_FragCoord.xy - 2.0 * shift).b;
#endif
#ifdef BLOOM
  color += texture(glow, uv).rgb;
#endif
  color = (grade * vec4(color, 1.0)).rgb;
  vec2 away = (uv - vignetteCenter) * vignetteIntensity * 3.0;
  // The smoother it is, the sooner it starts; it is whole at the same distance.
  float edge = clamp(dot(away, away), 0.0, 1.0);
  float shade = edge * vignetteSmoothness / (1.0 - edge + edge * vignetteSmoothness);
  pixel = vec4(mix(color, vignetteColor.rgb, shade), 1.0);
}
#endif
