#pragma once
#include <string>
#include <string_view>

namespace engine {

// Decodes UTF-8 to code points. Each malformed sequence, overlong form, surrogate or value past
// U+10FFFF becomes one U+FFFD, so any byte string decodes without failure.
std::u32string DecodeUtf8(std::string_view bytes);

constexpr char32_t kReplacementCharacter = 0xFFFD;

}  // namespace engine
