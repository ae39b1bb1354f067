// A gradient that rises out of the fog, so that the horizon has no edge.
#include "frame.glsl"
#include "screen.glsl"

#ifndef VERTEX
uniform vec4 _ColorTop;
uniform vec4 _ColorBottom;

void main() {
  vec2 aside = (uv * 2.0 - 1.0) * lens;
  vec3 ray = cameraForward.xyz + aside.x * cameraRight.xyz + aside.y * cameraUp.xyz;
  float rise = ray.y * inversesqrt(dot(ray, ray));
  vec3 color = mix(_ColorBottom.rgb, _ColorTop.rgb, smoothstep(0.0, 0.26, rise));
  pixel = vec4(Fogged(color, smoothstep(0.0, 1.0, 0.6 - rise * 14.0)), 1.0);
}
#endif
