/*
 * Runs real bundle downloads over HTTPS against a loopback server whose routes each succeed or
 * fail in their own way. A test writes settings with Configure, starts a driver that reads them,
 * and loads a URL while stepping frames until the receiver is called. The outcome is then judged
 * from four sides: the bundle received, the requests the server counted, the analytics reports and
 * the versions left in the cache. Configure has to come before Start, because the driver takes the
 * path of the settings folder. The data folder lasts for a whole test, so a second driver in the
 * same test finds what the first one cached.
 */
#include "content/bundles/load_asset_bundle.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>
#include <vector>

#include "bundle_packer.h"
#include "content/bundles/bundle_cache.h"
#include "content/bundles/bundle_dialogs.h"
#include "content/bundles/bundles_manager.h"
#include "content/bundles/https_driver.h"
#include "engine/core/time.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/panels/wait_allow_internet.h"
#include "platform/loopback_server.h"

namespace engine {
namespace {

using testing::HttpsDriver;

constexpr const char* kBundlePath = "/StandaloneLinuxBundles/russian.locale";

// A failed load also calls Done, with an empty bundle, so the end of a load is seen from the count
// and its success from the pointer.
struct Receiver : Tracked {
  int calls = 0;
  BundlePtr bundle;
  void Done(BundlePtr b) {
    ++calls;
    bundle = std::move(b);
  }
};

std::vector<std::string>& Reports() {
  static std::vector<std::string> reports;
  return reports;
}
// Keeps the value of the first field of each download event and drops events without fields. The
// list is static and outlives a test, which is why SetUp clears it.
void Collect(const std::string& name, const AnalyticsFields* fields) {
  if (name == "DownloadFromServer" && fields && !fields->empty()) Reports().push_back(fields->front().second);
}

class BundleDownloadTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new TempFolder;
    ::TestAuthority trusted(folder_->Path(), "trusted-ca");
    ::TestAuthority stranger(folder_->Path(), "stranger-ca");
    ASSERT_TRUE(trusted.Ok() && stranger.Ok());
    ca_ = trusted.Certificate();
    good_ = trusted.Issue("good", "IP:127.0.0.1");
    // Issued for the same address as the good certificate but by the other authority, so the
    // issuer is what sets the two apart.
    strange_ = stranger.Issue("strange", "IP:127.0.0.1");
    bundle_ = *pack::MakeBundle({{"m-1.opus", "first line"}, {"m-2.opus", std::string(50000, 'v')}});
  }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }

  void SetUp() override {
    Reports().clear();
    server_ = std::make_unique<platform::LoopbackServer>(good_);
    ASSERT_TRUE(server_->Valid());
    Serve(*server_);
  }
  // Handlers of the stalling routes may still be blocked in WaitForRelease; releasing them lets
  // their threads finish before the server is destroyed.
  void TearDown() override {
    if (server_) server_->Release();
  }

  // Takes the server as a parameter so that a second one, with another certificate, can offer the
  // same routes and share the request counts.
  void Serve(platform::LoopbackServer& server) {
    auto& s = server.Server();
    // Handlers run on the server's threads while the test reads the counts on its own, hence the
    // lock here and in Requests.
    auto count = [this](const httplib::Request& req) {
      std::lock_guard lock(mutex_);
      ++requests_[req.path];
    };
    s.Get("/cdn/(.*)", [this, count](const httplib::Request& req, httplib::Response& res) {
      count(req);
      if (req.path == std::string("/cdn") + kBundlePath) {
        res.set_content(bundle_, "application/zip");
      } else {
        res.status = 404;
      }
    });
    s.Get("/alt/(.*)", [count](const httplib::Request& req, httplib::Response& res) {
      count(req);
      res.set_content(bundle_, "application/zip");
    });
    s.Get("/broken/(.*)", [count](const httplib::Request& req, httplib::Response& res) {
      count(req);
      res.status = 500;
      res.set_content("oops", "text/plain");
    });
    s.Get("/corrupt/(.*)", [count](const httplib::Request& req, httplib::Response& res) {
      count(req);
      // The body starts with the signature of a zip entry, but filler follows. The transfer itself
      // succeeds, so the failure has to come from opening the bundle.
      res.set_content(std::string("PK\3\4") + std::string(2000, 'x'), "application/zip");
    });
    s.Get("/cut/(.*)", [count](const httplib::Request& req, httplib::Response& res) {
      count(req);
      // The full size is announced but half is sent: for 1000 bytes the first call writes 500, and
      // the next call, at offset 500, returns false. The client can tell that the body is short.
      res.set_content_provider(bundle_.size(), "application/zip",
                               [](size_t offset, size_t, httplib::DataSink& sink) {
                                 if (offset > 0) return false;  // hangs up after the first part
                                 return sink.write(bundle_.data(), bundle_.size() / 2);
                               });
    });
    s.Get("/trickle/(.*)", [this, count](const httplib::Request& req, httplib::Response& res) {
      count(req);
      res.set_content_provider(bundle_.size(), "application/zip",
                               [this](size_t offset, size_t, httplib::DataSink& sink) {
                                 if (offset > 0) {
                                   server_->WaitForRelease();  // the body stops half-way
                                   return false;
                                 }
                                 return sink.write(bundle_.data(), bundle_.size() / 2);
                               });
    });
    s.Get("/stall/(.*)", [this, count](const httplib::Request& req, httplib::Response&) {
      count(req);
      server_->WaitForRelease();
    });
  }

  // Settings with bundles on under this storage root, written as the game's resources.
  void Configure(const std::string& root, const std::string& alternative = {}) {
    // A new folder replaces the old one on each call, so a test can configure again in a loop,
    // once per driver.
    resources_ = std::make_unique<TempFolder>();
    testing::WriteText(*resources_ / "ProjectSettings.yaml",
                       "asset_bundle_storage_enabled: true\nglobal_bundle_storage_path: \"" + root + "\"\n");
    testing::WriteText(*resources_ / "AssetBundlesSettings.yaml",
                       "debug_mode: true\nglobal_bundle_storage_alernativePath: \"" + alternative + "\"\n");
  }

  // Needs an earlier Configure, since resources_ is null until then. The platform name matters:
  // the tests expect a phone and a desktop to count errors differently.
  std::unique_ptr<HttpsDriver> Start(const std::string& platform_name = "linux") {
    auto driver = std::make_unique<HttpsDriver>(data_.Path(), resources_->Path(), ca_, platform_name);
    AnalyticsManager::AddSink(&Collect);
    return driver;
  }

  // Loads one bundle to its end; the receiver holds what came.
  std::shared_ptr<LoadAssetBundle> Load(HttpsDriver& driver, const std::string& url, Receiver& receiver,
                                        double seconds = HttpsDriver::kPatience) {
    auto loader = std::make_shared<LoadAssetBundle>(url);
    // The handler is attached before the load starts, so even an immediate result would reach it.
    loader->OnComplete(&receiver, &Receiver::Done);
    loader->LoadAsync();
    EXPECT_TRUE(driver.RunUntil([&] { return receiver.calls > 0; }, seconds)) << url;
    return loader;
  }

  int Requests(const std::string& path) {
    std::lock_guard lock(mutex_);
    // A path that was not requested is inserted with zero, so asking about it is fine and gives 0.
    return requests_[path];
  }
  std::string Url(const std::string& root) const { return server_->Url(root) + kBundlePath; }

  static inline TempFolder* folder_ = nullptr;
  static inline std::string ca_, good_, strange_, bundle_;
  TempFolder data_;
  std::unique_ptr<TempFolder> resources_;
  std::unique_ptr<platform::LoopbackServer> server_;
  std::mutex mutex_;
  std::map<std::string, int> requests_;
};

