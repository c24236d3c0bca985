#pragma once
#include <string>
#include <vector>

namespace bake {

// The outcome of baking a folder of model sources.
struct BatchReport {
  int baked = 0;
  int unchanged = 0;
  std::vector<std::string> errors;  // "file:line: reason" each
  std::vector<std::string> lines;   // one per baked model: name, triangles, time
};

// Bakes every SOURCE/**.yaml into OUT/<same path>.lmesh on up to `threads` threads. A model whose
// source and included files hash the same as at its last bake, and whose output is still there,
// is left alone. Files that are only included (below a folder named "templates") are not models.
BatchReport BakeFolder(const std::string& source_dir, const std::string& out_dir, int threads);

}  // namespace bake
