#include "services/store/last_page_ad.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "content/bundles/https_driver.h"
#include "engine/core/time.h"
#include "framework/services/next_frame_call.h"
#include "framework/utility/stored_date.h"
#include "platform/files.h"
#include "platform/loopback_server.h"
#include "platform/standin/standin_ads_mediation.h"
#include "platform/temp_folder.h"
#include "platform/test_authority.h"
#include "services/ads/ads_manager.h"
#include "services/store/store_loader.h"

namespace engine::store {
namespace {

using platform::LastPageContent;
using testing::HttpsDriver;
constexpr int64_t kDayMillis = 24LL * 3600 * 1000;

// An Android phone whose own record names the maker's developer page; the store's developer and
// app pages are served over HTTPS on loopback, and the stand-in mediation keeps every card.
class LastPageAdTest : public ::testing::Test {
 protected:
  // A test also calls this to start over, so it first drops the old driver, then the server that
  // driver talks to, and zeroes the request count. The temporary folders are members and stay as
  // they were.
  void SetUp() override {
    driver.reset();
    server.reset();
    requests = 0;
    ::TestAuthority authority(keys.Path(), "store-ca");
    ASSERT_TRUE(authority.Ok());
    server = std::make_unique<platform::LoopbackServer>(authority.Issue("store", "IP:127.0.0.1"));
    ASSERT_TRUE(server->Valid());
    testing::WriteText(resources.Path() + "/AndroidAppStoreInfo.json",
                       R"({"artistId": "store/apps/dev?id=7", "bundleId": "com.example.lamplight"})");
    driver = std::make_unique<HttpsDriver>(data.Path(), resources.Path(), authority.Certificate(), "android");
    driver->Platform().Simulated().GetDevice().GetFacts().application_id = "com.example.lamplight";
    StoreLoader::SetHosts({server->Url(""), server->Url(""), server->Url("")});
    server->Server().Get("/store/apps/dev", [this](const httplib::Request&, httplib::Response& response) {
      ++requests;
      if (!account_page_up) return void(response.status = 503);
      // The link starts at offset 190001 in a page of more than 400000 bytes, because the parser
      // searches a window of the developer page and finds no app on a very short one.
      response.set_content(std::string(190001, ' ') + "<a href=\"/store/apps/details?id=com.example.owl\">" +
                               std::string(210000, ' '),
                           "text/html");
    });
    server->Server().Get("/store/apps/details", [this](const httplib::Request& request,
                                                       httplib::Response& response) {
      ++requests;
      // Another id gets 404, so the promoted card proves that the id came from the developer page.
      if (request.get_param_value("id") != "com.example.owl") return void(response.status = 404);
      // The description has 101 characters, one more than is kept whole, so the card gets 95 of
      // them and three dots.
      response.set_content(
          "<html><img src=\"https://img.example.org/owl.png\"><h1 itemprop=\"name\"><span>Night Owl</span>"
          "</h1><div data-screenshot-item-index=\"0\"><img srcset=\"https://img.example.org/s.png 2x\">"
          "<meta itemprop=\"description\" content=\"" +
              std::string(101, 'o') + "\">",
          "text/html");
    });
    driver->Frame();
  }
  void TearDown() override {
    // The server is null when SetUp stopped at the authority check, and gtest calls TearDown even
    // then.
    if (server) server->Release();
  }

  // Makes the ads manager, which starts the card; runs until the refresh, if any, has ended.
  void Launch() {
    platform::StandInAdsMediation::Options options;
    auto made = std::make_unique<platform::StandInAdsMediation>(
        options, [](std::function<void()> call) { NextFrameCall::Add(std::move(call)); },
        [] { return Time::RealNow(); });
    // The manager takes ownership below, so the raw pointer is taken first and serves for reading
    // the cards afterwards.
    mediation = made.get();
    AdsManager::UseMediation(std::move(made));
    AdsManager::CreateManager();
    // A refresh ends with a second card or with the failure line. A card served from the cache
    // gives neither, so that case waits until kPatience runs out.
    driver->RunUntil([&] { return mediation->LastPages().size() >= 2 || Logged("Last Page Ad init failed"); },
                     HttpsDriver::kPatience);
    // The mediation puts its calls off to the next frame; two more frames let them run before the
    // cards are compared.
    for (int i = 0; i < 2; ++i) driver->Frame();
  }
  bool Logged(std::string_view text) {
    for (const auto& line : driver->Platform().Simulated().GetLog().Lines())
      if (line.text.find(text) != std::string::npos) return true;
    return false;
  }
  std::string CacheFile() { return driver->Platform().GetFiles().CacheFolder() + LastPageAd::kCacheFile; }
  void RefreshedDaysAgo(double days) {
    // The date is stored as decimal text. Fractions work: 0.5 days is 43200000 ms before the
    // phone's clock.
    driver->Platform().GetSettings().SetString(
        LastPageAd::kUpdateKey,
        std::to_string(Utils::ToStoredDate(driver->Platform().GetClock().UnixMillis() -
                                           static_cast<int64_t>(days * kDayMillis))));
  }
  void Cache(const LastPageContent& card) {
    ASSERT_TRUE(platform::WriteFileAtomically(CacheFile(), LastPageAd::ToJson(card)));
  }

