// Debug lines.
#include "frame.glsl"

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 lineColor;
out vec3 color;

void main() {
  color = lineColor.rgb;
  gl_Position = worldToClip * vec4(position, 1.0);
}
#else
in vec3 color;
out vec4 pixel;

void main() { pixel = vec4(color, 1.0); }
#endif
