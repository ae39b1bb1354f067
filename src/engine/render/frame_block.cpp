/*
 * Collects the camera, time, sky, fog, sun and shadows of a frame into one plain struct and
 * uploads it whole to a uniform buffer. The buffer is then bound at the binding point to which
 * Program ties the "Frame" block of each shader, so programs read the values without being handed
 * them one by one. The struct's byte layout has to match that block, so the two must change
 * together.
 */
#include "engine/render/frame_block.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/picture/camera.h"
#include "engine/picture/picture.h"
#include "engine/render/gpu/program.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

/// Every lit pixel pays for each of them.
constexpr size_t kShadows = 2;
/// Shaders' time starts again after this many seconds, before single precision gets coarse.
constexpr double kTimePeriod = 3600;

/// Laid out as the block in "frame.glsl", which explains the members.
struct FrameValues {
  Matrix worldToClip;
  Vector4 cameraPosition;
  Vector4 cameraRight;
  Vector4 cameraUp;
  Vector4 cameraForward;
  float time;
  // Fills bytes 132 to 143, because a vec4 in the block starts at a multiple of 16 and skyTop
  // would otherwise follow time directly.
  Vector3 padding{0};
  Color skyTop;
  Color skyBottom;
  Color fogColor;
  Vector4 fogPlane;
  Vector4 toSun;
  Color sunColor;
  Color lightAbove;
  Color lightBelow;
  std::array<Vector4, kShadows> shadows;
};

// Packs the fog into one plane, so that its dot product with (point, 1) is the fog amount: 0 at
// the start depth and 1 at the end. With start 10 and end 30, a point at depth 20 gives 0.5. The
// two depths must differ.
Vector4 FogPlane(const Fog& fog, const CameraView& view) {
  return Vector4(view.forward, view.DepthOf(Vector3(0)) - fog.start) / (fog.end - fog.start);
}

std::array<Vector4, kShadows> ShadowsOf(const Picture& picture) {
  constexpr Vector4 kBelowEverything{0, -1e4f, 0, 1};
  std::array<Vector4, kShadows> shadows;
  shadows.fill(kBelowEverything);
  size_t count = 0;
  for (const BlobShadow* shadow : picture.shadows()) {
    // Shadows without a radius take no place, which also keeps the division below from dividing by
    // zero. Once the places are full, later ones are dropped in the picture's order.
    if (shadow->radius <= 0 || count == kShadows) continue;
    shadows[count++] = {shadow->transform().position() + shadow->offset,
                        1 / (shadow->radius * shadow->radius)};
  }
  return shadows;
}

}  // namespace

void FrameBlock::Update(Engine& engine, const Camera& camera, const CameraView& view) {
  const Picture& picture = engine.picture();
  const Material* sky = camera.sky.get();
  const FrameValues values{
      .worldToClip = view.worldToClip,
      .cameraPosition = {view.position, 1},
      .cameraRight = {view.right, 0},
      .cameraUp = {view.up, 0},
      .cameraForward = {view.forward, 0},
      .time = static_cast<float>(std::fmod(engine.time().scaled(), kTimePeriod)),
      .skyTop = sky != nullptr ? sky->GetColor("_ColorTop") : camera.backgroundColor,
      .skyBottom = sky != nullptr ? sky->GetColor("_ColorBottom") : camera.backgroundColor,
      .fogColor = picture.fog.color,
      .fogPlane = FogPlane(picture.fog, view),
      .toSun = {-Normalized(picture.light.direction), 0},
      .sunColor = picture.light.sun,
      .lightAbove = picture.light.above,
      .lightBelow = picture.light.below,
      .shadows = ShadowsOf(picture),
  };
  buffer_.Fill(&values, sizeof values);
  glBindBufferBase(GL_UNIFORM_BUFFER, Program::kFrameBinding, buffer_.id());
}

}  // namespace engine
