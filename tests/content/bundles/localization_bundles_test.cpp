/*
 * Runs the bundle-backed language store against a loopback HTTPS server that packs voice clips on
 * request, with the device language set to "uk". The certificates and the two recordings are made
 * once for the suite, while a test gets its own server, folders and driver. A language change
 * passes through two stages: the bundle download, which the tests wait for with RunUntil, and the
 * transfer of its clips, which sits in WaitingResources until a helper starts it. The tests check
 * that only the second stage makes a language ready, and how the language button is tinted
 * meanwhile.
 */
#include "content/bundles/localization_bundles.h"

#include <gtest/gtest.h>

#include <atomic>

#include "bundle_packer.h"
#include "content/bundles/bundles_manager.h"
#include "content/bundles/https_driver.h"
#include "content/bundles/language_bundle_progress.h"
#include "content/localization/lang_button.h"
#include "content/localization/language_choice.h"
#include "content/localization/localization_manager.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/scenes/loadable_object.h"
#include "framework/scenes/waiting_resources.h"
#include "platform/loopback_server.h"

namespace engine {
namespace {

using Languages::Language;
using testing::HttpsDriver;

// The bundle store with the manifest off: the language comes from the device, its voice from
// the server.
class LocalizationBundlesTest : public ::testing::Test {
 protected:
  // Runs once before the first test, so its results live in static members that the tests share.
  static void SetUpTestSuite() {
    folder_ = new TempFolder;
    ::TestAuthority trusted(folder_->Path(), "trusted-ca");
    ASSERT_TRUE(trusted.Ok());
    ca_ = trusted.Certificate();
    // The certificate names the loopback address, because a TLS client that checks the host
    // refuses one issued for another name.
    good_ = trusted.Issue("good", "IP:127.0.0.1");
    // Without the variable the asset paths are relative to the working directory, so the test then
    // has to be started from the source root.
    const std::string source = std::getenv("LAMPLIGHT_SOURCE") ? std::getenv("LAMPLIGHT_SOURCE") : ".";
    for (const char* lang : {"English", "Russian"}) {
      const std::string file = source + "/assets/Sounds/MultiLanguage/" + lang + "/m-1.opus";
      voice_[lang] = *platform::ReadWholeFile(file);
    }
  }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }
  void SetUp() override {
    server_ = std::make_unique<platform::LoopbackServer>(good_);
    ASSERT_TRUE(server_->Valid());
    server_->Server().Get(
        "/cdn/StandaloneLinuxBundles/(.*)", [](const httplib::Request& req, httplib::Response& res) {
          // Group 1 is the part after the folder: a request for
          // /cdn/StandaloneLinuxBundles/russian.locale gives "russian.locale".
          const std::string name = req.matches[1];
          if (name == "russian.locale") {
            // Both bundles carry their clip under the same entry name, m-1.opus, so a test that
            // asks for "m-1" can tell the languages apart only by the content.
            res.set_content(*pack::MakeBundle({{"m-1.opus", voice_["Russian"]}}), "application/zip");
          } else if (name == "english.locale") {
            res.set_content(*pack::MakeBundle({{"m-1.opus", voice_["English"]}}), "application/zip");
          } else {
            // No other bundle is served, so a store that asked for one named after the device's
            // Ukrainian would get nothing.
            res.status = 404;
          }
        });
    // Written after the server exists, because the storage path is its address, and before the
    // driver, which is given this folder when it is built.
    testing::WriteText(resources_ / "ProjectSettings.yaml",
                       "asset_bundle_storage_enabled: true\n"
                       "global_bundle_storage_path: \"" +
                           server_->Url("/cdn/") + "\"\n");
    testing::WriteText(resources_ / "AssetBundlesSettings.yaml", "manifest_state: 1\n");
    driver_ = std::make_unique<testing::HttpsDriver>(data_.Path(), resources_.Path(), ca_);
    // Has to be set before a test initializes the store, which takes its first target language
    // from the device.
    driver_->Platform().Simulated().GetDevice().GetFacts().language = "uk";
  }
  // What the next scene change would do: run every waiting resource to its end.
  void RunWaitingResources() {
    // The list is copied, so a load that changes the waiting resources as it starts cannot upset
    // the loop.
    auto waiting = WaitingResources::List();
    for (const auto& l : waiting)
      if (auto o = std::dynamic_pointer_cast<LoadableObject>(l)) o->LoadAsync();
    // The outcome of the wait is dropped here, so a caller has to check the state it needs, for
    // example with IsLanguageReady.
    driver_->RunUntil([] { return !WaitingResources::IsResourcesAreWaiting(); }, HttpsDriver::kPatience);
  }
  // What the next scene change would do for the clips of one bundle.
  void RunTransfer(const std::string& bundle_name) {
    // Finds the transfer by its identifier, such as "clips of russian.locale", and holds a shared
    // pointer so that the object outlives its place in the waiting list.
    std::shared_ptr<LoadableObject> transfer;
    for (const auto& l : WaitingResources::List())
      if (l->Identifier() == "clips of " + bundle_name)
        transfer = std::dynamic_pointer_cast<LoadableObject>(l);
    // A failed ASSERT leaves this helper only; the calling test goes on to its next line.
    ASSERT_TRUE(transfer) << bundle_name;
    transfer->LoadAsync();
    EXPECT_TRUE(driver_->RunUntil([&] { return transfer->IsDone(); }, HttpsDriver::kPatience)) << bundle_name;
  }
  // Decodes a recording to get its length, which serves as the mark of a language. It tells the
  // two voices apart as long as the recordings differ in frame count.
  static size_t Frames(const std::string& bytes) { return AudioClip::FromOpus("m-1", bytes)->Frames(); }

