#pragma once

#include "engine/render/gpu/gpu.h"
#include "engine/ui/drawing/painter.h"

namespace engine {

class Engine;
struct CameraView;

/// Draws the canvases: those of one space in one draw call, and two more for each clip.
class CanvasPass {
 public:
  CanvasPass(Engine& engine, Gpu& gpu);

  /// Into the scene's target, after everything that may hide them.
  void DrawWorld(const CameraView& view);
  /// Over the finished picture, into a target of the screen's size.
  void DrawScreen();

 private:
  /// Runs `paint` on an empty list, and once more on an empty atlas if that filled up.
  template <class Painter>
  void Repaint(Painter paint);
  void UploadSprites();
  /// Readies everything for drawing the list's batches.
  void Bind(const Matrix& worldToClip, Gpu::Depth depth);

  Engine& engine_;
  Gpu& gpu_;
  Sprites sprites_;
  DrawList list_;
  TextureHandle atlas_;
  int atlasHeight_ = 0;  ///< Of the storage that `atlas_` has; none at first.
  VertexArrayHandle inputs_;
  Buffer vertices_;
  Buffer indices_{GL_ELEMENT_ARRAY_BUFFER};
};

}  // namespace engine
