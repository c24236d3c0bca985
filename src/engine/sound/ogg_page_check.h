#pragma once
#include <string_view>

namespace engine {

// Walks the pages of an Ogg file and tells what is wrong with it, or nothing when every page is
// whole, intact and in sequence and the last closes its stream. A decoder alone steps over such
// damage and quietly gives a shorter sound.
std::string_view OggStreamDamage(std::string_view bytes);

}  // namespace engine
