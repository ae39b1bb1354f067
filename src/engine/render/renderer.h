#pragma once

#include <memory>

#include "engine/picture/pixels.h"

namespace engine {

class Engine;

/// Draws what an engine's scenes show, and changes nothing in them. The same OpenGL ES 3.0 context
/// must be current for as long as it lives, and the engine must outlive it.
class Renderer {
 public:
  explicit Renderer(Engine& engine);
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  ~Renderer();

  /// Draws one frame of the engine's screen size into the context's own framebuffer, which needs
  /// no depth and no multisampling. Throws `ContentError` for a missing or faulty shader.
  void Draw();
  /// Waits until the frame is really drawn.
  void Finish();
  /// The last frame. Call it before the window swaps its buffers.
  Pixels ReadPixels();

  // Of the last frame.
  int drawCalls() const;
  int triangles() const;

 private:
  class Passes;

  Engine& engine_;
  std::unique_ptr<Passes> passes_;
};

}  // namespace engine
