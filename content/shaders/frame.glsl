// What is the same for everything drawn in the world in one frame.
#include "palette.glsl"

layout(std140) uniform Frame {
  mat4 worldToClip;
  vec4 cameraPosition;
  vec4 cameraRight;
  vec4 cameraUp;
  vec4 cameraForward;
  float time;  // Scaled seconds; starts again every hour.
  vec4 skyTop;
  vec4 skyBottom;
  vec4 fogColor;
  vec4 fogPlane;
  vec4 toSun;
  vec4 sunColor;
  vec4 lightAbove;
  vec4 lightBelow;
  vec4 shadows[2];  // Where each starts, and one over its radius squared.
};

// 0 where the fog starts and 1 where it ends. It isn't clamped, so it can be interpolated.
float FogAt(vec3 position) { return dot(fogPlane, vec4(position, 1.0)); }

vec3 Fogged(vec3 color, float fog) { return mix(color, fogColor.rgb, clamp(fog, 0.0, 1.0)); }

// The sky at `rise`, the y of a unit direction. It starts as fog, so that the horizon has no edge.
vec3 SkyAt(float rise) {
  vec3 color = mix(skyBottom.rgb, Softened(skyTop.rgb), smoothstep(-0.02, 0.26, rise));
  return Fogged(color, 1.0 - smoothstep(-0.04, 0.06, rise));
}
