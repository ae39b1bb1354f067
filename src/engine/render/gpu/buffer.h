#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/render/gpu/handle.h"

namespace engine {

class Buffer {
 public:
  explicit Buffer(GLenum target = GL_ARRAY_BUFFER) : target_(target) {}

  GLuint id() const { return handle_.id(); }
  void Bind() const { glBindBuffer(target_, handle_.id()); }

  /// Binds it and gives it fresh storage, so that it never waits for a draw that reads the old.
  void Fill(const void* data, size_t size, GLenum usage = GL_STREAM_DRAW);
  template <class T>
  void Fill(const std::vector<T>& items, GLenum usage = GL_STREAM_DRAW) {
    Fill(items.data(), items.size() * sizeof(T), usage);
  }

 private:
  GLenum target_;
  BufferHandle handle_;
};

/// Feeds a shader's inputs, from `firstLocation` on, out of records in `buffer` that consist of
/// floats alone: `sizes` gives the floats of each input, in order.
struct Inputs {
  GLuint firstLocation = 0;
  std::initializer_list<int> sizes;
  bool perInstance = false;
  size_t firstRecord = 0;
};

/// Sets `inputs` on the bound vertex array.
void BindInputs(const Buffer& buffer, const Inputs& inputs);

}  // namespace engine