TEST_F(BundleDownloadTest, AFreshDownloadIsCachedAndTheNextRunNeedsNoNetwork) {
  Configure(server_->Url("/cdn/"));
  {
    // The block destroys this driver before the next one starts on the same data folder, which
    // imitates closing and reopening the game.
    auto driver = Start("android");
    BundleCache::Store("russian.locale", Hash128::FromNumber(7), bundle_);  // an older version
    Receiver receiver;
    Load(*driver, Url("/cdn"), receiver);
    ASSERT_TRUE(receiver.bundle);
    EXPECT_EQ(receiver.bundle->LoadAsset("m-1"), "first line");
    EXPECT_EQ(Reports(), (std::vector<std::string>{"Started", "Done"}));
    EXPECT_EQ(BundleCache::CachedVersions("russian.locale"), std::vector<Hash128>{Hash128::FromNumber(1)});
  }
  // Cleared so that an empty list at the end speaks for the second run alone.
  Reports().clear();
  auto driver = Start("android");
  driver->Platform().Simulated().GetDevice().GetFacts().reachability = platform::Reachability::NotReachable;
  Receiver receiver;
  Load(*driver, Url("/cdn"), receiver);
  ASSERT_TRUE(receiver.bundle);
  EXPECT_EQ(receiver.bundle->LoadAsset("m-2")->size(), 50000u);
  EXPECT_TRUE(Reports().empty());
  // The one request is that of the first run; the second run was served from the cache.
  EXPECT_EQ(Requests(std::string("/cdn") + kBundlePath), 1);
}

