/*
 * Loads pictures by path on first request and keeps them, handing out plain pointers to images the
 * library owns.
 */
#include "engine/ui/image_library.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/render/png_file.h"
#include "engine/resources/resources.h"

namespace engine::ui {

const engine::Image* ImageLibrary::Find(std::string_view path) {
  if (auto it = images_.find(path); it != images_.end()) return it->second.get();
  std::unique_ptr<engine::Image> image;
  if (auto bytes = Resources::ReadText(path)) {
    if (auto decoded = DecodePng(*bytes, path)) image = std::make_unique<engine::Image>(std::move(*decoded));
  } else {
    Log::Warning(fmt::format("no picture '{}' among the resources", path));
  }
  const engine::Image* found = image.get();
  // A failed load is stored as null too, so a missing or undecodable picture is not read or logged
  // again on later requests.
  images_.emplace(std::string(path), std::move(image));
  return found;
}

void ImageLibrary::Add(std::string path, engine::Image image) {
  // Replacing a path destroys its former image, so pointers that Find gave out for it end here.
  images_[std::move(path)] = std::make_unique<engine::Image>(std::move(image));
}

}  // namespace engine::ui
