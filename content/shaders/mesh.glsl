// What the shaders of meshes share. They light vertices and not pixels, as pixels are the cost.
#include "frame.glsl"

#ifdef VERTEX
#define VARYING out

layout(location = 0) in vec3 vertexPosition;
layout(location = 1) in vec3 vertexNormal;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec4 rowX;
layout(location = 4) in vec4 rowY;
layout(location = 5) in vec4 rowZ;
layout(location = 6) in vec4 baseColor;

uniform vec4 stretchFrom;  // The mesh's; w is 1 if it has one.

struct Surface {
  vec3 position;
  vec3 normal;
  vec4 color;
};

// Sets gl_Position, and gives a vertex of the mesh as it is in the world.
Surface PlaceVertex(vec3 position, vec3 facing) {
  vec3 scale = sqrt(rowX.xyz * rowX.xyz + rowY.xyz * rowY.xyz + rowZ.xyz * rowZ.xyz);
  bool stretched = stretchFrom.w > 0.0;
  vec3 side = step(1e-4, position) - step(1e-4, -position);
  vec3 apart = position + side * (scale - stretchFrom.xyz) / 2.0;
  vec4 local = vec4(stretched ? apart / scale : position, 1.0);
  vec3 normal = facing / (stretched ? scale : scale * scale);

  Surface surface;
  surface.position = vec3(dot(rowX, local), dot(rowY, local), dot(rowZ, local));
  surface.normal = normalize(normal * mat3(rowX.xyz, rowY.xyz, rowZ.xyz));
  surface.color = vertexColor * baseColor;
  gl_Position = worldToClip * vec4(surface.position, 1.0);
  return surface;
}

Surface Place() { return PlaceVertex(vertexPosition, vertexNormal); }

vec3 LightOn(vec3 normal) {
  return mix(lightBelow.rgb, lightAbove.rgb, normal.y * 0.5 + 0.5) +
         sunColor.rgb * max(dot(normal, toSun.xyz), 0.0);
}

// The sun's highlight, broad enough for a coarse mesh to carry.
float HighlightOn(Surface surface) {
  vec3 halfway = normalize(normalize(cameraPosition.xyz - surface.position) + toSun.xyz);
  float facing = max(dot(surface.normal, halfway), 0.0);
  facing *= facing;
  facing *= facing;
  facing *= facing;
  return 0.4 * facing * facing;
}

// How much of a blob shadow a surface shows: all if it faces up, none if it is a wall.
float ShadowTaken(vec3 normal) { return clamp(normal.y * 1.5, 0.0, 1.0); }

#else
#define VARYING in

out vec4 pixel;

float BlobAt(vec3 position, vec4 shadow) {
  vec3 offset = shadow.xyz - position;
  float disc = clamp(2.2 - 2.2 * dot(offset.xz, offset.xz) * shadow.w, 0.0, 1.0);
  return offset.y > 0.0 ? disc * max(1.0 - 0.04 * offset.y, 0.65) : 0.0;
}

// `place` is the position in the world, with ShadowTaken as w.
vec3 ShadowedAndFogged(vec3 color, vec4 place) {
  const vec3 kShadowTakes = vec3(0.4, 0.39, 0.24);
  float shadow = max(BlobAt(place.xyz, shadows[0]), BlobAt(place.xyz, shadows[1]));
  return Fogged(color * (1.0 - kShadowTakes * (shadow * place.w)), FogAt(place.xyz));
}

// 1 and -1 in turn along `phase`, two to a unit, with edges that stay smooth at any distance.
float SquareWave(float phase) {
  float ramp = abs(fract(phase - 0.25) - 0.5) - 0.25;
  return clamp(2.0 * ramp / max(fwidth(phase), 1e-5), -1.0, 1.0);
}
#endif
