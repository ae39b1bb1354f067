// A dome of coloured bands round the camera. Its material's colours come with the frame, so that
// scenery can fade into them too.
#include "frame.glsl"

#ifdef VERTEX
out vec3 color;

void main() {
  const int kSectors = 12;
  const int kBands = 11;  // The last reaches up to the zenith.
  const ivec2 kCorners[6] =
      ivec2[](ivec2(0, 0), ivec2(1, 0), ivec2(1, 1), ivec2(0, 0), ivec2(1, 1), ivec2(0, 1));
  int quad = gl_VertexID / 6;
  ivec2 corner = ivec2(quad % kSectors, quad / kSectors) + kCorners[gl_VertexID % 6];
  float rise = corner.y == kBands ? 1.0 : 0.03 * float(corner.y) - 0.04;
  float angle = 6.2831853 * float(corner.x % kSectors) / float(kSectors);
  vec2 around = vec2(sin(angle), cos(angle)) * sqrt(1.0 - rise * rise);
  vec4 clip = worldToClip * vec4(around.x, rise, around.y, 0.0);
  gl_Position = vec4(clip.xy, clip.w - 0.1, clip.w);
  color = SkyAt(rise);
}
#else
in vec3 color;
out vec4 pixel;

void main() { pixel = vec4(color, 1.0); }
#endif
