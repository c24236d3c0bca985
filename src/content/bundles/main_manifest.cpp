/*
 * Decides whether the manifest is answered from memory, joined to a running download or loaded
 * anew, and works out the language list from its bundle names. One process-wide slot holds the
 * manifest, its state and the running loader, and GetManifest and BufferManifest move it from one
 * state to the next. A refresh works by raising a stored counter that multiplies the bundle
 * version, so the cache is asked for a version under a new number. A missing manifest is
 * remembered like a found one, so later requests get null at once.
 */
#include "content/bundles/main_manifest.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "content/bundles/bundles_manager.h"
#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "framework/services/next_frame_call.h"
#include "framework/settings/qiv_settings.h"
#include "framework/utility/stored_date.h"
#include "platform/platform.h"

namespace engine {
namespace {

// The loader is set only while a download is pending; GetManifest uses that to tell whether there
// is one to join.
struct Holder {
  ManifestPtr instance;
  MainManifest::State state = MainManifest::State::Empty;
  std::shared_ptr<LoadManifestBundle> loader;
};

Holder& Slot() {
  static Holder holder;
  // Registered once, on first use, so that a process reset puts the slot back to Empty with no
  // manifest and no loader.
  static const bool registered = (AddProcessReset([] { Slot() = Holder{}; }), true);
  (void)registered;
  return holder;
}

constexpr size_t kLanguagePostfixFallback = 7;  // ".locale"

}  // namespace

MainManifest::State MainManifest::GetState() { return Slot().state; }
ManifestPtr MainManifest::instance() { return Slot().instance; }

void MainManifest::Unload() {
  Slot().instance.reset();
  // Unloaded differs from Empty: the next GetManifest loads again in both cases, but the delay
  // check requires Empty, so after an unload only a forced request raises the cache version.
  Slot().state = State::Unloaded;
}

bool MainManifest::IsEnabledManifestLogic() {
  const BundlesSettingsData* settings = BundlesManager::settings();
  return QIVSettings::AllowedAssetBundles() && settings &&
         !BundleManifestStateExtension::HasState(settings->manifest_state, ManifestLogic::Disabled);
}

void MainManifest::BufferManifest(ManifestPtr manifest) {
  Holder& h = Slot();
  // The state is set before the manifest is moved away. Clearing the loader afterwards lets a
  // later forced request start a new download instead of joining this one.
  h.state = manifest ? State::Loaded : State::NotFound;
  h.instance = std::move(manifest);
  h.loader.reset();
}

std::shared_ptr<LoadManifestBundle> MainManifest::GetManifest(void (*result_call)(ManifestPtr),
                                                              bool force_up_version) {
  if (!result_call) throw std::invalid_argument("resul_call");
  return GetManifest([result_call](SafeEvent<ManifestPtr>& e) { e.Add(result_call); }, result_call,
                     force_up_version);
}

std::shared_ptr<LoadManifestBundle> MainManifest::GetManifest(
    const std::function<void(SafeEvent<ManifestPtr>&)>& subscribe,
    const std::function<void(ManifestPtr)>& call_now, bool force_up_version) {
  Holder& h = Slot();
  // NotFound answers at once too, so a failed download is not repeated until a request forces it
  // or Unload clears the state.
  if (!force_up_version && (h.state == State::Loaded || h.state == State::NotFound)) {
    call_now(h.instance);
    return nullptr;
  }
  // Even a forced request joins the running download, and the cache version is not raised a second
  // time for it.
  if (h.loader) {
    subscribe(h.loader->OnManifestLoadDone);
    return h.loader;
  }
  if (!IsEnabledManifestLogic()) {
    h.state = State::NotFound;
    call_now(nullptr);
    return nullptr;
  }
  // IsEnabledManifestLogic has just established that the settings exist.
  const BundlesSettingsData& settings = *BundlesManager::settings();
  platform::SettingsStore& prefs = Application::GetPlatform().GetSettings();
  const int days = settings.update_manifest_delay;
  // The remainder keeps the counter bounded: a stored 14 is raised to 15, while a stored 15
  // becomes 0 here and is raised to 1.
  int cache_version = prefs.GetInt(lastManifestCachePref, 0) % kCacheVersions;
  const bool reachable =
      Application::GetPlatform().GetDevice().NetworkReachability() != platform::Reachability::NotReachable;
  // Offline the number stays as it is, so a manifest cached under it can still be found. With a
  // delay of 0 days or less, the first request of a run refreshes.
  if (reachable &&
      (force_up_version ||
       (h.state == State::Empty && (days <= 0 || Utils::HasTimePassed(timeCheckManifestPref, days, true))))) {
    ++cache_version;
    prefs.SetInt(lastManifestCachePref, cache_version);
    NextFrameCall::SavePrefs();
    if (days > 0) Utils::SetCurrentTimeToPref(timeCheckManifestPref);
  }
  h.state = State::Empty;
  h.loader = std::make_shared<LoadManifestBundle>(LoadManifestBundle::GetMainManifestURL());
  // Added ahead of the caller's handler because callers rely on the stored answer:
  // LocalizationBundles::InitLanguage, reached from such a handler, reads GetState.
  h.loader->OnManifestLoadDone.Add(&MainManifest::BufferManifest);
  subscribe(h.loader->OnManifestLoadDone);
  // Adding 1 keeps the factor from being 0. With a global version of 100, cache version 3 gives
  // 400 and the next refresh gives 500.
  const uint32_t factor = static_cast<uint32_t>(cache_version + 1);
  h.loader->SetVersion(QIVSettings::Settings().GlobalAssetsVersion() * factor);
  h.loader->AllowRestartAfterError(0);
  h.loader->AllowUpdateApp(false);
  h.loader->SetWaitNetworkReachable(settings.wait_network_for_sounds);
  // If the load ends inside LoadOnZeroScene, BufferManifest clears the slot's pointer; this copy
  // keeps the loader alive for the return.
  std::shared_ptr<LoadManifestBundle> loader = h.loader;
  loader->LoadOnZeroScene();
  return loader;
}

void MainManifest::UpdateAvailableLanguagesList(ManifestPtr manifest) {
  const BundlesSettingsData* settings = BundlesManager::settings();
  if (!manifest || !settings ||
      !BundleManifestStateExtension::HasState(settings->manifest_state, ManifestLogic::CheckLanguages))
    return;
  if (auto list = GetAvailableInManifes(manifest, nullptr)) {
    std::vector<LanguageNumber> numbers;
    for (Languages::Language l : *list) numbers.push_back(static_cast<LanguageNumber>(l));
    QIVSettings::Settings().available_languages = numbers;
  }
}

std::optional<std::vector<Languages::Language>> MainManifest::GetAvailableInManifes(
    const ManifestPtr& manifest, std::vector<std::string>* not_localized_result) {
  if (!manifest) {
    BundlesManager::LogMessage(
        fmt::format(
            "Main Asset Bundle Manifest are not found and added available languages skipped.\nAsset Bundle "
            "with main Manifest must be placed: {}",
            LoadManifestBundle::GetMainManifestURL()),
        false);
    return std::nullopt;
  }
  std::vector<Languages::Language> list;
  for (LanguageNumber n : QIVSettings::Settings().localized_local_storage)
    list.push_back(static_cast<Languages::Language>(n));
  // The postfix is cut off each bundle name and the rest is looked up as a language. With a length
  // of 7, "english.locale" leaves "english", while a name of 7 characters or fewer cannot be a
  // language bundle.
  size_t postfix = kLanguagePostfixFallback;
  if (auto language_bundle = BundlesManager::GetBundle(BundlesManager::localizedBundle))
    postfix = language_bundle->path.postfix.size();
  for (const std::string& name : manifest->GetAllAssetBundles()) {
    const Languages::Language lang =
        name.size() > postfix ? Utils::ToEnum(std::string_view(name).substr(0, name.size() - postfix),
                                              Languages::Language::None)
                              : Languages::Language::None;
    if (lang == Languages::Language::None) {
      if (not_localized_result) not_localized_result->push_back(name);
      continue;
    }
    // A language that is both shipped and in the manifest is listed once, at its shipped position.
    if (std::ranges::find(list, lang) == list.end()) list.push_back(lang);
  }
  return list;
}

}  // namespace engine
