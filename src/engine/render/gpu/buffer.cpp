/*
 * Uploads data into OpenGL buffers and describes tightly packed float records as vertex inputs.
 */
#include "engine/render/gpu/buffer.h"

#include <numeric>

namespace engine {

void Buffer::Fill(const void* data, size_t size, GLenum usage) {
  Bind();
  glBufferData(target_, static_cast<GLsizeiptr>(size), data, usage);
}

void BindInputs(const Buffer& buffer, const Inputs& inputs) {
  buffer.Bind();
  // Sizes {3, 4} give a stride of 28 bytes, with the inputs at 0 and 12. Starting at a later
  // record moves the offsets, since OpenGL ES 3.0 draw calls take no first instance.
  const size_t stride = std::reduce(inputs.sizes.begin(), inputs.sizes.end()) * sizeof(float);
  size_t offset = inputs.firstRecord * stride;
  GLuint location = inputs.firstLocation;
  for (const int size : inputs.sizes) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(location++, inputs.perInstance ? 1 : 0);
    offset += size * sizeof(float);
  }
}

}  // namespace engine
