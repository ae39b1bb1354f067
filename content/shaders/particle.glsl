// One quad for each particle, with its sprite worked out in the pixel.
#include "frame.glsl"

#ifdef VERTEX
layout(location = 0) in vec3 center;
layout(location = 1) in vec3 across;
layout(location = 2) in vec3 along;
layout(location = 3) in vec4 tint;
layout(location = 4) in vec2 spriteAndGlow;

out vec2 corner;
flat out vec4 color;
flat out float sprite;

void main() {
  corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0;
  gl_Position = worldToClip * vec4(center + across * corner.x + along * corner.y, 1.0);
  // It also fades just in front of the camera, where it would blot out the view.
  float near = clamp(gl_Position.w * 0.5 - 1.0, 0.0, 1.0);
  float alpha = tint.a * near * clamp(1.0 - FogAt(center), 0.0, 1.0);
  color = vec4(tint.rgb, 1.0 - spriteAndGlow.y) * alpha;
  sprite = spriteAndGlow.x;
}
#else
in vec2 corner;
flat in vec4 color;
flat in float sprite;
out vec4 pixel;

// In the order of ParticleSprite.
void main() {
  float inside = 1.0 - length(corner);
  float soft = max(inside, 0.0);
  vec2 roots = sqrt(abs(corner));
  float cover = sprite < 0.5   ? soft * soft * (3.0 - 2.0 * soft)
                : sprite < 1.5 ? inside * 8.0
                : sprite < 2.5 ? (0.09 - abs(inside - 0.09)) * 25.0
                : sprite < 3.5 ? (1.1 - roots.x - roots.y) * 7.0 * step(0.0, inside)
                               : 1.0;
  pixel = color * clamp(cover, 0.0, 1.0);
}
#endif
