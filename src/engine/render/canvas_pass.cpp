/*
 * Draws the user interface's canvases, those in the world and those on the screen, from one shared
 * sprite atlas and one draw list. Each pass refills the list through Repaint, then calls Bind,
 * which uploads new sprites and the list's vertices, and finally draws. That order matters,
 * because painting is what puts sprites into the atlas. The screen pass draws batch by batch to
 * cut each to its clip.
 */
#include "engine/render/canvas_pass.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/vector_int2.hpp>

#include "engine/engine.h"
#include "engine/render/view.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"

namespace engine {
namespace {

/// The last share of its range over which a world canvas fades out.
constexpr float kFadingShare = 0.25f;

/// Screen pixels per unit of the world, one unit ahead of the camera.
float PixelsPerUnit(const CameraView& view, float screenHeight) {
  // The 0 leaves the camera's position out. Clip space spans 2 from bottom to top, hence half the
  // height: a factor of 1 on a screen 1080 high gives 540 pixels, and DrawWorld divides that by
  // the depth.
  return (view.worldToClip * Vector4(view.up, 0)).y * screenHeight / 2;
}

}  // namespace

CanvasPass::CanvasPass(Engine& engine, Gpu& gpu)
    : engine_(engine), gpu_(gpu), sprites_(engine.content()) {
  glBindVertexArray(inputs_.id());
  BindInputs(vertices_, {.sizes = {3, 2, 4, 2, 2, 3}});
  // The vertex array records the index buffer, so it has to be bound still.
  indices_.Bind();
  glBindVertexArray(0);
}

void CanvasPass::DrawWorld(const CameraView& view) {
  const auto depthOf = [&](const Canvas* canvas) {
    return view.DepthOf(canvas->transform().position());
  };
  std::vector<const Canvas*> canvases = engine_.ui().Canvases(CanvasSpace::World);
  // Also guards the divisions by depth and range below.
  std::erase_if(canvases, [&](const Canvas* canvas) {
    return depthOf(canvas) <= 0 || depthOf(canvas) >= canvas->range;
  });
  // Farthest first, as blending needs; canvases of equal depth keep their order.
  std::ranges::stable_sort(canvases, std::greater(), depthOf);

  const float pixelsPerUnit = PixelsPerUnit(view, engine_.screenSize().y);
  Repaint([&] {
    for (const Canvas* canvas : canvases) {
      const float depth = depthOf(canvas);
      // With a range of 20, a canvas is opaque up to a depth of 15, at 0.4 by 18 and gone at 20.
      const float alpha = Clamp01((1 - depth / canvas->range) / kFadingShare);
      PaintCanvas(*canvas, pixelsPerUnit / depth, alpha, sprites_, list_);
    }
  });
  if (list_.indices.empty()) return;
  Bind(view.worldToClip, Gpu::Depth::Test);
  gpu_.DrawIndexed(0, static_cast<int>(list_.indices.size()));
}

void CanvasPass::DrawScreen() {
  sprites_.PrepareNextLetter();
  Repaint([&] {
    for (const Canvas* canvas : engine_.ui().Canvases(CanvasSpace::Screen)) {
      PaintCanvas(*canvas, 1, 1, sprites_, list_);
    }
  });
  if (list_.indices.empty()) return;
  // Flat, so that no depth takes anything off the screen.
  Matrix pixelsToClip = glm::ortho(0.0f, engine_.screenSize().x, 0.0f, engine_.screenSize().y);
  pixelsToClip[2] = Vector4(0);
  Bind(pixelsToClip, Gpu::Depth::Ignore);

  glEnable(GL_SCISSOR_TEST);
  for (const DrawList::Batch& batch : list_.batches) {
    // Rounds both edges rather than the size, so clips that touch share a pixel border without gap
    // or overlap.
    const glm::ivec2 min(batch.clip.min + 0.5f);
    const glm::ivec2 max(batch.clip.max + 0.5f);
    glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
    gpu_.DrawIndexed(batch.first, batch.count);
  }
  // Left on, the last clip would also cut whatever is drawn next.
  glDisable(GL_SCISSOR_TEST);
}

template <class Painter>
void CanvasPass::Repaint(Painter paint) {
  list_.clear();
  paint();
  if (!sprites_.overflowed()) return;
  // The first list may point at sprites that clearing discards, so it is thrown away too. `paint`
  // can therefore run twice and should do nothing but fill the list.
  sprites_.Clear();
  list_.clear();
  paint();
}

void CanvasPass::UploadSprites() {
  const int height = sprites_.atlas().height();
  if (atlasHeight_ != height) {
    // A texture's storage can't change, so a taller atlas is a new texture, and the old one goes.
    atlas_ = {};
    atlasHeight_ = height;
    glBindTexture(GL_TEXTURE_2D, atlas_.id());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, Atlas::kWidth, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  glBindTexture(GL_TEXTURE_2D, atlas_.id());
  for (const auto& [x, y, patch] : sprites_.atlas().TakeUploads()) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, patch.width, patch.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    patch.bytes.data());
  }
}

void CanvasPass::Bind(const Matrix& worldToClip, Gpu::Depth depth) {
  // Comes before the texture is set, as it may replace `atlas_` with a taller one.
  UploadSprites();
  const Program& program = gpu_.Use("canvas");
  program.Set("canvasToClip", worldToClip);
  program.SetTexture("atlas", atlas_.id());
  Gpu::SetBlend(Blend::Alpha);
  Gpu::SetDepth(depth);
  Gpu::SetDoubleSided(true);
  glBindVertexArray(inputs_.id());
  vertices_.Fill(list_.vertices);
  indices_.Fill(list_.indices);
}

}  // namespace engine
