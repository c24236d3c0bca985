/*
 * Answers picture lookups from a map that also remembers failures as null, so a missing or
 * undecodable picture is tried once.
 */
#include "engine/render/image_library.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/trace_events.h"
#include "engine/render/png_file.h"
#include "engine/resources/resources.h"

namespace engine {

ImageLibrary& ImageLibrary::Get() {
  static ImageLibrary library;
  return library;
}

const Image* ImageLibrary::Find(std::string_view path) {
  if (auto it = images_.find(path); it != images_.end()) return it->second.get();
  std::unique_ptr<Image> image;
  if (auto bytes = Resources::ReadText(path)) {
    if (auto decoded = DecodePng(*bytes, path)) image = std::make_unique<Image>(std::move(*decoded));
  } else {
    Log::Warning(fmt::format("no picture '{}' among the resources", path));
    TraceEvents::Missing(path);
  }
  // Taken before the move below, which leaves image null.
  const Image* found = image.get();
  images_.emplace(std::string(path), std::move(image));
  return found;
}

void ImageLibrary::Add(std::string path, Image image) {
  // Replaces any entry of that name, a remembered failure included; pointers Find gave for the old
  // picture end here.
  images_[std::move(path)] = std::make_unique<Image>(std::move(image));
}

}  // namespace engine
