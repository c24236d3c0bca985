/*
 * Runs StoreLoader's page loads against a local HTTPS server and checks what the callbacks
 * receive, then checks the links it builds. The fixture issues a certificate, gives its authority
 * to the driver and replaces the store hosts with the server's address. A test registers pages
 * with Serve before it loads them, and runs the driver until the callback has come. The hosts are
 * static state of StoreLoader and outlive a test.
 */
#include "services/store/store_loader.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "content/bundles/https_driver.h"
#include "platform/loopback_server.h"
#include "platform/temp_folder.h"
#include "platform/test_authority.h"

namespace engine::store {
namespace {

using testing::HttpsDriver;

// The store's pages served over HTTPS on loopback, trusted through a test authority, read by
// the real web layer on a phone.
class StoreLoaderTest : public ::testing::Test {
 protected:
  // Members are destroyed in reverse order, so the driver goes before the server, and both go
  // before the folders.
  TempFolder keys, data, resources;
  std::string ca;
  std::unique_ptr<platform::LoopbackServer> server;
  std::unique_ptr<HttpsDriver> driver;

  void SetUp() override {
    ::TestAuthority authority(keys.Path(), "store-ca");
    ASSERT_TRUE(authority.Ok());
    ca = authority.Certificate();
    server = std::make_unique<platform::LoopbackServer>(authority.Issue("store", "IP:127.0.0.1"));
    ASSERT_TRUE(server->Valid());
    driver = std::make_unique<HttpsDriver>(data.Path(), resources.Path(), ca, "android");
    StoreLoader::SetHosts({server->Url(""), server->Url(""), server->Url("")});
  }
  void TearDown() override { server->Release(); }

  void Serve(const std::string& path, std::string body, const char* type = "text/html") {
    // The body moves into the handler, which can answer repeatedly. The type is kept as a bare
    // pointer, so pass a literal.
    server->Server().Get(
        path, [body = std::move(body), type](const httplib::Request& request, httplib::Response& response) {
          // A request with another agent gets 403 and therefore no info, so a successful load
          // proves the agent.
          if (request.get_header_value("User-Agent") != StoreLoader::kUserAgent)
            return void(response.status = 403);
          response.set_content(body, type);
        });
  }
  // Loads an app page; whether the callback came, and what with.
  std::pair<bool, std::optional<ApplicationInfo>> Load(const std::string& path) {
    bool called = false;
    std::optional<ApplicationInfo> got;
    StoreLoader::LoadAppInfo(TargetPlatform::Android, server->Url(path), {},
                             [&](std::optional<ApplicationInfo> info) {
                               called = true;
                               got = std::move(info);
                             });
    driver->RunUntil([&] { return called; }, HttpsDriver::kPatience);
    // The two parts tell a callback that never came, false and none, from one that came without
    // info, true and none.
    return {called, got};
  }
};

TEST_F(StoreLoaderTest, AnAppPageIsReadWithTheDesktopAgent) {
  Serve("/store/apps/details",
        "<html><img src=\"https://img.example.org/i.png\"><h1 itemprop=\"name\"><span>Owl</span></h1>"
        "<div>Current Version</div><span>12.3</span>");
  const auto [called, info] = Load("/store/apps/details?id=com.example.owl&hl=en");
  ASSERT_TRUE(called);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->Name(), "Owl");
  EXPECT_EQ(info->version, "12.3");
}

TEST_F(StoreLoaderTest, EmptyMissingAndMalformedAnswersStillCallBackWithNone) {
  Serve("/empty", "");
  // The page starts with a usable icon, so the bytes are what spoils it: c3 opens a two-byte UTF-8
  // sequence and 28 cannot continue it.
  std::string bad = "<img src=\"https://img.example.org/i.png\">";
  bad += "\xc3\x28";
  Serve("/bad", bad);
  // Nothing is registered for /missing, so the server answers 404.
  for (const char* path : {"/empty", "/missing", "/bad"}) {
    const auto [called, info] = Load(path);
    EXPECT_TRUE(called) << path;
    EXPECT_FALSE(info) << path;
  }
  const auto lines = [&](const char* text) {
    size_t n = 0;
    for (const auto& line : driver->Platform().Simulated().GetLog().Lines())
      n += line.text.find(text) != std::string::npos;
    return n;
  };
  // Three loads give three different messages, and a count of one shows that no failure is
  // reported twice or under another's message.
  EXPECT_EQ(lines("Application info loaded empty data"), 1u);
  EXPECT_EQ(lines("Load Application Page error:"), 1u);
  EXPECT_EQ(lines("Store page is not UTF-8"), 1u);
}

TEST_F(StoreLoaderTest, TheDeveloperPageGivesTheFirstAppAndAnAccountOutsideTheStoreIsRefused) {
  // The link lies deep in a long page, from offset 190001, because a window of the page is
  // searched and not its beginning.
  Serve("/store/apps/dev", std::string(190001, ' ') + "<a href=\"/store/apps/details?id=com.example.owl\">" +
                               std::string(210000, ' '));
  std::optional<std::string> found;
  bool called = false;
  // The account is a path without a host, which the loader supplies. The handler matches the path
  // alone, so ?id=7 makes no difference to it.
  StoreLoader::LoadMostImportantApp(TargetPlatform::Android, "store/apps/dev?id=7",
                                    [&](std::optional<std::string> id) {
                                      called = true;
                                      found = id;
                                    });
  driver->RunUntil([&] { return called; }, HttpsDriver::kPatience);
  EXPECT_EQ(found, "com.example.owl");
  for (const char* account :
       {"@evil.example/store/apps/dev", "store/apps/dev/../../x", "store/apps/dev?id=1#@x"}) {
    // Refused accounts are answered inside the call, as no frame runs before the check. At first
    // found still holds com.example.owl, so finding it empty shows that the callback passed none.
    called = false;
    StoreLoader::LoadMostImportantApp(TargetPlatform::Android, account, [&](std::optional<std::string> id) {
      called = true;
      found = id;
    });
    EXPECT_TRUE(called) << account;
    EXPECT_FALSE(found) << account;
  }
}

TEST(StoreLinks, LanguagesAndIdsEnterLinksOnlyInTheirSafeForm) {
  // Fixture tests in the same run leave a loopback address in the static hosts; an empty set
  // brings the default ones back.
  StoreLoader::SetHosts({});
  EXPECT_EQ(StoreLoader::GetAndroidAppInfoURL("com.example.owl", 30),
            "https://play.example.com/store/apps/details?id=com.example.owl&hl=ru");
  // An id with a character that is not allowed becomes empty as a whole. The link is still built,
  // with nothing after id=.
  EXPECT_EQ(StoreLoader::GetAndroidAppInfoURL("x&y=1", 10),
            "https://play.example.com/store/apps/details?id=&hl=en");
  // Here the language picks a path segment: 35 gives se, and 99 falls back to us.
  EXPECT_EQ(StoreLoader::GetiOSAppInfoURLByiTunesId("123", 35),
            "https://lookup.example.com/se/lookup?id=123");
  EXPECT_EQ(StoreLoader::GetiOSAppInfoURLByiTunesId("1.evil", 99),
            "https://lookup.example.com/us/lookup?id=");
}

}  // namespace
}  // namespace engine::store
