#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/picture/material.h"
#include "engine/render/gpu/buffer.h"
#include "engine/render/gpu/program.h"

namespace engine {

/// What the passes share: programs and textures, made when first needed, and the draw calls.
///
/// Textures hold, and blending shaders write, colours that are already multiplied by their alpha.
/// A pass sets the blend, the depth use and the culling that it needs, and assumes none.
class Gpu {
 public:
  enum class Depth { Ignore, Test, TestAndWrite };

  explicit Gpu(const ContentFiles& content);

  /// Puts that shader in use; see `Program`.
  const Program& Use(std::string_view shader, std::string_view defines = {});
  /// Puts a material's shader in use with its properties. `HAS_Name` is defined for each texture
  /// "_Name" that it has, so that a shader needn't sample one that is missing, and `BLENDED`
  /// unless it is opaque.
  const Program& Use(const Material& material);
  /// With mipmaps; plain white for null.
  GLuint TextureOf(const Texture* texture);
  /// Gives each uniform whose name starts with "_" the material's property of that name.
  /// A `vec4` is a colour if its name holds "Color", and else a vector.
  void SetProperties(const Program& program, const Material& material);

  static void SetBlend(Blend blend);
  static void SetDepth(Depth depth);
  static void SetDoubleSided(bool doubleSided);

  /// Draws vertices of the bound vertex array.
  void Draw(GLenum mode, int first, int count, int instances = 1);
  /// Draws triangles by the bound vertex array's 32-bit indices.
  void DrawIndexed(int first, int count, int instances = 1);
  /// Draws both sides of triangles whose corners the shader works out from their numbers.
  void DrawWithoutInputs(int corners);
  /// Draws one triangle over the whole target, for a shader that includes "screen.glsl".
  void DrawOverScreen() { DrawWithoutInputs(3); }

  /// Restarts the counts, and frees the copies of textures that are gone.
  void BeginFrame();
  int drawCalls() const { return drawCalls_; }
  int triangles() const { return triangles_; }

 private:
  struct Uploaded {
    Ref<const Texture> source;
    TextureHandle handle;
  };

  const ContentFiles& content_;
  std::map<std::string, Program, std::less<>> programs_;
  std::unordered_map<const Texture*, Uploaded> textures_;
  TextureHandle white_;
  VertexArrayHandle noInputs_;
  int drawCalls_ = 0;
  int triangles_ = 0;
};

}  // namespace engine
