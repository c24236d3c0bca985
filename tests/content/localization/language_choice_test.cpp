/*
 * Checks how a language is picked from the offered list, the device's language code and the stored
 * CurrentLanguage number. The fixture writes these inputs straight into the settings and the
 * simulated device, then asks the functions in Languages, with no localization store set up.
 */
#include "content/localization/language_choice.h"

#include <gtest/gtest.h>

#include "engine/application.h"
#include "framework/framework_driver.h"
#include "framework/settings/qiv_settings.h"
#include "platform/temp_folder.h"

namespace engine {
namespace {

using Languages::Language;

struct LanguageChoiceTest : ::testing::Test {
  TempFolder resources;
  testing::FrameworkDriver driver{resources.Path()};
  void Offer(std::vector<LanguageNumber> languages) {
    QIVSettings::Settings().available_languages = std::move(languages);
  }
  void Device(const char* code) { driver.Platform().GetDevice().GetFacts().language = code; }
};

TEST_F(LanguageChoiceTest, DetectionFallsBackThroughNeighboursToTheMainLanguage) {
  struct Case {
    const char* what;
    std::vector<LanguageNumber> offered;
    const char* device;
    int stored;
    Language expected;
  };
  // With {10, 30} offered, Ukrainian goes to its neighbour Russian, 30, while Catalan's neighbour
  // Spanish is absent and English is taken. With {30, 15} there is no English, and the first
  // entry, Russian, is used. A stored 0 leaves the choice to the device; a stored 15 gives German
  // even though it is not offered.
  const std::vector<Case> cases = {
      {"Ukrainian device", {10, 30}, "uk", 0, Language::Russian},
      {"Catalan device, no Spanish", {10, 30}, "ca", 0, Language::English},
      {"no English offered", {30, 15}, "fr", 0, Language::Russian},
      {"a stored choice no longer offered", {10, 30}, "ru", 15, Language::German},
      {"a device language the game has no name for", {30, 10}, "xx", 0, Language::English},
      {"a device language without a member", {30}, "kk", 0, Language::Russian},
      {"Russian device", {10, 30}, "ru", 0, Language::Russian},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Offer(c.offered);
    Device(c.device);
    driver.Platform().GetSettings().SetInt("CurrentLanguage", c.stored);
    EXPECT_EQ(Languages::DetectLanguage(), c.expected);
  }
}

TEST_F(LanguageChoiceTest, TheRawDetectionKeepsTheDeviceLanguage) {
  Device("uk");
  // Passing false skips the step to a neighbour, so Ukrainian is not turned into Russian.
  EXPECT_EQ(Languages::DetectLanguage(false), Language::Ukrainian);
  EXPECT_EQ(Languages::GetLanguage(), Language::Ukrainian);  // no store yet
  Device("kk");
  EXPECT_TRUE(Languages::IsMuslim());
  EXPECT_EQ(Languages::GetSystemLanguage(), Language::English);
}

TEST_F(LanguageChoiceTest, NextLanguageWrapsAndAnUnlistedOneStays) {
  Offer({10, 30, 15});
  driver.Platform().GetSettings().SetInt("CurrentLanguage", 15);
  // 15 is the last entry of {10, 30, 15}, so the next one is the first, 10. French, 14, has no
  // place in the list and therefore has no successor.
  EXPECT_EQ(Languages::GetNextLanguage(), Language::English);
  driver.Platform().GetSettings().SetInt("CurrentLanguage", 14);
  EXPECT_EQ(Languages::GetNextLanguage(), Language::French);
  Offer({});
  EXPECT_EQ(Languages::GetNextLanguage(), Language::French);
  EXPECT_EQ(Languages::GetMainLanguage(), Language::English);
}

TEST_F(LanguageChoiceTest, NoneIsNeverShippedAndOverridesMapOnlyNeighbours) {
  QIVSettings::Settings().localized_local_storage = {0, 30};
  // The list does hold 0 at index 0, yet None is reported as absent; Russian still keeps its own
  // index, 1.
  EXPECT_EQ(Languages::IndexOfLocalStorage(Language::None), -1);
  EXPECT_EQ(Languages::IndexOfLocalStorage(Language::Russian), 1);
  EXPECT_FALSE(Languages::IsLocalStorage(Language::English));
  EXPECT_EQ(Languages::GetOverrideLanguage(Language::Belarusian), Language::Russian);
  EXPECT_EQ(Languages::GetOverrideLanguage(Language::Catalan), Language::Spanish);
  EXPECT_EQ(Languages::GetOverrideLanguage(Language::Polish), Language::Polish);
}

}  // namespace
}  // namespace engine