  const LastPageContent cached{"Cached Owl", "from before", "https://play.example.com/owl", "", ""};
  TempFolder keys, data, resources;
  std::unique_ptr<platform::LoopbackServer> server;
  std::unique_ptr<HttpsDriver> driver;
  platform::StandInAdsMediation* mediation = nullptr;
  // Atomic, like the flag below, because the page handlers run on the server's threads while the
  // test reads or sets these values.
  std::atomic<int> requests = 0;
  std::atomic<bool> account_page_up = true;
};

TEST_F(LastPageAdTest, TheFirstLaunchShowsTheDefaultCardThenThePromotedAppAndCachesIt) {
  Launch();
  ASSERT_EQ(mediation->LastPages().size(), 2u);
  EXPECT_EQ(mediation->LastPages()[0], LastPageAd::DefaultContent());
  const LastPageContent& card = mediation->LastPages()[1];
  EXPECT_EQ(card.headline, "Night Owl");
  EXPECT_EQ(card.ad_text, std::string(95, 'o') + "...");
  // The referrer is percent-encoded, %3D for = and %26 for &, so its three utm pairs stay one
  // parameter of the store link. The campaign is the phone's own app id, not the promoted one.
  EXPECT_EQ(
      card.destination_url,
      server->Url("/store/apps/details?id=com.example.owl&referrer=utm_source%3DQIVTargetAd%26utm_medium%3D"
                  "qiv_lastpage%26utm_campaign%3Dcom.example.lamplight"));
  EXPECT_EQ(card.image_url, "https://img.example.org/s.png");
  EXPECT_EQ(card.icon_url, "https://img.example.org/owl.png");
  EXPECT_EQ(LastPageAd::FromJson(*platform::ReadWholeFile(CacheFile())), card);
  // Less than a day has passed since the stored date, so the refresh wrote it.
  EXPECT_FALSE(Utils::HasTimePassed(LastPageAd::kUpdateKey, 1.0, true));
}

TEST_F(LastPageAdTest, TheCacheServesUntilTheRefreshIsDueOrWhileOffline) {
  struct Case {
    const char* name;
    double refreshed_days_ago;
    bool online;
  };
  for (const Case& c : {Case{"a day later", 1, true}, Case{"three days later, offline", 3, false}}) {
    SCOPED_TRACE(c.name);
    // Restarting by hand gives the second case a new driver and server and a count of zero. The
    // data folder stays, so Cache writes over the earlier file.
    TearDown();
    SetUp();
    Cache(cached);
    RefreshedDaysAgo(c.refreshed_days_ago);
    // Three days is old enough for a refresh, as the failed refresh test shows, so being offline
    // is what holds it back here.
    if (!c.online)
      driver->Platform().Simulated().GetDevice().GetFacts().reachability =
          platform::Reachability::NotReachable;
    Launch();
    EXPECT_EQ(mediation->LastPages(), std::vector<LastPageContent>{cached});
    EXPECT_EQ(requests, 0);
    EXPECT_TRUE(Logged("Last Page Ad init from cache"));
  }
}

TEST_F(LastPageAdTest, AFailedRefreshFallsBackFromTheDefaultCardToTheCacheAndTriesAgainNextLaunch) {
  Cache(cached);
  RefreshedDaysAgo(3);
  // The developer page answers 503, so no app id is found. The default card is already up by then,
  // and the cached one follows it.
  account_page_up = false;
  Launch();
  EXPECT_EQ(mediation->LastPages(), (std::vector<LastPageContent>{LastPageAd::DefaultContent(), cached}));
  EXPECT_TRUE(Logged("Last Page Ad init failed: Target Application ID not found"));
  EXPECT_TRUE(Utils::HasTimePassed(LastPageAd::kUpdateKey, 2.0, true)) << "the refresh date stays old";
}

TEST_F(LastPageAdTest, ACachedCardWithoutADestinationIsIgnoredAndARefreshStarts) {
  Cache({"Broken", "no link", "", "", ""});
  // Half a day is too recent for a refresh, so the missing destination is what makes the cache
  // unusable.
  RefreshedDaysAgo(0.5);
  Launch();
  ASSERT_EQ(mediation->LastPages().size(), 2u);
  EXPECT_EQ(mediation->LastPages()[0], LastPageAd::DefaultContent());
  EXPECT_EQ(mediation->LastPages()[1].headline, "Night Owl");
}

// Launch would wait for a second card that does not come in test mode, so a fixed ten frames are
// run instead.
TEST_F(LastPageAdTest, WithTestAdvertsTheMediationKeepsItsOwnCard) {
  platform::StandInAdsMediation::Options options;
  options.test_mode = true;
  auto made = std::make_unique<platform::StandInAdsMediation>(
      options, [](std::function<void()> call) { NextFrameCall::Add(std::move(call)); },
      [] { return Time::RealNow(); });
  mediation = made.get();
  AdsManager::UseMediation(std::move(made));
  AdsManager::CreateManager();
  for (int i = 0; i < 10; ++i) driver->Frame();
  EXPECT_TRUE(mediation->LastPages().empty());
  EXPECT_EQ(requests, 0);
}

}  // namespace
}  // namespace engine::store
