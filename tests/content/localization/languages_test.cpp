/*
 * Checks that languages convert between enum, name and number, and that unused numbers give no
 * language.
 */
#include "content/localization/languages.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Languages::Language;

TEST(Languages, NamesAndNumbersAreTheKeys) {
  EXPECT_EQ(EnumName(Language::Hindi), "Hindi");
  EXPECT_EQ(static_cast<int>(Language::Hindi), 50);
  // The text may be a name in any letter case or a number in digits; the second argument is the
  // result when neither fits.
  EXPECT_EQ(Utils::ToEnum("russian", Language::None), Language::Russian);
  EXPECT_EQ(Utils::ToEnum("10", Language::None), Language::English);
}

TEST(Languages, GapsInTheNumbersNameNoMember) {
  for (int number : {2, 4, 11, 12, 18, 19, 24, 25, 31, 32, 33, 40, 45, 49}) {
    SCOPED_TRACE(number);
    EXPECT_EQ(EnumName(static_cast<Language>(number)), "");
    EXPECT_EQ(Utils::ToEnum(std::to_string(number), Language::None), Language::None);
  }
}

}  // namespace
}  // namespace engine
