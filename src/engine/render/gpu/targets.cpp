/*
 * Sets up the framebuffers that passes draw into and switches between them. A frame can be drawn
 * into a multisampled target and then resolved into whichever framebuffer is bound next. Binding a
 * target also sets the viewport to its size.
 */
#include "engine/render/gpu/targets.h"

#include <array>
#include <glm/common.hpp>

namespace engine {
namespace {

constexpr GLsizei kSamples = 4;  // The most that every OpenGL ES 3.0 device has.

void DrawTo(GLuint framebuffer, PixelSize size) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
}

// Acts on the framebuffer that is bound, so the constructor binds its own first.
void Attach(GLenum attachment, const RenderbufferHandle& buffer, GLenum format, PixelSize size) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.id());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.id());
}

}  // namespace

void DrawToScreen(PixelSize size) { DrawTo(0, size); }

SampledTarget::SampledTarget(PixelSize size, GLenum format) : size_(size), format_(format) {
  Bind();
  Attach(GL_COLOR_ATTACHMENT0, color_, format, size);
  Attach(GL_DEPTH_ATTACHMENT, depth_, GL_DEPTH_COMPONENT24, size);
}

void SampledTarget::Bind() const { DrawTo(framebuffer_.id(), size_); }

void SampledTarget::Resolve() const {
  // Only the read side changes, so the destination must be bound before this call; right after
  // Bind the target would be its own destination.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.id());
  // OpenGL ES 3.0 demands equal rectangles and formats when it resolves samples, so this can't
  // scale.
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  // This spares a phone from writing the samples out to memory.
  constexpr std::array<GLenum, 2> kAttachments{GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
  glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, kAttachments.size(), kAttachments.data());
}

// A side of 0 is raised to 1, because glTexStorage2D rejects empty textures. size() reports the
// raised value.
TextureTarget::TextureTarget(PixelSize size, GLenum format) : size_(glm::max(size, 1)) {
  glBindTexture(GL_TEXTURE_2D, texture_.id());
  glTexStorage2D(GL_TEXTURE_2D, 1, format, size_.x, size_.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  Bind();
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.id(), 0);
}

void TextureTarget::Bind() const { DrawTo(framebuffer_.id(), size_); }

}  // namespace engine
