#pragma once

#include "engine/render/gpu/buffer.h"
#include "engine/render/view.h"

namespace engine {

class Engine;

/// Gives every shader what "frame.glsl" declares: the camera, time, sky, fog, light and shadows.
class FrameBlock {
 public:
  void Update(Engine& engine, const Camera& camera, const CameraView& view);

 private:
  Buffer buffer_{GL_UNIFORM_BUFFER};
};

}  // namespace engine
