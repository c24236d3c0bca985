#pragma once
#include <string>
#include <string_view>

namespace engine {

// The first `count` characters of a UTF-8 text, never splitting one: a character is a lead
// byte with the continuation bytes that follow it.
std::string CutToCharacters(std::string_view text, size_t count);

// The text without white space at either end.
std::string_view TrimWhiteSpace(std::string_view text);

}  // namespace engine
