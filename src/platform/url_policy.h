#pragma once
#include <string_view>

namespace platform {

// True for the links the game may hand to the system: http://, https:// and the store's
// market:// scheme, with no spaces or control characters.
bool IsOpenableUrl(std::string_view url);

}  // namespace platform
