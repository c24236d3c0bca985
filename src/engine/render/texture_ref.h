#pragma once
#include <cstdint>
#include <variant>

#include "engine/render/image.h"

namespace engine {

// A render texture made by the renderer; cameras draw into it and anything can sample it.
struct RenderTargetId {
  std::uint32_t value = 0;  // 0 is the screen
  bool operator==(const RenderTargetId&) const = default;
};

// What a surface samples: nothing (plain white), a CPU image (uploaded as needed) or a render texture.
// Images are borrowed: they must outlive the frame that names them.
using TextureRef = std::variant<std::monostate, const Image*, RenderTargetId>;

}  // namespace engine
