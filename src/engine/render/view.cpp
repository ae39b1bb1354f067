/*
 * Takes the camera's matrices and axes once, and tests boxes against the six planes that bound its
 * view.
 */
#include "engine/render/view.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/matrix.hpp>

#include "engine/picture/camera.h"
#include "engine/scene/transform.h"

namespace engine {

CameraView::CameraView(const Camera& camera)
    : worldToClip(camera.ProjectionMatrix() * camera.ViewMatrix()),
      position(camera.transform().position()),
      right(camera.transform().right()),
      up(camera.transform().up()),
      forward(camera.transform().forward()) {
  // GLM stores columns, so transposing makes the rows accessible. A point is in view when -w <= x
  // <= w, which is (row 3 + row 0) · p >= 0 and (row 3 - row 0) · p >= 0; y and z go likewise.
  const Matrix rows = glm::transpose(worldToClip);
  planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
            rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool CameraView::Sees(const Extent& extent) const {
  return std::all_of(planes.begin(), planes.end(), [&](const Vector4& plane) {
    // How far the box extends along the plane's normal: (0.6, 0.8, 0) and half sizes of 1 give
    // 1.4. The planes needn't be normalized, as both sides scale alike.
    const float reach = glm::dot(glm::abs(Vector3(plane)), extent.halfSize);
    return glm::dot(plane, Vector4(extent.center, 1)) >= -reach;
  });
}

}  // namespace engine
