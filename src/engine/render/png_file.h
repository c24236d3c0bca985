#pragma once
#include <optional>
#include <string>

#include "engine/render/image.h"

namespace engine {

// Writes an image as an 8-bit RGBA PNG; false (and a logged reason) when the file cannot be written.
bool WritePng(const Image& image, const std::string& path);
// Reads any PNG into RGBA8; nothing (and a logged reason) for a missing or damaged file.
std::optional<Image> ReadPng(const std::string& path);

}  // namespace engine
