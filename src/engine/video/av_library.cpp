/*
 * Opens the FFmpeg shared objects at run time and fills a table of function pointers from them.
 * The work is done once, on first use, and its outcome, good or bad, is kept until the program
 * ends; Load reports it and Lib hands out the table.
 */
#include "engine/video/av_library.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <array>
#include <mutex>

namespace engine::av {
namespace {

struct Loaded {
  Library library;
  std::string error;  // empty once loaded
};

// The parts in the order they need each other, by the names of the versions built against.
Loaded LoadParts() {
  Loaded loaded;
  const std::array<std::string, 5> names = {
      "libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR),
      "libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR),
      "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR),
      "libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR),
      "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR),
  };
  std::array<void*, 5> parts{};
  for (size_t i = 0; i < names.size(); ++i) {
    parts[i] = dlopen(names[i].c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!parts[i]) {
      const char* why = dlerror();
      loaded.error = fmt::format("the media library cannot be loaded ({})", why ? why : names[i]);
      return loaded;
    }
  }
  // Tries the parts in load order. Only the first missing name is recorded, though the search goes
  // on for the rest.
  const auto find = [&](const char* name) -> void* {
    for (void* part : parts)
      if (void* found = dlsym(part, name)) return found;
    if (loaded.error.empty()) loaded.error = fmt::format("the media library has no {}", name);
    return nullptr;
  };
// One name serves as table member, symbol to look up and source of the pointer type.
#define LAMPLIGHT_AV_FIND(name) loaded.library.name = reinterpret_cast<decltype(&::name)>(find(#name));
  LAMPLIGHT_AV_FUNCTIONS(LAMPLIGHT_AV_FIND)
#undef LAMPLIGHT_AV_FIND
  if (loaded.error.empty()) loaded.library.av_log_set_level(AV_LOG_FATAL);
  return loaded;
}

const Loaded& TheLibrary() {
  // A function-local static, so concurrent first calls still load only once.
  static const Loaded loaded = LoadParts();
  return loaded;
}

}  // namespace

bool Load(std::string* error) {
  const Loaded& loaded = TheLibrary();
  if (!loaded.error.empty() && error) *error = loaded.error;
  return loaded.error.empty();
}

const Library& Lib() { return TheLibrary().library; }

}  // namespace engine::av
