/*
 * Joins the game's layers and boots them. The constructor registers component classes and
 * animatable names, gives the layers the callbacks they use to reach each other, and puts start-up
 * modules on a list without running them. Boot sets the build list, runs the modules of the first
 * stage, loads the first scene and then runs those of the second stage. Scenes are built through
 * one callback, which leaves the outcome of the latest build in last_build_error_ for Boot to
 * read.
 */
#include "app/game.h"

#include <filesystem>

#include <fmt/format.h>

#include "app/ads_setup.h"
#include "app/analytics_setup.h"
#include "app/animatable_list.h"
#include "app/bundle_dialog_panels.h"
#include "app/component_list.h"
#include "app/offer_list.h"
#include "content/bundles/bundles_manager.h"
#include "content/localization/init_localization.h"
#include "content/localization/language_choice.h"
#include "content/localization/localization_manager.h"
#include "content/sound/audio_controller_base.h"
#include "engine/application.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_loading.h"
#include "engine/scene/world.h"
#include "framework/pause/pause_manager.h"
#include "framework/scenes/scene_loader.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/scenes/scenes.h"
#include "framework/services/next_frame_call.h"
#include "framework/settings/application_info.h"
#include "framework/settings/framework_language.h"
#include "framework/startup/self_starting_modules.h"
#include "framework/startup/tween_init.h"
#include "game/core/small_banner.h"
#include "game/hints/finger_manager.h"
#include "platform/platform.h"
#include "services/ads/ads_manager.h"
#include "services/ads/base_banner_lifecycle.h"
#include "services/ads/small_banner_lifecycle.h"
#include "services/analytics/analytics_engine_log.h"
#include "services/analytics/analytics_mobile_log.h"
#include "services/store/application_info.h"
#include "services/version_check/check_version_module.h"

