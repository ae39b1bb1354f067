#pragma once

// What is drawn into besides the screen.

#include <glm/ext/vector_int2.hpp>

#include "engine/render/gpu/handle.h"

namespace engine {

using PixelSize = glm::ivec2;

/// Makes the context's own framebuffer the target.
void DrawToScreen(PixelSize size);

/// Colour and depth with several samples to a pixel, which is what smooths the world's edges.
class SampledTarget {
 public:
  /// `format` must be that of whatever it is resolved into.
  SampledTarget(PixelSize size, GLenum format);

  PixelSize size() const { return size_; }
  GLenum format() const { return format_; }

  void Bind() const;
  /// Averages its samples into the framebuffer that is bound, and discards them.
  void Resolve() const;

 private:
  PixelSize size_;
  GLenum format_;
  RenderbufferHandle color_;
  RenderbufferHandle depth_;
  FramebufferHandle framebuffer_;
};

/// Colour that a later pass reads.
class TextureTarget {
 public:
  TextureTarget(PixelSize size, GLenum format);

  PixelSize size() const { return size_; }
  GLuint texture() const { return texture_.id(); }

  void Bind() const;

 private:
  PixelSize size_;
  TextureHandle texture_;
  FramebufferHandle framebuffer_;
};

}  // namespace engine
