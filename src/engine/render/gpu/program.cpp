/*
 * Builds an OpenGL program from one shader file and gives access to its uniforms by name. The
 * file's includes are pasted in first, then the same text is compiled twice, with VERTEX defined
 * for the vertex stage alone. After linking, the "Frame" block is tied to its binding point and
 * the remaining uniforms are listed, each sampler with a texture unit of its own. Setters look
 * names up in that list and act on the program in use.
 */
#include "engine/render/gpu/program.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <set>
#include <sstream>

#include "engine/content/content_files.h"

namespace engine {
namespace {

constexpr GLsizei kLongestText = 1024;

/// The text of a shader file with those that it includes, each at most once.
std::string SourceOf(const ContentFiles& content, const std::string& file,
                     std::set<std::string>& included) {
  constexpr std::string_view kInclude = "#include \"";
  // The set is shared by the whole recursion, so a second include of a file yields nothing and
  // files that include each other come to an end. This happens before any #ifdef is evaluated, so
  // a file first included in one stage's branch is missing from the other.
  if (!included.insert(file).second) return {};
  const std::optional<std::string> text = content.Read("shaders/" + file);
  if (!text) throw ContentError(fmt::format("shaders/{}: no such file", file));
  std::string source;
  std::istringstream lines(*text);
  for (std::string line; std::getline(lines, line); source += '\n') {
    // Only a directive at the very start of a line is recognised; an indented one would reach the
    // shader compiler as it is.
    if (line.starts_with(kInclude)) {
      // In #include "screen.glsl" the prefix is 10 characters long and the last quote is at 21,
      // which leaves the 11 characters of the name.
      line = SourceOf(content, line.substr(kInclude.size(), line.rfind('"') - kInclude.size()),
                      included);
    }
    source += line;
  }
  return source;
}

std::string Preamble(std::string_view defines) {
  // OpenGL ES requires the version directive on the first line, so this has to precede the defines
  // and the file's text.
  std::string preamble = "#version 300 es\nprecision highp float;\n";
  std::istringstream words{std::string(defines)};
  for (std::string word; words >> word;) preamble += fmt::format("#define {}\n", word);
  return preamble;
}

/// Returns the compiler's complaint, if it has one.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  std::array<char, kLongestText> complaint{};
  // The array starts zeroed, so a shader that compiles returns an empty string.
  if (compiled == GL_FALSE) glGetShaderInfoLog(shader, kLongestText, nullptr, complaint.data());
  glAttachShader(program, shader);
  glDeleteShader(shader);  // It lives on for as long as the program.
  return complaint.data();
}

}  // namespace

Program::Program(const ContentFiles& content, std::string_view name, std::string_view defines) {
  const std::string file = fmt::format("{}.glsl", name);
  std::set<std::string> included;
  const std::string source = SourceOf(content, file, included);
  const std::string preamble = Preamble(defines);

  id_ = glCreateProgram();
  std::string problem = Attach(id_, GL_VERTEX_SHADER, preamble + "#define VERTEX\n" + source);
  // A stage that fails to compile makes the link fail too, so one check after linking covers all
  // three steps. The compilers' complaints come first in the text.
  problem += Attach(id_, GL_FRAGMENT_SHADER, preamble + source);
  glLinkProgram(id_);
  GLint linked = GL_FALSE;
  glGetProgramiv(id_, GL_LINK_STATUS, &linked);
  if (linked == GL_FALSE) {
    std::array<char, kLongestText> complaint{};
    glGetProgramInfoLog(id_, kLongestText, nullptr, complaint.data());
    // The destructor doesn't run when a constructor throws, so the program has to be deleted here.
    glDeleteProgram(id_);
    problem += complaint.data();
    // Only the first line of the complaints is kept, to make a short message.
    throw ContentError(fmt::format("shaders/{}: {}", file, problem.substr(0, problem.find('\n'))));
  }

  const GLuint frame = glGetUniformBlockIndex(id_, "Frame");
  // A shader that doesn't use the block has no index for it and needs no binding.
  if (frame != GL_INVALID_INDEX) glUniformBlockBinding(id_, frame, kFrameBinding);
  ListUniforms();
}

Program::~Program() { glDeleteProgram(id_); }

void Program::Set(std::string_view name, float value) const {
  glUniform1f(LocationOf(name), value);
}

void Program::Set(std::string_view name, Vector2 value) const {
  glUniform2fv(LocationOf(name), 1, &value.x);
}

void Program::Set(std::string_view name, Vector3 value) const {
  glUniform3fv(LocationOf(name), 1, &value.x);
}

void Program::Set(std::string_view name, Vector4 value) const {
  glUniform4fv(LocationOf(name), 1, &value.x);
}

void Program::Set(std::string_view name, Color value) const {
  glUniform4f(LocationOf(name), value.r, value.g, value.b, value.a);
}

void Program::Set(std::string_view name, const Matrix& value) const {
  // The matrix is stored by columns, as OpenGL expects, so it isn't transposed.
  glUniformMatrix4fv(LocationOf(name), 1, GL_FALSE, &value[0].x);
}

void Program::SetTexture(std::string_view name, GLuint texture) const {
  const Uniform* sampler = Find(name);
  // Without this check a missing sampler would have no unit to bind to.
  if (sampler == nullptr) return;
  glActiveTexture(GL_TEXTURE0 + sampler->textureUnit);
  glBindTexture(GL_TEXTURE_2D, texture);
}

void Program::ListUniforms() {
  // glUniform1i below writes to the program in use, so this must come first. It also means that a
  // new program is left in use.
  Use();
  GLint count = 0;
  glGetProgramiv(id_, GL_ACTIVE_UNIFORMS, &count);
  int nextUnit = 0;
  for (GLint i = 0; i < count; ++i) {
    std::array<char, kLongestText> name{};
    GLint length = 0;
    Uniform uniform;
    glGetActiveUniform(id_, i, kLongestText, nullptr, &length, &uniform.type, name.data());
    uniform.name = name.data();
    uniform.location = glGetUniformLocation(id_, name.data());
    if (uniform.location < 0) continue;  // A member of a block.
    if (uniform.type == GL_SAMPLER_2D) {
      uniform.textureUnit = nextUnit++;
      // The unit is fixed here once, so SetTexture only has to bind a texture to it.
      glUniform1i(uniform.location, uniform.textureUnit);
    }
    uniforms_.push_back(std::move(uniform));
  }
}

const Program::Uniform* Program::Find(std::string_view name) const {
  const auto found = std::find_if(uniforms_.begin(), uniforms_.end(),
                                  [name](const Uniform& uniform) { return uniform.name == name; });
  return found == uniforms_.end() ? nullptr : &*found;
}

GLint Program::LocationOf(std::string_view name) const {
  const Uniform* uniform = Find(name);
  // OpenGL silently ignores a uniform set at location -1, which is what lets callers set names
  // that a shader lacks.
  return uniform != nullptr ? uniform->location : -1;
}

}  // namespace engine
