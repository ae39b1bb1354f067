// Every step of the bloom: blurs `source`, keeps what is brighter than `threshold` and scales it.
#include "screen.glsl"

#ifndef VERTEX
uniform sampler2D source;
uniform vec2 reach;
uniform float threshold;
uniform vec4 gain;
uniform float dirt;

// Specks on the lens: a disc of its own size and place in each cell of a grid.
float Specks() {
  vec2 cell = uv * vec2(5.0, 9.0);
  vec3 chance = fract(dot(floor(cell), vec2(3.7, 9.2)) * vec3(0.618, 0.414, 0.732));
  float away = distance(fract(cell), 0.3 + 0.4 * chance.xy);
  return clamp((0.3 * chance.z - away) * 12.0, 0.0, 1.0);
}

void main() {
  vec2 across = vec2(reach.x, -reach.y);
  vec3 color = (texture(source, uv + reach).rgb + texture(source, uv - reach).rgb +
                texture(source, uv + across).rgb + texture(source, uv - across).rgb) / 4.0;
  float brightness = max(max(color.r, color.g), max(color.b, 1e-4));
  color *= max(brightness - threshold, 0.0) / brightness;
  pixel = vec4(color * gain.rgb * (1.0 + dirt * Specks()), 1.0);
}
#endif
