/*
 * Runs a table of byte strings through DecodeUtf8 and compares the code points, with
 * kReplacementCharacter expected for each malformed sequence.
 */
#include "engine/ui/text/utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Utf8Case {
  const char* name;
  // A std::string carries its own length, so the case with an embedded nul stays three bytes long
  // instead of ending at the nul.
  std::string bytes;
  std::u32string expected;
};

TEST(Utf8Test, DecodesValidAndReplacesEachMalformedSequence) {
  const std::u32string kR(1, kReplacementCharacter);
  const Utf8Case cases[] = {
      {"ascii", "Hi!", U"Hi!"},
      {"two three four bytes", "\xD0\x94\xE4\xB8\xAD\xF0\x9F\x8C\x99", U"\u0414\u4E2D\U0001F319"},
      {"stray continuation", "a\x80z", U"a" + kR + U"z"},
      {"truncated keeps next lead",
       "\xE4\xB8"
       "A",
       kR + U"A"},
      {"truncated at end", "ok\xF0\x9F\x8C", U"ok" + kR},
      {"overlong slash", "\xC0\xAF", kR},
      {"surrogate", "\xED\xA0\x80", kR},
      {"past last code point", "\xF4\x90\x80\x80", kR},
      {"invalid lead", "\xFF\xFE", kR + kR},
      {"nul kept", std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeUtf8(c.bytes), c.expected) << c.name;
}

}  // namespace
}  // namespace engine
