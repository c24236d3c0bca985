/*
 * Runs the chain that fills two sound tables, one for the language and one for the rest. The
 * manifest's answer starts both bundle loads; a loaded bundle then goes through LoadAudio, which
 * decodes its clips, and BufferClips, which stores them. target_lang_ is the language asked for
 * and loaded_lang_ the one reached, so a difference between them means the switch is not finished.
 * A language that is missing or fails gives way to the main one, unless another is already loaded.
 */
#include "content/bundles/localization_bundles.h"

#include <algorithm>

#include <fmt/format.h>

#include "content/bundles/bundle_clip_transfer.h"
#include "content/bundles/bundles_manager.h"
#include "content/bundles/main_manifest.h"
#include "content/localization/language_choice.h"
#include "content/paths/content_path.h"
#include "engine/core/log.h"

namespace engine {

using Languages::Language;

LocalizationBundles::LocalizationBundles() {
  // If the manifest's answer is already known, InitMainManifest runs inside this call, before the
  // constructor returns.
  MainManifest::GetManifest(this, &LocalizationBundles::InitMainManifest, false);
}

LocalizationBundles::~LocalizationBundles() { *alive_ = false; }

void LocalizationBundles::InitMainManifest(ManifestPtr manifest) {
  const BundlesSettingsData* settings = BundlesManager::settings();
  if (auto non_language = BundlesManager::GetBundle(BundlesManager::nonLocalizedBundle)) {
    non_language->OnEachLoad(this, &LocalizationBundles::InitNonLanguage);
    non_language->WaitNetworkReachable(settings && settings->wait_network_for_sounds);
    non_language->LoadOnZeroScene();
  }
  // Must come before InitLanguage, so that the language is chosen after the manifest's languages
  // have reached the settings.
  MainManifest::UpdateAvailableLanguagesList(manifest);
  InitLanguage(Languages::GetOverrideLanguage(Languages::DetectLanguage(false)));
}

void LocalizationBundles::InitLanguage(Language required_lang) {
  if (required_lang == target_lang_) return;
  auto bundle = BundlesManager::GetBundle(BundlesManager::localizedBundle);
  if (!bundle) return;
  // A switch in mid-load drops the loader of the earlier language. On the first start the target
  // is None and there is nothing to abort.
  if (target_lang_ != Language::None) bundle->AbortLoad();
  const Language main = Languages::GetMainLanguage();
  const bool manifest_loaded = MainManifest::GetState() == MainManifest::State::Loaded;
  // Availability is tested only against a loaded manifest; without one the wanted language is
  // simply tried. An unavailable language falls back to the loaded one, else to the main one, and
  // if the main one is itself missing the target stays as it was.
  if (manifest_loaded && !Languages::IsAvailable(required_lang)) {
    if (loaded_lang_ != Language::None) {
      target_lang_ = loaded_lang_;
      OnTargetChanged.Invoke(target_lang_);
      return;
    }
    if (required_lang == main) {
      Log::Error(fmt::format("{}Initialization language are skipped because {} bundles not found.",
                             log_prefix, EnumName(main)));
      return;
    }
    required_lang = main;
  }
  target_lang_ = required_lang;
  OnTargetChanged.Invoke(target_lang_);
  // Going from A to B and back to A before B's clips arrive ends here: B's load was aborted above
  // and the table still holds A's clips.
  if (target_lang_ == loaded_lang_) return;
  const bool allow = manifest_loaded || target_lang_ == main;
  const BundlesSettingsData* settings = BundlesManager::settings();
  // Comes first because it points the loader at this language's address; the calls after it
  // configure that same loader.
  bundle->SetTargetLang(target_lang_);
  bundle->OnNextLoad(this, &LocalizationBundles::InitLanguageBundle);
  bundle->AllowRestartAfterError(allow).AllowUpdateApp(allow);
  bundle->WaitNetworkReachable(settings && settings->wait_network_for_sounds);
  bundle->LoadOnZeroScene();
}

void LocalizationBundles::InitLanguageBundle(BundlePtr loaded_bundle) {
  if (loaded_bundle) {
    LoadAudio(true, loaded_bundle);
    return;
  }
  const BundlesSettingsData* settings = BundlesManager::settings();
  if (settings && settings->debug_mode)
    Log::Warning("LocalizationManager: InitLanguage failure - AssetBundle is null!");
  // A failed switch leaves the loaded language's clips in use. With nothing loaded, the main
  // language is tried next, and if that was the one that failed it is reported through
  // SetReadyLanguage with false, which ends the chain.
  if (loaded_lang_ != Language::None) return;
  const Language main = Languages::GetMainLanguage();
  if (target_lang_ == main) {
    SetReadyLanguage(main, false);
  } else {
    // With the target at None, InitLanguage skips AbortLoad and so does not dispose of the loader
    // whose result is being handled here.
    target_lang_ = Language::None;
    InitLanguage(main);
  }
}

void LocalizationBundles::InitNonLanguage(BundlePtr loaded_bundle) {
  if (!loaded_bundle) {
    Log::Error("LocalizationManager: InitNonLanguage failure - AssetBundle is null!");
    return;
  }
  LoadAudio(false, loaded_bundle);
}

void LocalizationBundles::LoadAudio(bool localized, const BundlePtr& bundle) {
  const Language lang = target_lang_;
  // The weak pointer expires together with this object, so clips that finish decoding later are
  // dropped without touching it. The language is captured for a similar reason: BufferClips
  // compares it with the target on arrival.
  std::weak_ptr<bool> alive = alive_;
  auto transfer = std::make_shared<BundleClipTransfer>(
      bundle, [this, alive, localized, lang](std::vector<AudioClip> clips) {
        if (!alive.expired()) BufferClips(localized, lang, std::move(clips));
      });
  transfer->LoadForNextScene();
}

void LocalizationBundles::BufferClips(bool localized, Language lang, std::vector<AudioClip> clips) {
  if (localized && lang != target_lang_) {
    // The user has chosen another language while these clips were on their way.
    Log::Warning(fmt::format("{}Clips of {} dropped: {} is the language now", log_prefix, EnumName(lang),
                             EnumName(target_lang_)));
    return;
  }
  SoundTable& table = localized ? language_sounds_ : nonlanguage_sounds_;
  if (clips.empty()) {
    Log::Error(fmt::format("{}{} AssetBundle have no AudioClips", log_prefix,
                           localized ? "Localized" : "Non-Localized"));
  } else {
    table.clear();
    for (AudioClip& clip : clips) {
      // The name is taken before the clip is moved into the table entry.
      std::string name = clip.Name();
      LocalizationStorage::AddSound({std::move(name), {}, std::move(clip)}, table);
    }
  }
  if (localized) SetReadyLanguage(target_lang_, true);
}

Language LocalizationBundles::GetLoadedLang() const {
  // Answers with the target even while its clips are still loading; IsLanguageReady tells whether
  // they have arrived.
  return target_lang_ != Language::None ? target_lang_ : Languages::DetectLanguage(true);
}

bool LocalizationBundles::IsLanguageReady() const {
  // The second test matters at startup, when both are None and would otherwise count as equal and
  // ready.
  return loaded_lang_ == target_lang_ && loaded_lang_ != Language::None;
}

void LocalizationBundles::LanguageBundleFreeMemory() {
  language_sounds_.clear();
  if (auto bundle = BundlesManager::GetBundle(BundlesManager::localizedBundle)) bundle->Unload(true);
  loaded_lang_ = Language::None;
}

std::string LocalizationBundles::GetLangBundlePath(Language language) {
  if (language == Language::None) return {};
  auto bundle = BundlesManager::GetBundle(BundlesManager::localizedBundle);
  return bundle ? ContentPath::Path(bundle->path, language) : std::string();
}

}  // namespace engine
