/*
 * Checks how a PathInfo, a language and the global settings turn into a bundle or text address,
 * and whether that address counts as web or local. The fixture changes the settings that
 * ContentPath works from, so each expectation depends on what the test wrote there just before.
 * The last test stores bundles in BundleCache and checks which of them clearing by address
 * removes.
 */
#include "content/paths/content_path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/bundles/bundle_cache.h"
#include "framework/framework_driver.h"
#include "framework/settings/qiv_settings.h"
#include "platform/temp_folder.h"

namespace engine {
namespace {

using Languages::Language;

// Ends with a slash, since the expected addresses append their folders to it directly.
constexpr const char* kRoot = "https://cdn.example.org/lamplight/";

struct ContentPathTest : ::testing::Test {
  TempFolder resources;
  testing::FrameworkDriver driver{resources.Path()};
  // A reference and not a copy: what a test writes here must reach the settings ContentPath reads.
  QIVSettingsData& settings = QIVSettings::Settings();
  ContentPathTest() { settings.global_bundle_storage_path = kRoot; }
};

// In C++ a text literal converts to bool more readily than to std::string, so a pair of literals
// is the case where the flag form could be taken by mistake.
TEST_F(ContentPathTest, UniqueAndMainPaths) {
  const PathInfo main(".locale", false);
  const PathInfo unique(".locale", true);
  EXPECT_EQ(main.prefix, "main");
  EXPECT_FALSE(main.IsUnique());
  EXPECT_EQ(unique.prefix, "");
  EXPECT_TRUE(unique.IsUnique());
  // Two texts pick the prefix form, never the flag.
  EXPECT_EQ(PathInfo("LanguageText/Text", "").prefix, "LanguageText/Text");
  EXPECT_EQ(main, PathInfo("main", ".locale"));
  EXPECT_NE(main, unique);
  // Equal paths must hash alike, or lookups in hashed containers would miss them, however each was
  // built.
  EXPECT_EQ(std::hash<PathInfo>{}(main), std::hash<PathInfo>{}(PathInfo("main", ".locale")));
}

TEST_F(ContentPathTest, AddressesOfBundles) {
  struct Case {
    const char* what;
    const char* storage_root;
    uint32_t assets_version;
    // Numbers of the languages delivered with the game; they go into localized_local_storage.
    std::vector<LanguageNumber> shipped;
    PathInfo path;
    Language lang;
    std::string expected;
    bool https;
  };
  // Where the file name is just ".locale", the lower-case language name is put before it: English
  // gives english.locale. A shipped language or an empty root leads to StreamingAssets and drops
  // the version folder, even with version 7 set. With 10 shipped, English becomes local while
  // Russian keeps its web address under 7. The scheme test is case-sensitive, so the HTTPS root
  // counts as local although its address is still used as written.
  const std::vector<Case> cases = {
      {"versioned, no language",
       kRoot,
       7,
       {},
       {"main", "nonlanguage.locale"},
       Language::None,
       std::string(kRoot) + "AndroidBundles/7/nonlanguage.locale",
       true},
      {"no version folder",
       kRoot,
       PathInfo::without_version_folder,
       {},
       {"main", ".locale"},
       Language::English,
       std::string(kRoot) + "AndroidBundles/english.locale",
       true},
      {"shipped language",
       kRoot,
       7,
       {10},
       {"main", ".locale"},
       Language::English,
       "StreamingAssets/AndroidBundles/english.locale",
       false},
      {"another language not shipped",
       kRoot,
       7,
       {10},
       {"main", ".locale"},
       Language::Russian,
       std::string(kRoot) + "AndroidBundles/7/russian.locale",
       true},
      {"empty storage root",
       "",
       7,
       {},
       {"main", ".locale"},
       Language::English,
       "StreamingAssets/AndroidBundles/english.locale",
       false},
      {"capital scheme is no web root",
       "HTTPS://cdn.example.org/",
       PathInfo::without_version_folder,
       {},
       {"main", ".locale"},
       Language::Russian,
       "HTTPS://cdn.example.org/AndroidBundles/russian.locale",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All three settings are written for each case, so nothing carries over from the one before.
    settings.global_bundle_storage_path = c.storage_root;
    settings.custom_global_assets_version = c.assets_version;
    settings.localized_local_storage = c.shipped;
    EXPECT_EQ(ContentPath::Path(c.path, c.lang, PathInfo::GetPlatformFolderName(TargetPlatform::Android),
                                settings.GlobalAssetsVersionFolder()),
              c.expected);
    EXPECT_EQ(ContentPath::IsHttps(c.path, c.lang, true), c.https);
    // Local is expected to be the exact opposite of https, so no address may be both or neither.
    EXPECT_EQ(ContentPath::IsLocal(c.path, c.lang, true), !c.https);
  }
}

TEST_F(ContentPathTest, TextPathsOfShippedLanguagesAreBuiltInResources) {
  const PathInfo web("https://cdn.example.org/texts/Text", "");
  // Only Russian is shipped here, as the two results below show.
  settings.localized_local_storage = {30};
  EXPECT_EQ(ContentPath::PathResource(web, Language::English, true, false),
            "https://cdn.example.org/texts/Textenglish");
  // For a shipped language the scheme and host are cut from the prefix, leaving texts/Text, and
  // the language name is appended.
  EXPECT_EQ(ContentPath::PathResource(web, Language::Russian, true, false), "texts/Textrussian");
  // The last flag set to true gives the built-in path even for English, which is not in the
  // shipped list.
  EXPECT_EQ(ContentPath::PathResource(web, Language::English, true, true), "texts/Textenglish");
  // A root without two separators stays as it is.
  EXPECT_EQ(ContentPath::GetRootForResource({"Texts/Text", ""}, Language::Russian, true, false),
            "Texts/Text");
  EXPECT_EQ(ContentPath::PathResource({"LanguageText/Text", ""}, Language::English, true, false),
            "LanguageText/Textenglish");
  // The prefix "main" stands for the storage root; an empty prefix adds nothing before the name.
  EXPECT_EQ(ContentPath::ToString({"main", "nonlanguage.locale"}), std::string(kRoot) + "nonlanguage.locale");
  EXPECT_EQ(ContentPath::ToString({"", "file.locale"}), "file.locale");
}

TEST_F(ContentPathTest, ClearingOtherVersionsKeepsOneVersionOfThatBundleOnly) {
  const Hash128 kept = Hash128::FromNumber(2);
  for (uint64_t v : {1, 2, 3})
    ASSERT_TRUE(BundleCache::Store("english.locale", Hash128::FromNumber(v), "zip"));
  ASSERT_TRUE(BundleCache::Store("russian.locale", Hash128::FromNumber(1), "zip"));
  // A file of the cache folder itself that reads as a version: an address must never reach it.
  const std::filesystem::path outside =
      std::filesystem::path(driver.Platform().GetFiles().CacheFolder()) / Hash128::FromNumber(1).ToHex();
  std::ofstream(outside) << "not a bundle";

  // The bundle is named by the last part of the address. Versions 1 and 3 of english.locale have
  // to go and 2 stays.
  ContentPath::ClearOtherCachedVersions(std::string(kRoot) + "AndroidBundles/english.locale", kept);
  EXPECT_EQ(BundleCache::CachedVersions("english.locale"), std::vector<Hash128>{kept});
  // Version 1 of the other bundle survives although the same version was cleared for English, so
  // clearing goes by name and not by hash alone.
  EXPECT_EQ(BundleCache::CachedVersions("russian.locale"), std::vector<Hash128>{Hash128::FromNumber(1)});

  // The last parts here are "..", an empty name and ".." again. Joined to the cache folder without
  // a check, they would point at that folder or above it, where the file named like version 1
  // differs from kept and would be deleted.
  for (const char* address : {"https://cdn.example.org/..", "https://cdn.example.org/", "../.."})
    ContentPath::ClearOtherCachedVersions(address, kept);
  EXPECT_TRUE(std::filesystem::exists(outside));
  EXPECT_EQ(BundleCache::CachedVersions("russian.locale").size(), 1u);
}

}  // namespace
}  // namespace engine
