#include "framework/settings/qiv_settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "framework/framework_driver.h"
#include "framework/settings/application_info.h"
#include "framework/settings/awake_static.h"
#include "framework/settings/const_settings.h"

namespace engine {
namespace {

// A resource folder holding only the given project settings (none for an empty text).
struct OwnResources {
  explicit OwnResources(const std::string& settings_text) {
    if (!settings_text.empty()) std::ofstream(folder / "ProjectSettings.yaml") << settings_text;
  }
  TempFolder folder;
};

void ExpectDefaults(const QIVSettingsData& d) {
  const QIVSettingsData defaults;
  EXPECT_FALSE(d.asset_bundle_storage_enabled);
  EXPECT_TRUE(d.static_awake_initialization);
  EXPECT_EQ(d.first_scene_name, "MainMenu");
  EXPECT_FLOAT_EQ(d.transition_duration, 0.5f);
  EXPECT_EQ(d.transition_method, TransitionMethod::Tween);
  EXPECT_EQ(d.available_languages, (std::vector<LanguageNumber>{10, 30}));
  ASSERT_EQ(d.audio_groups.size(), 3u);
  EXPECT_FLOAT_EQ(d.audio_groups[0].volume_multiplier, 0.8f);
  EXPECT_TRUE(d.audio_groups[2].isMusicLike && d.audio_groups[2].isSoloGroup);
  EXPECT_EQ(d.localized_text_path.prefix, "LanguageText/Text");
  EXPECT_EQ(d.custom_global_assets_version, QIVSettingsData::kNoAssetsVersion);
  EXPECT_EQ(d.resized_capture_hotkey, platform::Key::F12);
  EXPECT_EQ(d.click_btn_sound, defaults.click_btn_sound);
  EXPECT_EQ(d.android_policy_url, defaults.android_policy_url);
  EXPECT_EQ(d.android_store_page, defaults.android_store_page);
  EXPECT_EQ(d.ios_short_link_host, defaults.ios_short_link_host);
}

TEST(QIVSettingsTest, TheShippedRecordAndABuildWithoutOneGiveTheDefaults) {
  {
    testing::FrameworkDriver game;  // the game's own resources
    ExpectDefaults(QIVSettings::Settings());
  }
  OwnResources none("");
  testing::FrameworkDriver bare(none.folder.Path());
  ExpectDefaults(QIVSettings::Settings());
  EXPECT_TRUE(bare.LogLines().empty());  // a missing record is no fault
}

TEST(QIVSettingsTest, AnUnreadableRecordIsLoggedAndTheDefaultsApply) {
  OwnResources broken("first_scene_name: [unclosed\n");
  testing::FrameworkDriver driver(broken.folder.Path());
  ExpectDefaults(QIVSettings::Settings());
  EXPECT_EQ(driver.LogLines("ProjectSettings.yaml").size(), 1u);
}

TEST(QIVSettingsTest, AFieldThatDoesNotReadKeepsItsDefaultAndTheOthersLoad) {
  OwnResources odd("transition_duration: slow\nfirst_scene_name: SceneLocations\n");
  testing::FrameworkDriver driver(odd.folder.Path());
  EXPECT_FLOAT_EQ(QIVSettings::Settings().transition_duration, 0.5f);
  EXPECT_EQ(QIVSettings::Settings().first_scene_name, "SceneLocations");
  EXPECT_EQ(driver.LogLines("ProjectSettings.yaml: transition_duration keeps its default").size(), 1u);
}

TEST(QIVSettingsTest, TheGateLoadsTheRecordBeforeItAnswers) {
  OwnResources off("static_awake_initialization: false\nfirst_scene_name: SceneLocations\n");
  testing::FrameworkDriver driver(off.folder.Path());
  try {
    AwakeStatic::Done();
    FAIL() << "the gate let a module start";
  } catch (const AwakeStatic::SkipAwakeStatic& skip) {
    EXPECT_STREQ(skip.what(), "by QIV Settings.");
  }
  EXPECT_EQ(QIVSettings::Settings().first_scene_name, "SceneLocations");
}

TEST(QIVSettingsTest, TheAssetsVersionComesFromTheRecordOrTheApplication) {
  struct Case {
    uint32_t custom;
    uint32_t version;
    std::string folder;
  };
  testing::FrameworkDriver driver;
  driver.Platform().GetDevice().GetFacts().application_version = "1.0.7";
  for (const Case& c : std::vector<Case>{{4294967295u, 1, ""}, {0, 107, "107"}, {5, 5, "5"}}) {
    QIVSettingsData d;
    d.custom_global_assets_version = c.custom;
    EXPECT_EQ(d.GlobalAssetsVersion(), c.version) << c.custom;
    EXPECT_EQ(d.GlobalAssetsVersionFolder(), c.folder) << c.custom;
  }
}

TEST(ConstSettingsTest, TheVersionNumberIsTheDigitsOrOne) {
  struct Case {
    const char* text;
    uint32_t expected;
  };
  for (const Case& c : std::vector<Case>{{"1.2.10", 1210},
                                         {"v2.0-beta3", 203},
                                         {"", 1},
                                         {"abc", 1},
                                         {"4.294.967.295", 4294967295u},
                                         {"4294967296", 1},
                                         {"12345678901", 1}}) {
    EXPECT_EQ(ConstSettings::GetVersionNumber(c.text), c.expected) << c.text;
  }
}

TEST(ConstSettingsTest, StoreLinksFollowThePlatformAndEncodeTheirValues) {
  testing::FrameworkDriver driver;
  auto& facts = driver.Platform().GetDevice().GetFacts();
  facts.application_id = "com.lamplight.bedtime";
  facts.platform_name = "android";
  EXPECT_EQ(ConstSettings::GetApplicationMarketURL(),
            "https://play.example.com/store/apps/details?id=com.lamplight.bedtime"
            "&referrer=utm_source%3DOpenSelf%26utm_medium%3Dqiv_referral");
  EXPECT_EQ(ConstSettings::GetUTMLink("com.lamplight.bedtime", "last page&more", "card=1"),
            "https://play.example.com/store/apps/details?id=com.lamplight.bedtime"
            "&referrer=utm_source%3Dlast%2520page%2526more%26utm_medium%3Dcard%253D1");

  facts.platform_name = "ios";
  EXPECT_EQ(ConstSettings::GetApplicationAlias(), "");  // no store record yet
  EXPECT_EQ(ConstSettings::GetApplicationMarketURL(), "");
  EXPECT_EQ(driver.LogLines("ConstSettings: GetMarketURL( app_alias ) is empty").size(), 1u);

  ApplicationInfo::SetSource([] { return ApplicationInfo{"com.lamplight.other", "123456"}; });
  EXPECT_EQ(ConstSettings::GetApplicationAlias(), "");  // another application's record
  ApplicationInfo::SetSource([] { return ApplicationInfo{"com.lamplight.bedtime", "123456"}; });
  EXPECT_EQ(ConstSettings::GetApplicationAlias(), "123456");
  EXPECT_EQ(ConstSettings::GetUTMLink("123456", "push", {}, "night one", "com.lamplight.bedtime"),
            "https://lamplight-123456.links.example.org/?link=https://apps.example.com/app/store/"
            "id123456&ibi=com.lamplight.bedtime&isi=123456&utm_source=push&utm_campaign=night%20one&efr=1");

  facts.platform_name = "windows";
  EXPECT_EQ(ConstSettings::GetMarketURL("com.lamplight.bedtime"), "");
}

TEST(ConstSettingsTest, StoreHostsComeFromTheProjectSettings) {
  OwnResources own(
      "android_store_page: https://store.example.org/a?id=\n"
      "ios_store_page: https://store.example.org/i/\n"
      "ios_campaign_page: https://store.example.org/c/\n"
      "ios_short_link_host: https://{}.example.com/{}/\n");
  testing::FrameworkDriver driver(own.folder.Path());
  auto& facts = driver.Platform().GetDevice().GetFacts();
  facts.platform_name = "android";
  EXPECT_EQ(ConstSettings::GetUTMLink("com.lamplight.bedtime", "push"),
            "https://store.example.org/a?id=com.lamplight.bedtime&referrer=utm_source%3Dpush");
  facts.platform_name = "ios";
  EXPECT_EQ(ConstSettings::GetMarketURL("12 3"), "https://store.example.org/i/12%203");
  // Only the first braces take the number; the host is never read as a format.
  EXPECT_EQ(ConstSettings::GetUTMLink("123", "push"),
            "https://123.example.com/{}/?link=https://store.example.org/c/123&utm_source=push&efr=1");
}

}  // namespace
}  // namespace engine