  static inline TempFolder* folder_ = nullptr;
  static inline std::string ca_, good_;
  static inline std::map<std::string, std::string> voice_;
  // Members are destroyed in reverse order: the driver first, then the server it talks to, then
  // the folders both were set up from.
  TempFolder data_, resources_;
  std::unique_ptr<platform::LoopbackServer> server_;
  std::unique_ptr<testing::HttpsDriver> driver_;
};

TEST_F(LocalizationBundlesTest, AUkrainianDeviceStartsWithTheRussianBundle) {
  LocalizationManager::Initialize(std::make_unique<LocalizationBundles>());
  // The manager hands out its storage as a base type; the cast reaches target_lang and also proves
  // that the bundle store is the one in use.
  auto* store = dynamic_cast<LocalizationBundles*>(LocalizationManager::storage());
  ASSERT_TRUE(store);
  EXPECT_EQ(store->target_lang(), Language::Russian);
  auto language_bundle = BundlesManager::GetBundle(BundlesManager::localizedBundle);
  ASSERT_TRUE(driver_->RunUntil([&] { return language_bundle->isLoaded(); }, HttpsDriver::kPatience));
  EXPECT_FALSE(store->IsLanguageReady());  // the clips wait for the next scene change
  RunWaitingResources();
  EXPECT_TRUE(store->IsLanguageReady());
  EXPECT_EQ(LocalizationManager::GetLanguage(), Language::Russian);
  ASSERT_TRUE(LocalizationManager::GetSound("m-1"));
  EXPECT_EQ(LocalizationManager::GetSound("m-1")->Frames(), Frames(voice_["Russian"]));
}

// Changes the language between the Russian download and the transfer of its clips. The Russian
// transfer is then run first and does end, but must not make the store ready, since the target is
// English by that time.
TEST_F(LocalizationBundlesTest, ClipsOfALanguageLeftMeanwhileAreDropped) {
  LocalizationManager::Initialize(std::make_unique<LocalizationBundles>());
  auto* store = dynamic_cast<LocalizationBundles*>(LocalizationManager::storage());
  auto language_bundle = BundlesManager::GetBundle(BundlesManager::localizedBundle);
  ASSERT_TRUE(driver_->RunUntil([&] { return language_bundle->isLoaded(); }, HttpsDriver::kPatience));
  LocalizationManager::SetLanguage(Language::English);  // the Russian clips are still on their way
  EXPECT_EQ(store->target_lang(), Language::English);
  // Waits for the name, because isLoaded was already true for the Russian bundle and could not
  // show that the English one had arrived.
  ASSERT_TRUE(driver_->RunUntil([&] { return language_bundle->loadedBundle()->Name() == "english.locale"; },
                                HttpsDriver::kPatience));
  RunTransfer("russian.locale");
  EXPECT_FALSE(store->IsLanguageReady());
  RunTransfer("english.locale");
  EXPECT_TRUE(store->IsLanguageReady());
  EXPECT_EQ(LocalizationManager::GetLanguage(), Language::English);
  ASSERT_TRUE(LocalizationManager::GetSound("m-1"));
  EXPECT_EQ(LocalizationManager::GetSound("m-1")->Frames(), Frames(voice_["English"]));
  EXPECT_EQ(Languages::DetectLanguage(false), Language::English);  // the stored choice
}

TEST_F(LocalizationBundlesTest, TheLanguageButtonGreysWhileTheChosenLanguagesBundleLoads) {
  LocalizationManager::Initialize(std::make_unique<LocalizationBundles>());
  auto* store = dynamic_cast<LocalizationBundles*>(LocalizationManager::storage());
  auto language_bundle = BundlesManager::GetBundle(BundlesManager::localizedBundle);
  ASSERT_TRUE(driver_->RunUntil([&] { return language_bundle->isLoaded(); }, HttpsDriver::kPatience));
  RunWaitingResources();
  ASSERT_TRUE(store->IsLanguageReady());

  Object* button = Object::Create("Lang");
  button->AddComponent<ui::RectTransform>();
  auto* flag = button->AddComponent<ui::Image>();
  // Kept inactive while the fields are filled, so that the components are enabled with their flags
  // and progress image in place.
  button->SetActive(false);
  button->AddComponent<LangButton>()->lang_array = {"ui/flags/English.png", "ui/flags/Russian.png"};
  Object* coming = Object::Create("Progress");
  coming->SetParent(button);
  auto* progress = coming->AddComponent<ui::Image>();
  button->AddComponent<LanguageBundleProgress>()->progress = Ref<ui::Image>(progress);
  button->SetActive(true);
  for (int i = 0; i < 2; ++i) driver_->Frame();
  EXPECT_FALSE(progress->Enabled());
  EXPECT_EQ(flag->Tint, Color::White());

  LocalizationManager::SetLanguage(Language::English);
  // No frame has run since SetLanguage, so the tint, the progress image and its source must all
  // change inside that call.
  EXPECT_EQ(flag->Tint, LanguageBundleProgress::kWaitingTint);
  EXPECT_TRUE(progress->Enabled());
  EXPECT_EQ(progress->Source, "ui/flags/English.png");
  // Waits for the tint itself and looks at the bundle afterwards, which shows that the flag did
  // not recover before English had arrived.
  ASSERT_TRUE(driver_->RunUntil([&] { return flag->Tint == Color::White(); }, HttpsDriver::kPatience));
  EXPECT_EQ(language_bundle->loadedBundle()->Name(), "english.locale");
  EXPECT_FALSE(progress->Enabled());
  EXPECT_TRUE(progress->Source.empty());

  // The Russian clips are still the loaded ones until the next change: going back to Russian
  // runs no download, and the flag is itself at once.
  ASSERT_FALSE(store->IsLanguageReady());
  LocalizationManager::SetLanguage(Language::Russian);
  EXPECT_EQ(store->target_lang(), Language::Russian);
  EXPECT_EQ(flag->Tint, Color::White());
  EXPECT_FALSE(progress->Enabled());

  World::Get().Destroy(*button);  // a later change tells nobody
  driver_->Frame();
  LocalizationManager::SetLanguage(Language::Russian);
  // A count of zero proves that no handler stayed registered, so the store cannot call into a
  // destroyed button.
  EXPECT_EQ(store->OnTargetChanged.Count(), 0);
}

// A load that ends before the button next looks (a fast network, or the button out of sight
// meanwhile) reads 1 as the one before it did: the wait must end all the same.
TEST_F(LocalizationBundlesTest, TheLanguageButtonIsItselfAgainAfterALoadItDidNotSee) {
  LocalizationManager::Initialize(std::make_unique<LocalizationBundles>());
  auto language_bundle = BundlesManager::GetBundle(BundlesManager::localizedBundle);
  ASSERT_TRUE(driver_->RunUntil([&] { return language_bundle->isLoaded(); }, HttpsDriver::kPatience));
  RunWaitingResources();

  Object* button = Object::Create("Lang");
  button->AddComponent<ui::RectTransform>();
  auto* flag = button->AddComponent<ui::Image>();
  button->AddComponent<LangButton>()->lang_array = {"ui/flags/English.png", "ui/flags/Russian.png"};
  button->AddComponent<LanguageBundleProgress>();
  for (int i = 0; i < 3; ++i) driver_->Frame();
  ASSERT_EQ(flag->Tint, Color::White());

  button->SetActive(false);
  LocalizationManager::SetLanguage(Language::English);
  // The change reaches the button even while it is inactive, so it begins to wait although it gets
  // no look at the load.
  EXPECT_EQ(flag->Tint, LanguageBundleProgress::kWaitingTint);
  ASSERT_TRUE(driver_->RunUntil([&] { return language_bundle->loadedBundle()->Name() == "english.locale"; },
                                HttpsDriver::kPatience));
  button->SetActive(true);
  // The load is already over, so nothing more will report progress; the button has to find that
  // out within these frames.
  for (int i = 0; i < 3; ++i) driver_->Frame();
  EXPECT_EQ(flag->Tint, Color::White());
  World::Get().Destroy(*button);
}

}  // namespace
}  // namespace engine
