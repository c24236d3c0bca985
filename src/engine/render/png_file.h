#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/image.h"

namespace engine {

// Writes an image as an 8-bit RGBA PNG; false (and a logged reason) when the file cannot be written.
bool WritePng(const Image& image, const std::string& path);
// Reads any PNG into RGBA8; nothing (and a logged reason) for a missing or damaged file.
std::optional<Image> ReadPng(const std::string& path);
// Decodes a PNG held in memory; `name` only tells the logged reason where it came from.
std::optional<Image> DecodePng(std::string_view bytes, std::string_view name);

}  // namespace engine
