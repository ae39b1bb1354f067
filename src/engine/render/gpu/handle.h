/*
 * Ties the lifetime of an OpenGL object to a C++ object that can be moved but not copied.
 * Construction and destruction call OpenGL, so both need a current context.
 */
#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace engine {

/// Owns one OpenGL object of the kind that `Make` makes and `Free` frees.
template <void (*Make)(GLsizei, GLuint*), void (*Free)(GLsizei, const GLuint*)>
class GpuHandle {
 public:
  GpuHandle() { Make(1, &id_); }
  // The source is left with 0, which the delete functions ignore.
  GpuHandle(GpuHandle&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
  GpuHandle& operator=(GpuHandle&& other) noexcept {
    // The object held before is freed when the other handle is destroyed.
    std::swap(id_, other.id_);
    return *this;
  }
  ~GpuHandle() { Free(1, &id_); }

  GLuint id() const { return id_; }

 private:
  GLuint id_ = 0;
};

using BufferHandle = GpuHandle<glGenBuffers, glDeleteBuffers>;
using FramebufferHandle = GpuHandle<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferHandle = GpuHandle<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureHandle = GpuHandle<glGenTextures, glDeleteTextures>;
using VertexArrayHandle = GpuHandle<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace engine