TEST_F(BundleDownloadTest, ADownloadWaitsForAUsableNetworkAndWiFiOnlyHoldsItOnMobileData) {
  Configure(server_->Url("/cdn/"));
  auto driver = Start("android");
  // A reference into the device's facts, so assigning to it later changes the network under the
  // running load.
  auto& reachability = driver->Platform().Simulated().GetDevice().GetFacts().reachability;
  WaitAllowInternet::SetUseWiFiOnly(true);
  reachability = platform::Reachability::ViaCarrier;
  Receiver receiver;
  auto loader = std::make_shared<LoadAssetBundle>(Url("/cdn"));
  loader->OnComplete(&receiver, &Receiver::Done);
  loader->LoadAsync();
  // Three stepped seconds are 180 frames. This is not kPatience, so the wait does not stretch to
  // wall-clock time.
  EXPECT_FALSE(driver->RunUntil([&] { return receiver.calls > 0; }, 3));
  EXPECT_EQ(Requests(std::string("/cdn") + kBundlePath), 0);
  EXPECT_TRUE(Reports().empty());  // "Started" comes once the wait is over

  reachability = platform::Reachability::ViaLocalArea;
  ASSERT_TRUE(driver->RunUntil([&] { return receiver.calls > 0; }, HttpsDriver::kPatience));
  EXPECT_TRUE(receiver.bundle);
  EXPECT_EQ(Reports(), (std::vector<std::string>{"Started", "Done"}));
}

TEST_F(BundleDownloadTest, FailuresGiveNoneAndLeaveNothingInTheCache) {
  struct Case {
    const char* root;
    int requests;  // a desktop counts each error twice: three attempts give two requests
  };
  // The first root is a label more than a route: its request goes to /cdn for a bundle that is not
  // there. That 404 ends the load after one request, while the other failures are tried again.
  const Case cases[] = {{"/cdn-missing", 1}, {"/broken", 2}, {"/corrupt", 2}, {"/cut", 2}};
  for (const Case& c : cases) {
    Configure(server_->Url(std::string(c.root) + "/"));
    auto driver = Start();
    Receiver receiver;
    std::string path = std::string(c.root) + kBundlePath;
    if (std::string(c.root) == "/cdn-missing")
      path = std::string("/cdn") + "/StandaloneLinuxBundles/missing.locale";
    Load(*driver, server_->Url(path), receiver);
    EXPECT_EQ(receiver.calls, 1) << c.root;
    EXPECT_FALSE(receiver.bundle) << c.root;
    EXPECT_EQ(Requests(path), c.requests) << c.root;
    EXPECT_TRUE(BundleCache::CachedVersions(BundleCache::NameOf(path)).empty()) << c.root;
  }
}

