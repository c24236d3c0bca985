#pragma once
#include <cstdint>

namespace engine {

// How props answer the child: chosen on the main menu.
enum class Skill : int32_t {
  Easy = 0,      // props answer taps
  Advanced = 1,  // props answer drags
};

}  // namespace engine
