/*
 * Keeps the programs and textures that passes ask for and wraps the OpenGL state and draw calls
 * that they share. A material picks a shader and a set of defines, which together select a cached
 * program; its properties are then copied to that program's uniforms, and textures are uploaded on
 * the way when first met. Draws add to counters that BeginFrame resets.
 */
#include "engine/render/gpu/gpu.h"

#include "engine/picture/texture.h"

namespace engine {
namespace {

/// Uploads go through a unit that no sampler has, so that they disturb no draw being set up.
constexpr GLenum kUploadUnit = GL_TEXTURE7;

void Upload(const TextureHandle& texture, Pixels pixels, bool tiled) {
  pixels = Premultiplied(std::move(pixels));
  // Program hands out units from 0 upwards, so shaders may use units 0 to 6, seven samplers,
  // before they collide with this one.
  glActiveTexture(kUploadUnit);
  glBindTexture(GL_TEXTURE_2D, texture.id());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, pixels.bytes.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  // Blending two levels would double the cost of sampling.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, tiled ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, tiled ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace

Gpu::Gpu(const ContentFiles& content) : content_(content) {
  Pixels white(1, 1);
  white.Set(0, 0, kWhite);
  // This one pixel stands in for any null texture, so a shader that multiplies by the sample is
  // left unchanged.
  Upload(white_, white, false);
  glDisable(GL_DITHER);
  glFrontFace(GL_CW);
  glDepthFunc(GL_LEQUAL);
}

const Program& Gpu::Use(std::string_view shader, std::string_view defines) {
  std::string key = std::string(shader).append(" ").append(defines);
  // The program is compiled only if the key is new, and is built in place because it can't be
  // copied. Map nodes don't move, so references handed out earlier stay valid when others are
  // added.
  const Program& program =
      programs_.try_emplace(std::move(key), content_, shader, defines).first->second;
  program.Use();
  return program;
}

const Program& Gpu::Use(const Material& material) {
  std::string defines = material.blend == Blend::Opaque ? "" : "BLENDED";
  for (const auto& [property, texture] : material.textures) {
    if (texture) defines.append(" HAS").append(property);
  }
  const Program& program = Use(material.shader, defines);
  SetProperties(program, material);
  return program;
}

GLuint Gpu::TextureOf(const Texture* texture) {
  if (texture == nullptr) return white_.id();
  Uploaded& uploaded = textures_[texture];
  // The source is empty for a new entry, and also when the texture that had this address is gone
  // and another now lives there. Either way the pixels are uploaded again, into the same handle.
  if (!uploaded.source) {
    uploaded.source = texture;
    Upload(uploaded.handle, texture->MakePixels(), texture->tiled);
  }
  return uploaded.handle.id();
}

void Gpu::SetProperties(const Program& program, const Material& material) {
  for (const Program::Uniform& uniform : program.uniforms()) {
    const std::string& name = uniform.name;
    if (!name.starts_with('_')) continue;
    if (uniform.type == GL_SAMPLER_2D) {
      program.SetTexture(name, TextureOf(material.GetTexture(name)));
    } else if (uniform.type == GL_FLOAT) {
      program.Set(name, material.GetFloat(name));
    } else if (name.find("Color") != std::string::npos) {
      program.Set(name, material.GetColor(name));
    } else {
      program.Set(name, material.GetVector(name));
    }
  }
}

void Gpu::SetBlend(Blend blend) {
  Switch(GL_BLEND, blend != Blend::Opaque);
  // The source factor is one because colours already carry their alpha. Half-transparent red
  // arrives as (0.5, 0, 0, 0.5) and keeps half of what is behind it.
  glBlendFunc(GL_ONE, blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

void Gpu::SetDepth(Depth depth) {
  Switch(GL_DEPTH_TEST, depth != Depth::Ignore);
  // The mask also governs glClear, so a depth clear has no effect until a pass has set
  // TestAndWrite again.
  glDepthMask(depth == Depth::TestAndWrite ? GL_TRUE : GL_FALSE);
}

void Gpu::SetDoubleSided(bool doubleSided) { Switch(GL_CULL_FACE, !doubleSided); }

void Gpu::Draw(GLenum mode, int first, int count, int instances) {
  glDrawArraysInstanced(mode, first, count, instances);
  ++drawCalls_;
  // A strip or fan of n vertices holds n - 2 triangles, so 4 corners in 10 instances count as 20.
  // Lines add none.
  if (mode != GL_LINES) triangles_ += (mode == GL_TRIANGLES ? count / 3 : count - 2) * instances;
}

void Gpu::DrawIndexed(int first, int count, int instances) {
  glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                          reinterpret_cast<const void*>(first * sizeof(GLuint)), instances);
  ++drawCalls_;
  triangles_ += count / 3 * instances;
}

void Gpu::DrawWithoutInputs(int corners) {
  SetDoubleSided(true);
  // OpenGL takes the inputs from the bound vertex array, so an empty one keeps those of the
  // previous draw out.
  glBindVertexArray(noInputs_.id());
  Draw(GL_TRIANGLES, 0, corners);
}

void Gpu::BeginFrame() {
  drawCalls_ = 0;
  triangles_ = 0;
  // Erasing an entry destroys its handle, which deletes the OpenGL texture.
  std::erase_if(textures_, [](const auto& entry) { return !entry.second.source; });
}

}  // namespace engine
