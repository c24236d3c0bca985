#pragma once
#include <cstdint>
#include <string>

namespace engine {

// The sound groups by their index in the controller's list, as game code names them.
enum class StreamGroup : std::int32_t { FX = 0, VOICE = 1, MUSIC = 2 };

// A group's name: "FX", "VOICE" and "MUSIC" for the first three, "Id " and the index after them.
std::string GetDefaultNameGroup(int index);

}  // namespace engine