TEST_F(BundleDownloadTest, OnAPhoneEachErrorCountsOnceAndIsReportedOnce) {
  Configure(server_->Url("/broken/"));
  auto driver = Start("android");
  Receiver receiver;
  // The extra time leaves room for four retry delays on top of the usual patience.
  Load(*driver, Url("/broken"), receiver, HttpsDriver::kPatience + 4 * LoadAssetBundle::kRetryDelaySeconds);
  EXPECT_FALSE(receiver.bundle);
  // The first request plus one repeat for each default attempt. All of them fail, yet the reports
  // below hold a single error entry.
  EXPECT_EQ(Requests(std::string("/broken") + kBundlePath), LoadAssetBundle::kDefaultAttempts + 1);
  EXPECT_EQ(Reports(), (std::vector<std::string>{"Started", "HTTP/1.1 500|Code:500"}));
}

TEST_F(BundleDownloadTest, OnAPhoneAMissingBundleAsksForAnUpdateAndNeverCompletes) {
  Configure(server_->Url("/cdn/"));
  auto driver = Start("android");
  int update_dialogues = 0;
  // The hook takes the place of the real dialogue, so the test can count how often it is asked
  // for.
  BundleDialogs::SetHooks({.show_update_required = [&] { ++update_dialogues; }});
  Receiver receiver;
  const std::string missing = server_->Url("/cdn/StandaloneLinuxBundles/missing.locale");
  auto loader = std::make_shared<LoadAssetBundle>(missing);
  loader->OnComplete(&receiver, &Receiver::Done);
  loader->LoadAsync();
  EXPECT_FALSE(driver->RunUntil([&] { return receiver.calls > 0; }, 10));
  EXPECT_FALSE(loader->IsDone());
  EXPECT_EQ(update_dialogues, 1);
  EXPECT_EQ(Reports(), (std::vector<std::string>{"Started", "Not found " + missing}));
  // The load is still open after ten seconds and would not end by itself, so the test ends it.
  loader->Dispose();
}

TEST_F(BundleDownloadTest, AServerErrorSwitchesToTheAlternativeForTheRestOfTheRun) {
  Configure(server_->Url("/broken/"), server_->Url("/alt/"));
  auto driver = Start("android");
  Receiver first;
  Load(*driver, Url("/broken"), first);
  ASSERT_TRUE(first.bundle);
  // One server error is enough to switch; the retries are not used up on the first server.
  EXPECT_EQ(Requests(std::string("/broken") + kBundlePath), 1);
  EXPECT_EQ(Reports(), (std::vector<std::string>{"Started", "Change server", "Done"}));
  EXPECT_TRUE(LoadAssetBundle::IsUsingAlternativeServer());

  Receiver second;
  const std::string other = server_->Url("/broken/StandaloneLinuxBundles/english.locale");
  // The URL still names the first server. The loader swaps the root, so /broken/… is fetched as
  // /alt/…, without trying the first server again.
  Load(*driver, other, second);
  EXPECT_TRUE(second.bundle);
  EXPECT_EQ(Requests("/broken/StandaloneLinuxBundles/english.locale"), 0);
  EXPECT_EQ(Requests("/alt/StandaloneLinuxBundles/english.locale"), 1);
}

TEST_F(BundleDownloadTest, AnAlternativeRootThatIsNotHttpsIsRefused) {
  Configure(server_->Url("/broken/"), "http://127.0.0.1:1/alt/");
  auto driver = Start();
  Receiver receiver;
  Load(*driver, Url("/broken"), receiver);
  EXPECT_FALSE(receiver.bundle);
  EXPECT_FALSE(LoadAssetBundle::IsUsingAlternativeServer());
  // Without a usable alternative the load fails like any desktop load with a server error, after
  // two requests.
  EXPECT_EQ(Requests(std::string("/broken") + kBundlePath), 2);
}

