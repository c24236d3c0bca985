/*
 * Boots the whole game against a loopback HTTPS server that hands out sound bundles, and checks
 * which voice and language it ends up with. The suite packs the bundles and issues the certificate
 * once, while each test has its own server, data folder and resource folder. RunUntilRussianVoice
 * copies what the game reached into members before the game and its device are destroyed, and the
 * tests judge those copies. Since the data folder lasts for the whole test, a second run in it
 * finds what the first one stored.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>

#include "app/game.h"
#include "bundle_packer.h"
#include "content/bundles/https_driver.h"
#include "content/localization/localization_manager.h"
#include "engine/sound/audio_clip.h"
#include "framework/scenes/scene_loader_base.h"
#include "platform/loopback_server.h"

namespace engine {
namespace {

using Languages::Language;

// The whole game with content bundles on, its voice served over HTTPS on loopback.
class BundleVoiceTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new TempFolder;
    ::TestAuthority trusted(folder_->Path(), "trusted-ca");
    ASSERT_TRUE(trusted.Ok());
    ca_ = trusted.Certificate();
    good_ = trusted.Issue("good", "IP:127.0.0.1");
    auto pack_folder = [](const std::string& folder) {
      return *pack::MakeBundle(*pack::ReadFolder(Source() + folder));
    };
    bundles_["russian.locale"] = pack_folder("/assets/Sounds/MultiLanguage/Russian");
    bundles_["english.locale"] = pack_folder("/assets/Sounds/MultiLanguage/English");
    bundles_["nonlanguage.locale"] = pack_folder("/assets/Sounds/NonLanguage");
    std::vector<std::pair<std::string, std::string>> listed;
    // The manifest pairs each bundle's name with the hash of its bytes, so this loop must run
    // after the three sound bundles are packed and before the manifest joins the same map, or it
    // would list itself.
    for (const auto& [name, bytes] : bundles_) listed.emplace_back(name, pack::HashOf(bytes));
    bundles_["StandaloneLinuxBundles"] =
        *pack::MakeBundle({{"AssetBundleManifest", pack::ManifestJson(listed)}});
  }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }
  static std::string Source() {
    const char* source = std::getenv("LAMPLIGHT_SOURCE");
    return source ? source : ".";
  }

  void SetUp() override {
    server_ = std::make_unique<platform::LoopbackServer>(good_);
    ASSERT_TRUE(server_->Valid());
    server_->Server().Get("/cdn/StandaloneLinuxBundles/(.*)",
                          [this](const httplib::Request& req, httplib::Response& res) {
                            // Counted before the name is looked up, so a request that ends in 404
                            // counts too.
                            ++requests_;
                            const std::string name = req.matches[1];
                            if (corrupt_) {
                              // Two kinds of damage: the manifest arrives as a well-formed bundle
                              // whose JSON does not parse, while other names get bytes that merely
                              // begin like a zip.
                              res.set_content(name == "StandaloneLinuxBundles"
                                                  ? *pack::MakeBundle({{"AssetBundleManifest", "{not json"}})
                                                  : std::string("PK\3\4 no zip at all"),
                                              "application/zip");
                            } else if (auto it = bundles_.find(name); it != bundles_.end()) {
                              res.set_content(it->second, "application/zip");
                            } else {
                              res.status = 404;
                            }
                          });
    // The game's own resources, with bundles switched on.
    namespace fs = std::filesystem;
    // Two settings files are left out because the test writes its own below; a link in their place
    // could carry that write through into the source tree. The server must already be running, as
    // its address goes into the settings.
    for (const auto& entry : fs::directory_iterator(Source() + "/assets")) {
      const std::string name = entry.path().filename().string();
      if (name != "ProjectSettings.yaml" && name != "AssetBundlesSettings.yaml")
        fs::create_symlink(entry.path(), fs::path(resources_.Path()) / name);
    }
    testing::WriteText(resources_ / "ProjectSettings.yaml",
                       "asset_bundle_storage_enabled: true\n"
                       "global_bundle_storage_path: \"" +
                           server_->Url("/cdn/") + "\"\n");
    testing::WriteText(resources_ / "AssetBundlesSettings.yaml", "manifest_state: 6\n");
  }

  // Boots the game on a Russian device and runs it until a language is ready in the main menu;
  // true when that language is Russian.
  bool RunUntilRussianVoice(bool online) {
    testing::HttpsPlatform device(Options(), ca_);
    device.Simulated().GetDevice().GetFacts().language = "ru";
    if (!online)
      device.Simulated().GetDevice().GetFacts().reachability = platform::Reachability::NotReachable;
    // Declared after the device it refers to, so it is destroyed first.
    Game game(device);
    std::string error;
    EXPECT_TRUE(game.Boot(error)) << error;
    bool ready = false;
    // At most 5400 frames. The sleep gives the download, which runs in real time, at least a
    // millisecond per frame to arrive.
    for (int frame = 0; frame < kMaxFrames && !ready; ++frame) {
      game.Frame();
      std::this_thread::sleep_for(std::chrono::microseconds(1000));
      auto* store = LocalizationManager::storage();
      ready = store && store->IsLanguageReady() && SceneLoaderBase::GetCurrentSceneName() == "MainMenu";
    }
    // The loop also ends when another language is ready. English, say, turns the result to false
    // here and leaves voice_ as it was.
    ready = ready && LocalizationManager::GetLanguage() == Language::Russian;
    if (ready) voice_ = LocalizationManager::GetSound("m-1");
    // Lines are picked by their text alone, whatever their severity, and a further run in the same
    // test adds to the list.
    for (const auto& line : device.Simulated().GetLog().Lines())
      if (line.text.find("AssetBundle") != std::string::npos) errors_.push_back(line.text);
    scene_ = SceneLoaderBase::GetCurrentSceneName();
    language_ = LocalizationManager::GetLanguage();
    language_ready_ = LocalizationManager::storage() && LocalizationManager::storage()->IsLanguageReady();
    return ready;
  }
  platform::SimulatedPlatform::Options Options() {
    platform::SimulatedPlatform::Options o;
    o.data_folder = data_.Path();
    o.resource_root = resources_.Path();
    return o;
  }

  static constexpr int kMaxFrames = 60 * 90;
  static inline TempFolder* folder_ = nullptr;
  static inline std::string ca_, good_;
  static inline std::map<std::string, std::string> bundles_;
  TempFolder data_, resources_;
  std::unique_ptr<platform::LoopbackServer> server_;
  // These two are atomic because the server's handler uses them on a different thread from the one
  // that runs the test.
  std::atomic<int> requests_ = 0;
  std::atomic<bool> corrupt_ = false;
  std::optional<AudioClip> voice_;
  std::vector<std::string> errors_;
  std::string scene_;
  Language language_ = Language::None;
  bool language_ready_ = false;
};

TEST_F(BundleVoiceTest, TheRussianVoiceComesFromTheServerAndNextTimeFromTheCache) {
  ASSERT_TRUE(RunUntilRussianVoice(true));
  ASSERT_TRUE(voice_);
  const auto file = platform::ReadWholeFile(Source() + "/assets/Sounds/MultiLanguage/Russian/m-1.opus");
  ASSERT_TRUE(file);
  EXPECT_EQ(voice_->Frames(), AudioClip::FromOpus("m-1", *file)->Frames());
  const int first_run_requests = requests_;
  EXPECT_EQ(first_run_requests, 3);  // the manifest, the Russian and the other sounds

  // Drops the first run's clip, so that a clip found afterwards can only come from the offline
  // run.
  voice_.reset();
  ASSERT_TRUE(RunUntilRussianVoice(false));
  EXPECT_TRUE(voice_);
  // The server is still up, so a request sent although the device is offline would raise the
  // count.
  EXPECT_EQ(requests_, first_run_requests);
}

TEST_F(BundleVoiceTest, MalformedBundlesAndManifestAreLoggedAndTheGameGoesOn) {
  corrupt_ = true;
  EXPECT_FALSE(RunUntilRussianVoice(true));
  EXPECT_EQ(scene_, "MainMenu");
  EXPECT_FALSE(errors_.empty());
  // Russian failed, and so did the main language, which then counts as ready without clips.
  EXPECT_EQ(language_, Language::English);
  EXPECT_TRUE(language_ready_);
}

}  // namespace
}  // namespace engine
