/*
 * Checks how bundles and their manifest are configured, opened, loaded, shown as progress and tied
 * to scenes. The first tests work on text and bytes alone; the rest use a fixture that writes
 * settings, starts a driver on them and serves files from a loopback HTTPS server. Since
 * BundlesManager and MainManifest are reached through static calls, a test must call Configure and
 * Start before it asks them for anything. The results are read from the receiver's counts, the
 * server's request counter, stored settings and log lines. Two drivers in one test share a data
 * folder, which is how the second run finds the cache of the first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

#include "bundle_packer.h"
#include "content/bundles/bundle_cache.h"
#include "content/bundles/bundle_loading_progress.h"
#include "content/bundles/bundles_manager.h"
#include "content/bundles/https_driver.h"
#include "content/bundles/image_from_bundle.h"
#include "content/bundles/main_manifest.h"
#include "content/bundles/update_asset_bundles_button.h"
#include "engine/application.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/scenes/waiting_resources.h"
#include "platform/loopback_server.h"

namespace engine {
namespace {

using Languages::Language;
using testing::HttpsDriver;

// Counts the calls apart from the results, because a failure also calls the handler, with a null
// pointer.
struct Receiver : Tracked {
  int bundles = 0, manifests = 0;
  BundlePtr bundle;
  ManifestPtr manifest;
  void Bundle(BundlePtr b) {
    ++bundles;
    bundle = std::move(b);
  }
  void Manifest(ManifestPtr m) {
    ++manifests;
    manifest = std::move(m);
  }
};

class BundleRegistryTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new TempFolder;
    ::TestAuthority trusted(folder_->Path(), "trusted-ca");
    ASSERT_TRUE(trusted.Ok());
    ca_ = trusted.Certificate();
    good_ = trusted.Issue("good", "IP:127.0.0.1");
    russian_ = *pack::MakeBundle({{"m-1.opus", "privet"}});
    // The manifest is itself packed as a bundle, with a single entry that lists names and hashes.
    // The hash for Russian is that of the bytes served below; the other two are made from short
    // texts, and the server answers 404 for those names.
    manifest_ = *pack::MakeBundle(
        {{"AssetBundleManifest", pack::ManifestJson({{"english.locale", pack::HashOf("e")},
                                                     {"russian.locale", pack::HashOf(russian_)},
                                                     {"nonlanguage.locale", pack::HashOf("n")}})}});
  }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }
  void SetUp() override {
    server_ = std::make_unique<platform::LoopbackServer>(good_);
    ASSERT_TRUE(server_->Valid());
    // Counts every request under /cdn/ whatever its path or answer, so a 404 raises the number
    // too.
    server_->Server().Get("/cdn/(.*)", [this](const httplib::Request& req, httplib::Response& res) {
      ++requests_;
      if (req.path == "/cdn/StandaloneLinuxBundles/StandaloneLinuxBundles") {
        res.set_content(manifest_, "application/zip");
      } else if ((req.path == "/cdn/StandaloneLinuxBundles/russian.locale" && russian_online_) ||
                 req.path.ends_with("scenes.locale") || req.path.ends_with("early.locale") ||
                 req.path.ends_with("kitchen.locale")) {
        // The scene bundles are matched by the end of their name and all get the Russian bytes;
        // what matters in those tests is when they load, not what they hold. Clearing
        // russian_online_ turns the Russian bundle into a 404.
        res.set_content(russian_, "application/zip");
      } else {
        res.status = 404;
      }
    });
  }
  // Extra yaml is appended to the bundle settings as it stands, so it must begin at the top level.
  // Call this before Start, which reads both files.
  void Configure(bool bundles_on, int manifest_state, const std::string& bundles_yaml = {}) {
    testing::WriteText(resources_ / "ProjectSettings.yaml",
                       "asset_bundle_storage_enabled: " + std::string(bundles_on ? "true" : "false") +
                           "\nglobal_bundle_storage_path: \"" + server_->Url("/cdn/") + "\"\n");
    testing::WriteText(
        resources_ / "AssetBundlesSettings.yaml",
        "debug_mode: true\nmanifest_state: " + std::to_string(manifest_state) + "\n" + bundles_yaml);
  }
  std::unique_ptr<HttpsDriver> Start() {
    return std::make_unique<HttpsDriver>(data_.Path(), resources_.Path(), ca_);
  }
  // Counts lines, not occurrences: a line that holds the text twice adds one.
  static int LogLines(HttpsDriver& driver, std::string_view text) {
    int n = 0;
    for (const auto& line : driver.Platform().Simulated().GetLog().Lines())
      n += line.text.find(text) != std::string::npos ? 1 : 0;
    return n;
  }

  static inline TempFolder* folder_ = nullptr;
  static inline std::string ca_, good_, russian_, manifest_;
  TempFolder data_, resources_;
  std::unique_ptr<platform::LoopbackServer> server_;
  // Both are atomic because the server's threads use them while the test reads or changes them.
  std::atomic<int> requests_ = 0;
  std::atomic<bool> russian_online_ = true;
};

TEST(BundleManifestLogic, HasStateNeedsEveryBitOfTheAskedState) {
  using BundleManifestStateExtension::HasState;
  // The first argument is the state that is held and the second the one asked for. CheckAll covers
  // CheckLanguages but not the other way round, and asking for Disabled gives false.
  EXPECT_TRUE(HasState(ManifestLogic::CheckAll, ManifestLogic::CheckLanguages));
  EXPECT_FALSE(HasState(ManifestLogic::CheckLanguages, ManifestLogic::CheckAll));
  EXPECT_FALSE(HasState(ManifestLogic::CheckHashVersion, ManifestLogic::Disabled));
}

TEST(BundleManifestText, MalformedManifestsAreRefusedWithAReason) {
  // One flaw per case: JSON that breaks off, an array at the top, a missing hash, a name that
  // climbs out of its folder, a hash with letters outside hex, and a hash that is too short.
  const char* cases[] = {"{",
                         "[]",
                         R"({"bundles": [{"name": "a.locale"}]})",
                         R"({"bundles": [{"name": "../x", "hash": "00000000000000000000000000000001"}]})",
                         R"({"bundles": [{"name": "a.locale", "hash": "zz000000000000000000000000000001"}]})",
                         R"({"bundles": [{"name": "a.locale", "hash": "01"}]})"};
  for (const char* text : cases) {
    std::string why;
    EXPECT_EQ(BundleManifest::Parse(text, &why), nullptr) << text;
    EXPECT_FALSE(why.empty()) << text;
  }
  auto manifest = BundleManifest::Parse(
      R"({"bundles": [{"name": "a.locale", "hash": "0000000A000000000000000000000001"}]})");
  ASSERT_TRUE(manifest);
  // The capital A of the input comes back in lower case, so hashes that differ in case alone
  // compare as the same text.
  EXPECT_EQ(manifest->GetAssetBundleHash("a.locale").ToHex(), "0000000a000000000000000000000001");
}

TEST(BundleContents, DamagedOrUnsafeZipsDoNotOpen) {
  std::string whole = *pack::MakeBundle({{"m-1.opus", std::string(1000, 'a')}});
  // A zip entry starts with a header of 30 bytes and its name. With the 8 characters of "m-1.opus"
  // the data begins at byte 38, so byte 40 lies in it and the headers stay intact.
  std::string flipped = whole;
  flipped[40] ^= 0x55;  // inside the entry's data: its checksum no longer holds
  const std::pair<const char*, std::string> cases[] = {
      {"not a zip", "hello"},
      {"cut short", whole.substr(0, whole.size() / 2)},
      {"damaged entry", flipped},
      {"entry outside its folder", *pack::MakeBundle({{"../evil", "x"}})}};
  for (const auto& [what, bytes] : cases) {
    std::string why;
    EXPECT_EQ(AssetBundle::Open("b", bytes, &why), nullptr) << what;
    EXPECT_FALSE(why.empty()) << what;
  }
  // The unchanged bytes do open, which shows that the refusals above come from the damage and not
  // from the packing.
  EXPECT_EQ(AssetBundle::Open("b", whole)->LoadAsset("m-1")->size(), 1000u);
}

TEST_F(BundleRegistryTest, WithBundlesOffThereAreNoSettingsAndNoManifestRequest) {
  // The same manifest state leads to a request in the tests with bundles on, so the zero requests
  // here come from the main switch.
  Configure(false, 6);
  auto driver = Start();
  EXPECT_EQ(BundlesManager::settings(), nullptr);
  EXPECT_EQ(BundlesManager::GetBundle(0), nullptr);
  EXPECT_EQ(LogLines(*driver, "No bundle settings"), 1);
  Receiver receiver;
  // There is no loader to wait for, yet the handler is called once, before any frame has run. A
  // caller that waits for its handler therefore does not hang.
  EXPECT_EQ(MainManifest::GetManifest(&receiver, &Receiver::Manifest, false), nullptr);
  EXPECT_EQ(receiver.manifests, 1);
  EXPECT_EQ(MainManifest::GetState(), MainManifest::State::NotFound);
  EXPECT_EQ(requests_, 0);
}

TEST_F(BundleRegistryTest, InformationalLinesOnlyInDebugModeErrorsAlways) {
  for (bool debug : {false, true}) {
    testing::WriteText(resources_ / "ProjectSettings.yaml", "asset_bundle_storage_enabled: true\n");
    testing::WriteText(resources_ / "AssetBundlesSettings.yaml",
                       std::string("debug_mode: ") + (debug ? "true" : "false"));
    // Each pass has its own driver and log, so the loud line is counted once per pass and not
    // twice in the second.
    auto driver = Start();
    ASSERT_NE(BundlesManager::settings(), nullptr);
    BundlesManager::LogMessage("quiet line", false);
    BundlesManager::LogMessage("loud line", true);
    EXPECT_EQ(LogLines(*driver, "AssetBundle Storage ► quiet line"), debug ? 1 : 0);
    EXPECT_EQ(LogLines(*driver, "AssetBundle Storage ► loud line"), 1);
    // The yaml lists no bundles, so these two are there by default. An index past the end gives
    // null.
    EXPECT_EQ(BundlesManager::CountBundles(), 2);
    EXPECT_EQ(BundlesManager::GetBundle(9), nullptr);
  }
}

TEST_F(BundleRegistryTest, TheManifestIsRefreshedOnceThenTakenFromTheCache) {
  Configure(true, 6);
  {
    auto driver = Start();
    Receiver receiver;
    auto loader = MainManifest::GetManifest(&receiver, &Receiver::Manifest, false);
    ASSERT_TRUE(loader);
    EXPECT_EQ(loader->bundle_hash(), Hash128::FromNumber(2));
    Receiver joined;
    // A second request while the first is under way joins the same loader: both handlers are
    // called, with one shared manifest and one download.
    EXPECT_EQ(MainManifest::GetManifest(&joined, &Receiver::Manifest, false), loader);
    ASSERT_TRUE(driver->RunUntil([&] { return receiver.manifests > 0; }, HttpsDriver::kPatience));
    ASSERT_TRUE(receiver.manifest);
    EXPECT_EQ(joined.manifest, receiver.manifest);
    EXPECT_EQ(MainManifest::GetState(), MainManifest::State::Loaded);
    EXPECT_EQ(Application::GetPlatform().GetSettings().GetInt(MainManifest::lastManifestCachePref), 1);
    EXPECT_TRUE(Application::GetPlatform().GetSettings().HasKey(MainManifest::timeCheckManifestPref));

    std::vector<std::string> others;
    // Names that match a language are returned as languages; the remaining ones go into the second
    // list.
    EXPECT_EQ(MainManifest::GetAvailableInManifes(receiver.manifest, &others),
              (std::vector<Language>{Language::English, Language::Russian}));
    EXPECT_EQ(others, std::vector<std::string>{"nonlanguage.locale"});
    driver->RunUntil([] { return false; }, 0.1);  // the stored settings are saved
  }
  // Starts over on the same data folder, with the stored settings and the cache of the first run.
  auto driver = Start();
  Receiver receiver;
  MainManifest::GetManifest(&receiver, &Receiver::Manifest, false);
  ASSERT_TRUE(driver->RunUntil([&] { return receiver.manifests > 0; }, HttpsDriver::kPatience));
  EXPECT_TRUE(receiver.manifest);
  EXPECT_EQ(Application::GetPlatform().GetSettings().GetInt(MainManifest::lastManifestCachePref), 1);
  // Covers both runs: the second one got its manifest without asking the server, and the stored
  // number stayed at 1.
  EXPECT_EQ(requests_, 1);
}

TEST_F(BundleRegistryTest, AFailedLoadCanBeLoadedAgainAndKeepsItsHandler) {
  Configure(true, 1);
  auto driver = Start();
  auto bundle = BundlesManager::GetBundle(BundlesManager::localizedBundle);
  ASSERT_TRUE(bundle);
  // The loader and the bundle each have their own retry setting. Both are set to zero so that one
  // 404 ends the load.
  bundle->AllowRestartAfterError(0);
  bundle->allowRestartAfterErrorAttemts = 0;
  EXPECT_EQ(bundle->SetTargetLang(Language::Russian).loader()->bundle_url(),
            server_->Url("/cdn/StandaloneLinuxBundles/russian.locale"));
  russian_online_ = false;
  Receiver receiver;
  // Registered once and not again before the second load. The count reaching 2 shows that a
  // failure does not use the handler up.
  bundle->OnNextLoad(&receiver, &Receiver::Bundle);
  bundle->LoadAsync();
  ASSERT_TRUE(driver->RunUntil([&] { return receiver.bundles > 0; }, HttpsDriver::kPatience));
  EXPECT_FALSE(receiver.bundle);
  EXPECT_FALSE(bundle->isLoaded());

  russian_online_ = true;
  bundle->LoadAsync();
  ASSERT_TRUE(driver->RunUntil([&] { return receiver.bundles > 1; }, HttpsDriver::kPatience));
  ASSERT_TRUE(receiver.bundle);
  EXPECT_TRUE(bundle->isLoaded());
  // The loader is let go after success; the bundle now answers for the asset itself.
  EXPECT_EQ(bundle->loader(), nullptr);
  std::string line;
  EXPECT_TRUE(bundle->TryLoadAsset("m-1", line));
  EXPECT_EQ(line, "privet");
}

// Counts the hook that runs on the frame after a load has reached its end.
struct CountingProgress : BundleLoadingProgress {
  int done = 0;
  void OnDone() override { ++done; }
};

TEST_F(BundleRegistryTest, BundleComponentsRemoveThemselvesWhileBundlesAreOff) {
  Configure(false, 1);
  auto driver = Start();
  Object* o = Object::Create("widgets");
  o->AddComponent<CountingProgress>();
  o->AddComponent<ImageFromBundle>();
  o->AddComponent<UpdateAssetBundlesButton>();
  // One frame is enough for all three to notice that bundles are off and leave the object.
  driver->Frame();
  EXPECT_EQ(o->GetComponent<BundleLoadingProgress>(), nullptr);
  EXPECT_EQ(o->GetComponent<ImageFromBundle>(), nullptr);
  EXPECT_EQ(o->GetComponent<UpdateAssetBundlesButton>(), nullptr);
}

TEST_F(BundleRegistryTest, TheProgressBarFollowsALoadAndTellsWhenItIsDone) {
  Configure(true, 1);
  auto driver = Start();
  // The language comes first, because the address of a localized bundle is built from it.
  BundlesManager::GetBundle(BundlesManager::localizedBundle)->SetTargetLang(Language::Russian);
  Object* o = Object::Create("bar");
  auto* bar = o->AddComponent<ui::Image>();
  auto* label = o->AddComponent<ui::Text>();
  auto* progress = o->AddComponent<CountingProgress>();
  progress->progress = bar;
  progress->percent = label;
  // Starts empty, so that the full bar at the end must come from the load.
  bar->FillAmount = 0;
  BundlesManager::LoadAsync(BundlesManager::localizedBundle, nullptr);
  ASSERT_TRUE(driver->RunUntil([&] { return progress->done > 0; }, HttpsDriver::kPatience));
  EXPECT_EQ(bar->FillAmount, 1);
  // At the end the label holds a single space and not a percentage.
  EXPECT_EQ(label->Value, " ");
  // Twelve more frames, in which OnDone must not run a second time.
  driver->RunUntil([] { return false; }, 0.2);
  EXPECT_EQ(progress->done, 1);
}

TEST_F(BundleRegistryTest, TheRefreshButtonRefreshesOnceWhateverTheTaps) {
  Configure(true, 6);
  auto driver = Start();
  Receiver receiver;
  MainManifest::GetManifest(&receiver, &Receiver::Manifest, false);
  ASSERT_TRUE(driver->RunUntil([&] { return receiver.manifests > 0; }, HttpsDriver::kPatience));
  // Taken after the first manifest has arrived, so that its request does not count as a refresh.
  const int before = requests_;
  Object* o = Object::Create("refresh");
  auto* button = o->AddComponent<UpdateAssetBundlesButton>();
  button->OnClick();
  // The second tap comes with no frame in between, before the first could have had an answer.
  button->OnClick();
  EXPECT_TRUE(driver->RunUntil([&] { return requests_ > before; }, HttpsDriver::kPatience));
  // A second of frames gives a surplus request time to reach the server before the count is
  // compared.
  driver->RunUntil([] { return false; }, 1);
  EXPECT_FALSE(button->Valid());
  EXPECT_EQ(requests_, before + 1);  // one new version of the manifest
  EXPECT_EQ(Application::GetPlatform().GetSettings().GetInt(MainManifest::lastManifestCachePref), 2);
}

// The tests fetch these by position: 0 is localized, 1 is early, 2 is needed by all scenes and 3
// belongs to Kitchen. Changing the order breaks them.
constexpr const char* kSceneBundles = R"(bundles:
  - {path: {prefix: main, postfix: .locale}, localized: true}
  - {path: {prefix: main, postfix: early.locale}, awakePrepare: true}
  - {path: {prefix: main, postfix: allscenes.locale}, dependentAllScenes: true, awakePrepare: true}
  - {path: {prefix: main, postfix: kitchen.locale}, dependentScenesArray: [Kitchen], unloadOnOtherScenes: true,
     awakePrepare: true}
)";

// A loader that is listed but already done does not count as waiting. The name is matched at its
// end, since the identifier may have more in front.
bool IsWaiting(std::string_view bundle_name) {
  for (const auto& l : WaitingResources::List())
    if (l->Identifier().ends_with(bundle_name) && !l->IsDone()) return true;
  return false;
}

TEST_F(BundleRegistryTest, TheStartUpChainLoadsOnlyTheEarlyBundlesOneAfterAnother) {
  Configure(true, 1, kSceneBundles);
  auto driver = Start();
  BundlesManager::PrepareLoaders(nullptr);
  EXPECT_TRUE(IsWaiting("allscenes.locale"));  // every scene needs it: the next change loads it
  BundlesManager::ZeroSceneUnload(3);          // not the boot scene
  EXPECT_EQ(BundlesManager::prepareNowIndex(), 0);
  BundlesManager::ZeroSceneUnload(0);
  auto early = BundlesManager::GetBundle(1);
  auto kitchen = BundlesManager::GetBundle(3);
  // Kitchen is the last in the list, so once it is loaded the chain has passed all the others and
  // their state can be checked.
  ASSERT_TRUE(driver->RunUntil([&] { return kitchen->isLoaded(); }, HttpsDriver::kPatience));
  EXPECT_TRUE(early->isLoaded());
  EXPECT_FALSE(BundlesManager::GetBundle(0)->isLoaded());
  EXPECT_FALSE(BundlesManager::GetBundle(2)->isLoaded());
  // Four is one past the last index, so the chain has run out. On the way it loaded 1 and 3 and
  // passed over 0, which is not marked for start-up, and 2, which is left to the scene change.
  EXPECT_EQ(BundlesManager::prepareNowIndex(), 4);
}

TEST_F(BundleRegistryTest, ASceneBundleLoadsBeforeItsSceneAndLeavesBeforeOthers) {
  Configure(true, 1, kSceneBundles);
  auto driver = Start();
  BundlesManager::PrepareLoaders(nullptr);
  auto kitchen = BundlesManager::GetBundle(3);
  ASSERT_TRUE(kitchen);
  EXPECT_TRUE(std::ranges::any_of(SceneLoaderBase::Offers(), [&](const auto& o) { return o == kitchen; }));
  // The bundle does not take the offer as something to show. It uses the coming scene change to
  // put its loader on the waiting list, and the test then starts that loader by hand.
  EXPECT_EQ(kitchen->TryShow("MainMenu", "Kitchen"), OfferReply::Skipped);
  EXPECT_TRUE(IsWaiting("kitchen.locale"));
  kitchen->loader()->LoadAsync();
  ASSERT_TRUE(driver->RunUntil([&] { return kitchen->isLoaded(); }, HttpsDriver::kPatience));
  // Going from Kitchen to Kitchen keeps the bundle, while the move to another scene below unloads
  // it.
  kitchen->TryShow("Kitchen", "Kitchen");
  EXPECT_TRUE(kitchen->isLoaded());
  kitchen->TryShow("Kitchen", "SceneLocations");
  EXPECT_FALSE(kitchen->isLoaded());
}

TEST_F(BundleRegistryTest, UnloadingABundleEveryScenesNeedsIsLoggedAndStillDone) {
  Configure(true, 1, kSceneBundles);
  auto driver = Start();
  auto all = BundlesManager::GetBundle(2);
  all->LoadAsync();
  ASSERT_TRUE(driver->RunUntil([&] { return all->isLoaded(); }, HttpsDriver::kPatience));
  // The unload is carried out although every scene depends on this bundle; the log line is the one
  // sign that the call was unusual.
  all->Unload(false);
  EXPECT_FALSE(all->isLoaded());
  EXPECT_EQ(LogLines(*driver, "is dependent all scenes but you call unload Bundle"), 1);
}

}  // namespace
}  // namespace engine
