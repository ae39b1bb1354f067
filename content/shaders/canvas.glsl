// Everything on a canvas: letters, pictures and rounded boxes. See CanvasVertex.

#ifdef VERTEX

layout(location = 0) in vec3 position;
layout(location = 1) in vec2 place;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 ramp;
layout(location = 4) in vec2 inBox;
layout(location = 5) in vec3 corner;

uniform mat4 canvasToClip;

out vec4 vPlaces;
out vec4 vColor;
flat out vec2 vRamp;
flat out vec3 vCorner;

void main() {
  gl_Position = canvasToClip * vec4(position, 1.0);
  vPlaces = vec4(place, inBox);
  vColor = color;
  vRamp = ramp;
  vCorner = corner;
}

#else

in highp vec4 vPlaces;  // In the atlas, and in the box.
in vec4 vColor;
flat in vec2 vRamp;
flat in highp vec3 vCorner;  // Its centre and its radius.

uniform sampler2D atlas;

out vec4 fragment;

void main() {
  vec4 ink = clamp(textureLod(atlas, vPlaces.xy, 0.0) * vRamp.x + vRamp.y, 0.0, 1.0);
  float inside = vCorner.z - length(max(abs(vPlaces.zw) - vCorner.xy, 0.0));
  fragment = ink * vColor * clamp(inside, 0.0, 1.0);
}

#endif
