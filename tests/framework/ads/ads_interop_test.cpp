/*
 * Checks how AdsInterop restores the enabled ad types from the settings, applies changes to them
 * and tells its listeners. The state is reached through static calls, so each test, and each
 * restore case, builds its own FrameworkDriver with a new data folder. AdsListener keeps the
 * published values in order, which lets a test check both what was sent and how often.
 */
#include "framework/ads/ads_interop.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/framework_driver.h"

namespace engine {
namespace {

struct AdsListener : Tracked {
  std::vector<AdTypeFlags> enabled;
  std::vector<bool> fullscreen, muted;
  void Enabled(AdTypeFlags f) { enabled.push_back(f); }
  void Fullscreen(bool v) { fullscreen.push_back(v); }
  void Muted(bool v) { muted.push_back(v); }
};

struct AdsInteropTest : ::testing::Test {
  testing::FrameworkDriver driver;
  // Refers into the driver, which therefore has to be declared first.
  platform::SettingsStore& settings = driver.Platform().GetSettings();
  AdsListener listener;
  // Called by the tests themselves rather than on setup, so what happens before it is not
  // recorded.
  void Listen() {
    AdsInterop::OnEnabledAdsChanged().Add(&listener, &AdsListener::Enabled);
    AdsInterop::OnFullscreenAdVisibilityChanged().Add(&listener, &AdsListener::Fullscreen);
    AdsInterop::OnMuteSoundsChanged().Add(&listener, &AdsListener::Muted);
  }
};

TEST(AdsInteropRestoreTest, TheEnabledTypesAreRestoredFromWhatIsStored) {
  struct Case {
    const char* what;
    int stored_types;  // -1: not stored
    int old_disabled;  // -1: not stored
    AdTypeFlags minimum, expected;
  };
  // The stored number is a set of bits: 1 is Small, and 6 is Interstitial and Rewarded together.
  // The minimum is added to what was stored, so 0 with a minimum of Small gives Small. The old key
  // set to 1 leaves just the minimum, and counts only when the new key is absent.
  const std::vector<Case> cases = {
      {"nothing stored", -1, -1, AdTypeFlags::None, AdTypeFlags::Everything},
      {"none stored, small kept", 0, -1, AdTypeFlags::Small, AdTypeFlags::Small},
      {"only the old switch-off", -1, 1, AdTypeFlags::Small, AdTypeFlags::Small},
      {"the old key loses to the new", 6, 1, AdTypeFlags::None,
       AdTypeFlags::Interstitial | AdTypeFlags::Rewarded},
  };
  for (const Case& c : cases) {
    testing::FrameworkDriver driver;  // a fresh run
    platform::SettingsStore& settings = driver.Platform().GetSettings();
    // A stored 0 means that no types are enabled, which differs from a missing key, where
    // everything supported is on. Hence -1 stands for absent.
    if (c.stored_types >= 0) settings.SetInt(AdsInterop::kEnabledKey, c.stored_types);
    if (c.old_disabled >= 0) settings.SetInt(AdsInterop::kOldDisabledKey, c.old_disabled);
    EXPECT_EQ(AdsInterop::InitAndGetAd(AdTypeFlags::Everything, c.minimum), c.expected) << c.what;
    EXPECT_EQ(AdsInterop::EnabledAds(), c.expected) << c.what;
    EXPECT_EQ(settings.HasKey(AdsInterop::kOldDisabledKey), c.old_disabled >= 0);  // kept until a change
  }
}

TEST_F(AdsInteropTest, WritingTheEnabledTypesKeepsTheMinimumAndStoresAndPublishesOnlyChanges) {
  // Nothing is stored, so both supported types start enabled and the first write below is a real
  // change.
  AdsInterop::InitAndGetAd(AdTypeFlags::Small | AdTypeFlags::Interstitial, AdTypeFlags::Small);
  // Set after the restore, so its disappearance further down is the work of SetEnabledAds.
  settings.SetInt(AdsInterop::kOldDisabledKey, 1);
  Listen();
  // None plus the minimum is Small, a change from Small and Interstitial, so it is stored and
  // published.
  AdsInterop::SetEnabledAds(AdTypeFlags::None);
  AdsInterop::SetEnabledAds(AdTypeFlags::Native);  // unsupported: the same effective value
  EXPECT_EQ(listener.enabled, (std::vector<AdTypeFlags>{AdTypeFlags::Small}));
  EXPECT_EQ(settings.GetInt(AdsInterop::kEnabledKey, -1), 1);
  EXPECT_FALSE(settings.HasKey(AdsInterop::kOldDisabledKey));
  EXPECT_TRUE(NextFrameCall::Agent());  // the save waits for the next frame
}

TEST_F(AdsInteropTest, FullscreenVisibilityIsPublishedEveryTimeAndMuteOnlyOnChange) {
  Listen();
  // Published even though no ad was showing before.
  AdsInterop::SetFullscreenAdVisible(false);
  AdsInterop::SetFullscreenAdVisible(true);
  // Sounds start unmuted, so this changes nothing. Of the three mute calls only the second one
  // reaches the listener.
  AdsInterop::SetMuteSounds(false);
  AdsInterop::SetMuteSounds(true);
  AdsInterop::SetMuteSounds(true);
  EXPECT_EQ(listener.fullscreen, (std::vector<bool>{false, true}));
  EXPECT_TRUE(AdsInterop::IsFullscreenAdVisible());
  EXPECT_EQ(listener.muted, (std::vector<bool>{true}));
}

TEST_F(AdsInteropTest, AnAdditionalAdNeedsInterstitialsAndAPhone) {
  struct Case {
    const char* platform;
    AdTypeFlags enabled;
    bool expected;
  };
  // Both conditions are tested alone: the third row has the phone but no interstitials, the fourth
  // has the types but no phone.
  for (const Case& c : std::vector<Case>{{"android", AdTypeFlags::Everything, true},
                                         {"ios", AdTypeFlags::Interstitial, true},
                                         {"android", AdTypeFlags::Small | AdTypeFlags::Rewarded, false},
                                         {"linux", AdTypeFlags::Everything, false}}) {
    // One driver serves all the rows, so the platform name has to be looked up on each call and
    // not remembered from the start.
    driver.Platform().GetDevice().GetFacts().platform_name = c.platform;
    AdsInterop::SetEnabledAds(c.enabled);
    EXPECT_EQ(AdsInterop::AllowAdditionalAd(), c.expected) << c.platform;
  }
}

}  // namespace
}  // namespace engine
