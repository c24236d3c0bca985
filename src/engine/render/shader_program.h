#pragma once
#include <string>
#include <unordered_map>

#include "engine/render/gl_api.h"

namespace engine {

// A linked GL program with its uniform locations looked up once.
class ShaderProgram {
 public:
  ShaderProgram() = default;
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  // False, with the compiler's words logged, when either stage or the link fails.
  bool Build(const Gl& gl, const std::string& name, const std::string& vertex, const std::string& fragment);
  GLuint Id() const { return program_; }
  // -1 when the program has no such active uniform.
  GLint Location(const char* name);

 private:
  const Gl* gl_ = nullptr;
  GLuint program_ = 0;
  std::unordered_map<std::string, GLint> locations_;
};

}  // namespace engine