TEST_F(BundleDownloadTest, ASilentServerTimesOutAndTheLoadGivesUp) {
  Configure(server_->Url("/stall/"));
  auto driver = Start();
  Receiver receiver;
  auto loader = std::make_shared<LoadAssetBundle>(Url("/stall"));
  // With no restarts, one timeout ends the load, so the time until the handler runs is the timeout
  // itself.
  loader->AllowRestartAfterError(0);
  loader->OnComplete(&receiver, &Receiver::Done);
  loader->LoadAsync();
  // One second before the limit the load must still be pending; the next wait then sees it end.
  EXPECT_FALSE(
      driver->RunUntil([&] { return receiver.calls > 0; }, LoadAssetBundle::kRequestTimeoutSeconds - 1));
  EXPECT_TRUE(driver->RunUntil([&] { return receiver.calls > 0; }, HttpsDriver::kPatience));
  EXPECT_FALSE(receiver.bundle);
  bool logged = false;
  for (const auto& line : driver->Platform().Simulated().GetLog().Lines())
    logged |= line.text.find("Load error: no answer") != std::string::npos;
  EXPECT_TRUE(logged);
  server_->Release();
}

TEST_F(BundleDownloadTest, ABodyThatStopsIsAbortedAfterItsStallTimeEvenWhileThePlayIsPaused) {
  Configure(server_->Url("/trickle/"));
  auto driver = Start();
  Receiver receiver;
  auto loader = std::make_shared<LoadAssetBundle>(Url("/trickle"));
  loader->AllowRestartAfterError(0);
  loader->OnComplete(&receiver, &Receiver::Done);
  loader->LoadAsync();
  // Progress above zero means that the first half has arrived, so the stall is timed from here and
  // not from the connection.
  ASSERT_TRUE(driver->RunUntil([&] { return loader->Progress() > 0; }, HttpsDriver::kPatience));
  // Stops scaled game time. If the stall were measured in it, the load would hang for as long as
  // the game is paused.
  Time::SetScale(0);
  EXPECT_FALSE(driver->RunUntil([&] { return receiver.calls > 0; }, LoadAssetBundle::kStallSeconds - 1));
  EXPECT_TRUE(driver->RunUntil([&] { return receiver.calls > 0; }, HttpsDriver::kPatience));
  EXPECT_FALSE(receiver.bundle);
  int timeouts = 0;
  for (const auto& line : driver->Platform().Simulated().GetLog().Lines())
    timeouts += line.text.find("Load error: Timeout") != std::string::npos ? 1 : 0;
  // A body that stops is logged as a timeout, unlike the "no answer" of a server that sends
  // nothing, and it is logged once.
  EXPECT_EQ(timeouts, 1);
  server_->Release();
}

TEST_F(BundleDownloadTest, AServerWithAStrangersCertificateIsNotTrusted) {
  // Declared before the driver, so it outlives the downloads that use it.
  platform::LoopbackServer stranger(strange_);
  ASSERT_TRUE(stranger.Valid());
  Serve(stranger);
  Configure(stranger.Url("/cdn/"));
  auto driver = Start();
  Receiver receiver;
  Load(*driver, stranger.Url(std::string("/cdn") + kBundlePath), receiver);
  EXPECT_FALSE(receiver.bundle);
  // The TLS handshake fails before any HTTP request is sent, so no handler runs.
  EXPECT_EQ(Requests(std::string("/cdn") + kBundlePath), 0);
  EXPECT_TRUE(BundleCache::CachedVersions("russian.locale").empty());
}

TEST_F(BundleDownloadTest, DisposingDuringADownloadCallsNoHandler) {
  Configure(server_->Url("/stall/"));
  auto driver = Start();
  Receiver receiver;
  auto loader = std::make_shared<LoadAssetBundle>(Url("/stall"));
  loader->OnComplete(&receiver, &Receiver::Done);
  loader->LoadAsync();
  // Waits until the server has the request, so that Dispose hits a download in progress and not
  // one yet to start.
  driver->RunUntil([&] { return Requests(std::string("/stall") + kBundlePath) > 0; }, HttpsDriver::kPatience);
  loader->Dispose();
  // Sixty more frames give a late callback the chance to show up.
  driver->RunUntil([] { return false; }, 1);
  EXPECT_EQ(receiver.calls, 0);
  EXPECT_TRUE(loader->IsDone());
  server_->Release();
}

}  // namespace
}  // namespace engine
