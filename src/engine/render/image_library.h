#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/image.h"

namespace engine {

// PNG pictures of the built-in resources by path, read once and kept for the run. Pictures
// added by code (generated ones, or a test's) live beside them under their own names.
class ImageLibrary {
 public:
  static ImageLibrary& Get();

  // Null (with one logged reason) when the resource is missing or not a PNG.
  const Image* Find(std::string_view path);
  void Add(std::string path, Image image);
  void Clear() { images_.clear(); }

 private:
  std::map<std::string, std::unique_ptr<Image>, std::less<>> images_;  // null: failed before
};

}  // namespace engine
