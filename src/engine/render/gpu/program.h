#pragma once

#include <GLES3/gl3.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

class ContentFiles;

/// A compiled shader. Its file holds both stages, told apart by `#ifdef VERTEX`, and may
/// `#include "name.glsl"` others; the version and precision lines are put before it.
class Program {
 public:
  /// Where the uniform block `Frame` reads from.
  static constexpr GLuint kFrameBinding = 0;

  struct Uniform {
    std::string name;
    GLenum type = 0;
    GLint location = -1;
    int textureUnit = 0;  ///< Each sampler has its own.
  };

  /// Compiles shaders/`name`.glsl with each word of `defines` defined. Throws `ContentError`.
  Program(const ContentFiles& content, std::string_view name, std::string_view defines);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

  void Use() const { glUseProgram(id_); }
  const std::vector<Uniform>& uniforms() const { return uniforms_; }

  // These need the program in use, and ignore a name that it doesn't have.
  void Set(std::string_view name, float value) const;
  void Set(std::string_view name, Vector2 value) const;
  void Set(std::string_view name, Vector3 value) const;
  void Set(std::string_view name, Vector4 value) const;
  void Set(std::string_view name, Color value) const;
  void Set(std::string_view name, const Matrix& value) const;
  void SetTexture(std::string_view name, GLuint texture) const;

 private:
  void ListUniforms();
  const Uniform* Find(std::string_view name) const;
  GLint LocationOf(std::string_view name) const;

  GLuint id_ = 0;
  std::vector<Uniform> uniforms_;
};

}  // namespace engine
