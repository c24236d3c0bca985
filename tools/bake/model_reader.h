#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "bake/model.h"

namespace bake {

// A fault in a model source, with "file:line: " before the reason.
class ModelError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads the model format: parts of shapes with paint, transforms, mirror, repeat, scatter,
// parameterised templates (`define` / `use`), surface sticking and included template files.
// Throws ModelError on any unknown shape, key, template or wrong value.
Model ReadModelFile(const std::string& path);
// The same from text; `file` names it in errors and anchors relative includes.
Model ReadModelText(const std::string& text, const std::string& file);
// Files a model source includes, directly or through its includes, as resolved paths.
std::vector<std::string> ModelIncludes(const std::string& path);

}  // namespace bake
