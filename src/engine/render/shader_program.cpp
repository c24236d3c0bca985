/*
 * Compiles a vertex and a fragment source, links them into one GL program and finds uniform
 * locations by name on demand. Build has to succeed before Location is of use. The Gl given to
 * Build is kept by pointer and used again by Location and the destructor, so it must outlive the
 * program.
 */
#include "engine/render/shader_program.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace engine {
namespace {

// Returns 0 on failure, a name GL never gives a shader, so Build can test the result without a
// separate flag.
GLuint Compile(const Gl& gl, GLenum stage, const std::string& source, const std::string& name) {
  const GLuint shader = gl.CreateShader(stage);
  const char* text = source.c_str();
  gl.ShaderSource(shader, 1, &text, nullptr);
  gl.CompileShader(shader);
  GLint ok = 0;
  gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[4096] = {};
    gl.GetShaderInfoLog(shader, sizeof log, nullptr, log);
    Log::Error(fmt::format("shader {} ({}) does not compile: {}", name,
                           stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log));
    gl.DeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
  if (program_ != 0) gl_->DeleteProgram(program_);
}

bool ShaderProgram::Build(const Gl& gl, const std::string& name, const std::string& vertex,
                          const std::string& fragment) {
  gl_ = &gl;
  // Both stages are compiled before either is checked, so one run logs the errors of both.
  const GLuint vs = Compile(gl, GL_VERTEX_SHADER, vertex, name);
  const GLuint fs = Compile(gl, GL_FRAGMENT_SHADER, fragment, name);
  if (vs == 0 || fs == 0) {
    if (vs != 0) gl.DeleteShader(vs);
    if (fs != 0) gl.DeleteShader(fs);
    return false;
  }
  program_ = gl.CreateProgram();
  gl.AttachShader(program_, vs);
  gl.AttachShader(program_, fs);
  gl.LinkProgram(program_);
  // Attached shaders are only marked for deletion here; GL frees them once the program lets go of
  // them.
  gl.DeleteShader(vs);
  gl.DeleteShader(fs);
  GLint ok = 0;
  gl.GetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[4096] = {};
    gl.GetProgramInfoLog(program_, sizeof log, nullptr, log);
    Log::Error(fmt::format("shader {} does not link: {}", name, log));
    return false;
  }
  return true;
}

GLint ShaderProgram::Location(const char* name) {
  const auto it = locations_.find(name);
  if (it != locations_.end()) return it->second;
  // A result of -1 is stored as well, so an absent uniform is asked for only once.
  const GLint location = gl_->GetUniformLocation(program_, name);
  locations_.emplace(name, location);
  return location;
}

}  // namespace engine
