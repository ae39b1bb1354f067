#pragma once

#include "engine/render/gpu/gpu.h"

namespace engine {

class Picture;

/// Draws the debug lines, over whatever else is in the world.
class LinePass {
 public:
  void Draw(Gpu& gpu, const Picture& picture);

 private:
  VertexArrayHandle inputs_;
  Buffer ends_;
};

}  // namespace engine
