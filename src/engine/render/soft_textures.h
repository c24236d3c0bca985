#pragma once
#include <string_view>

#include "engine/render/texture_ref.h"

namespace engine {

// The built-in soft textures, made once and kept for the whole run: "blob" (a contact shadow,
// dense in the middle), "glow" (light that fades out) and "sparkle" (a twinkle: a soft core with
// four tapering rays). An empty name, or one not known, is plain white.
TextureRef SoftTexture(std::string_view name);

}  // namespace engine
