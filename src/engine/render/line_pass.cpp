/*
 * Turns each debug line into two coloured vertices and draws them all in one call, without a depth
 * test.
 */
#include "engine/render/line_pass.h"

#include "engine/picture/picture.h"

namespace engine {

void LinePass::Draw(Gpu& gpu, const Picture& picture) {
  struct End {
    Vector3 position;
    Color color;
  };
  std::vector<End> ends;
  for (const DebugLine& line : picture.debugLines()) {
    ends.insert(ends.end(), {{line.from, line.color}, {line.to, line.color}});
  }
  if (ends.empty()) return;

  // The vertex array must be bound before BindInputs, which records the layout in it.
  glBindVertexArray(inputs_.id());
  ends_.Fill(ends);
  BindInputs(ends_, {.sizes = {3, 4}});
  gpu.Use("line");
  Gpu::SetBlend(Blend::Opaque);
  Gpu::SetDepth(Gpu::Depth::Ignore);
  gpu.Draw(GL_LINES, 0, static_cast<int>(ends.size()));
}

}  // namespace engine
