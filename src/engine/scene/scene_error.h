#pragma once
#include <string>

namespace engine {

// What is wrong in a scene or template file, and where: "kitchen.yaml:12: unknown field 'Speed'".
struct SceneError {
  std::string file;
  int line = 0;  // 1-based; 0 when the whole file is meant
  std::string message;

  std::string Text() const { return file + ":" + std::to_string(line) + ": " + message; }
};

}  // namespace engine
