/*
 * Moves RGBA images to and from PNG through libpng's simplified interface. Both readers work in
 * two stages: the first reads the header and gives the size, the second fills an image allocated
 * to that size. Failures are logged with libpng's own message and returned as false or nothing.
 */
#include "engine/render/png_file.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "engine/core/log.h"

namespace engine {
namespace {

// Closes the file on every way out of WritePng; unique_ptr does not call it for a null file.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

bool WritePng(const Image& image, const std::string& path) {
  // Checked before opening, as "wb" would cut an existing file to nothing.
  if (image.Empty()) return false;
  File file(std::fopen(path.c_str(), "wb"));
  if (!file) {
    Log::Error(fmt::format("cannot write picture {}", path));
    return false;
  }
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = png_uint_32(image.Width());
  png.height = png_uint_32(image.Height());
  png.format = PNG_FORMAT_RGBA;
  // The 0 asks for no conversion to 8 bits, as the data already has them; the stride is four
  // one-byte channels per pixel.
  if (!png_image_write_to_stdio(&png, file.get(), 0, image.Data(), image.Width() * 4, nullptr)) {
    Log::Error(fmt::format("cannot write picture {}: {}", path, png.message));
    return false;
  }
  return true;
}

std::optional<Image> ReadPng(const std::string& path) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) {
    Log::Error(fmt::format("cannot read picture {}: {}", path, png.message));
    return std::nullopt;
  }
  // Set between the two stages, this makes libpng convert grey, palette or 16-bit pictures to four
  // 8-bit channels, matching the stride of width * 4 below.
  png.format = PNG_FORMAT_RGBA;
  Image image(int(png.width), int(png.height));
  if (!png_image_finish_read(&png, nullptr, image.MutableData(), int(png.width) * 4, nullptr)) {
    Log::Error(fmt::format("cannot read picture {}: {}", path, png.message));
    png_image_free(&png);
    return std::nullopt;
  }
  return image;
}

std::optional<Image> DecodePng(std::string_view bytes, std::string_view name) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  // libpng reads from the caller's bytes without copying them, so they must stay alive until the
  // finishing call.
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
    Log::Error(fmt::format("cannot read picture {}: {}", name, png.message));
    return std::nullopt;
  }
  png.format = PNG_FORMAT_RGBA;
  Image image(int(png.width), int(png.height));
  if (!png_image_finish_read(&png, nullptr, image.MutableData(), int(png.width) * 4, nullptr)) {
    Log::Error(fmt::format("cannot read picture {}: {}", name, png.message));
    png_image_free(&png);
    return std::nullopt;
  }
  return image;
}

}  // namespace engine