namespace engine {

// engine_ is complete before the body runs, so NextFrameCall can attach to it. The platform is
// kept by reference and must outlive the game.
Game::Game(platform::Platform& platform) : platform_(platform), engine_(platform) {
  RegisterComponents();
  RegisterAnimatableProperties();
  RegisterSceneOffers();
  NextFrameCall::Attach(engine_);
  // Given as a function, so the framework can ask for the language of the moment. The cast carries
  // the number over unchanged, so both sides must agree on which number means which language.
  FrameworkLanguage::SetLanguageSource([] { return static_cast<LanguageNumber>(Languages::GetLanguage()); });
  FrameworkLanguage::SetTextSource([](std::string_view key, std::string_view default_text) {
    return LocalizationManager::GetString(key, default_text);
  });
  ConnectBundleDialogs();
  // The framework's store links read the running application's own store record.
  ApplicationInfo::SetSource([]() -> std::optional<ApplicationInfo> {
    // Two types share a name here: store::ApplicationInfo is the store service's record, and the
    // plain one belongs to the framework. Only the two ids are copied across, and a missing record
    // becomes nullopt.
    const std::optional<store::ApplicationInfo> record = store::ApplicationInfo::GetCurrent();
    if (!record) return std::nullopt;
    return ApplicationInfo{record->bundleId, record->trackId};
  });
  using Stage = SelfStartingModules::Stage;
  UseDeviceAnalytics(platform);
  // Modules of this stage run in Boot before any scene is built, so they cannot rely on scene
  // objects.
  SelfStartingModules::Register(Stage::BeforeFirstSceneLoad, "AnalyticsEngineLog",
                                &AnalyticsEngineLog::Subscrbe);
  SelfStartingModules::Register(Stage::BeforeFirstSceneLoad, "FingerManager",
                                &tutorials::FingerManager::Init);
  SelfStartingModules::Register(Stage::AfterFirstSceneLoad, "SceneLoaderBase", &SceneLoaderBase::StaticAwake);
  SelfStartingModules::Register(Stage::AfterFirstSceneLoad, "PauseManager", &PauseManager::StaticAwake);
  SelfStartingModules::Register(Stage::AfterFirstSceneLoad, "TweenInit", &TweenInit::InitDefault);
  SelfStartingModules::Register(Stage::AfterFirstSceneLoad, "InitLocalization", &InitLocalization::Init);
  // The sound engine's gate must watch the very first scene change, before anything plays.
  SelfStartingModules::Register(Stage::AfterFirstSceneLoad, "AudioControllerBase",
                                &AudioControllerBase::Init);
  SelfStartingModules::Register(Stage::AfterFirstSceneLoad, "BundlesManager", &BundlesManager::StaticAwake);
  SelfStartingModules::Register(Stage::AfterFirstSceneLoad, "AdsManager", &AdsManager::AwakeManager);
  SelfStartingModules::Register(Stage::AfterFirstSceneLoad, "SmallBannerLifecycle",
                                &SmallBannerLifecycle::StaticAwake);
  SelfStartingModules::Register(Stage::AfterFirstSceneLoad, "AnalyticsMobileLog",
                                &AnalyticsMobileLog::Subscribe);
  SelfStartingModules::Register(Stage::AfterFirstSceneLoad, "CheckVersionModule",
                                &CheckVersionModule::StaticAwake);
  UseDeviceAdsMediation(platform.GetDevice());
  SmallBanner::SetCalls(&AdsManager::ShowSmallBanner, &AdsManager::HideSmallBanner);
  // The cast selects the form of ShowInterstitial that takes no arguments.
  SceneLoader::SetAdsCalls(Action(static_cast<void (*)()>(&AdsManager::ShowInterstitial)),
                           [](std::optional<bool> visible, platform::BannerPosition pos) {
                             // There may be no small banner, and then the override is dropped.
                             if (BaseBannerLifecycle* banner = AdsManager::SmallBannerLifecycle())
                               banner->OverrideSettings(visible, pos);
                           });
}

const std::vector<std::string>& Game::BuildList() {
  // The boot scene has build index 0.
  static const std::vector<std::string> names = [] {
    // The position in the list is the build index: InitScene is 0, MainMenu 1, SceneLocations 2.
    // Inserting a scene in the middle shifts the ones after it, which matters to whatever loads by
    // index.
    std::vector<std::string> list;
    for (Scenes scene :
         {Scenes::InitScene, Scenes::MainMenu, Scenes::SceneLocations, Scenes::RateMeScene,
          Scenes::SceneLocationGrumokHouseFirstFlour, Scenes::SceneLocationGrumokHouseSecondFlour,
          Scenes::SceneLocationPirtaHouse, Scenes::SceneLocationPirtaHome_Dog,
          Scenes::SceneLocationPirtaHome_Goat, Scenes::SceneLocationUAZBody, Scenes::SceneLocationUAZSalon,
          Scenes::SceneLocationSquirrelHollow, Scenes::MiniGamePicture01, Scenes::MiniGamePicture02,
          Scenes::MiniGamePicture03})
      list.emplace_back(EnumName(scene));
    return list;
  }();
  return names;
}

bool Game::Boot(std::string& error, std::string_view first_scene,
                const std::vector<std::string>& extra_scenes) {
  platform::Files& files = platform_.GetFiles();
  last_build_error_.clear();
  std::vector<std::string> scenes = BuildList();
  // Extra scenes go to the end so that the game's own indices stay the same. With 15 scenes built
  // in, the first extra one gets index 15.
  scenes.insert(scenes.end(), extra_scenes.begin(), extra_scenes.end());
  // The callback holds this and the platform's files, so it must not be called once this Game is
  // gone.
  SceneLoading::Get().SetBuildList(
      std::move(scenes), [&files, this](const std::string& name, Scene& into, std::string& why) {
        // The scene name is used as it stands: "MainMenu" is read from scenes/MainMenu.yaml.
        const std::string path = fmt::format("scenes/{}.yaml", name);
        std::optional<std::string> text = files.ReadResource(path);
        if (!text) {
          why = fmt::format("{}: no such resource", path);
        } else if (std::vector<SceneError> errors; !SceneFile::Build(path, *text, into, errors)) {
          // Joins the errors into one text: A and B become "A; B".
          for (const SceneError& e : errors) why += (why.empty() ? "" : "; ") + e.Text();
        }
        // Stored after a good build too, as an empty text, so an old error does not outlast it.
        // The result also hangs on why, which therefore has to come in empty.
        last_build_error_ = why;
        return why.empty();
      });
  // Checked before any module runs, so an unknown scene name fails without starting anything.
  if (SceneLoading::Get().BuildIndex(first_scene) < 0) {
    error = fmt::format("there is no scene {} in the build", first_scene);
    return false;
  }
  SelfStartingModules::Run(SelfStartingModules::Stage::BeforeFirstSceneLoad);
  Scene* boot = SceneLoading::Get().LoadNow(first_scene);
  // A returned scene alone does not count as success: an error text left by the callback fails the
  // boot as well.
  if (!boot || !last_build_error_.empty()) {
    error = fmt::format("the scene {} could not be loaded: {}", first_scene, last_build_error_);
    return false;
  }
  // Reached only after a good load, so a failed boot leaves these modules unstarted.
  SelfStartingModules::Run(SelfStartingModules::Stage::AfterFirstSceneLoad);
  return true;
}

void Game::Frame() { engine_.Frame(); }

std::string FindAssets(const std::string& executable_path) {
  namespace fs = std::filesystem;
  // With this argument the filesystem calls report trouble through the code and do not throw; a
  // folder that cannot be examined counts as absent.
  std::error_code ignored;
  // For "build/bin/game" this is "build/bin", and the first place tried is "build/bin/../assets".
  // A candidate counts only if it has a scenes folder inside.
  const fs::path bin = fs::path(executable_path).parent_path();
  // In the build tree, bin/../assets; installed, bin/../share/lamplight/assets.
  for (const fs::path& candidate : {bin / ".." / "assets", bin / ".." / "share" / "lamplight" / "assets"})
    if (fs::is_directory(candidate / "scenes", ignored))
      return fs::weakly_canonical(candidate, ignored).string();
  return {};
}

}  // namespace engine
