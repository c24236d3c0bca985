/*
 * Keeps one bundle in memory and drives the loader that brings it. The load calls pass through
 * PrepareLoadAction and PrepareLoader, which create or redirect the loader and give it a version
 * hash; OnBundleLoaded then swaps the new bundle in and drops the loader. So loader_ stands for a
 * load that is prepared or running and bundle_ for the result, and both are set while a
 * replacement is on its way. Scene changes arrive through TryShow, which loads or unloads by the
 * list of dependent scenes.
 */
#include "content/bundles/managed_bundle.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "content/bundles/bundle_cache.h"
#include "content/bundles/bundles_manager.h"
#include "content/bundles/main_manifest.h"
#include "content/localization/localization_manager.h"
#include "content/paths/content_path.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/settings/qiv_settings.h"

namespace engine {
namespace {

// The digits of a folder name read as one number; 1 without digits.
uint32_t FolderVersion(std::string_view folder) {
  // The digits are joined across separators, so "v1.20.3" reads as 1203. A number too large for 32
  // bits fails to parse and gives 1, as does a name without digits.
  std::string digits;
  for (char c : folder)
    if (c >= '0' && c <= '9') digits += c;
  uint32_t version = 0;
  if (digits.empty() ||
      std::from_chars(digits.data(), digits.data() + digits.size(), version).ec != std::errc())
    return 1;
  return version;
}

}  // namespace

ManagedBundle::~ManagedBundle() = default;

float ManagedBundle::progress() const {
  // The loader is dropped after a successful load, so from then on the bundle itself stands for
  // full progress.
  if (loader_) return loader_->Progress();
  return bundle_ ? 1.0f : 0.0f;
}

std::string ManagedBundle::name() const {
  // The loader's address comes first because SetTargetLang may have aimed it at a language other
  // than the current one.
  if (loader_) return BundleCache::NameOf(loader_->bundle_url());
  if (localized) return ContentPath::LanguageFolder(LocalizationManager::GetLanguage()) + path.postfix;
  return BundleCache::NameOf(path.postfix);
}

std::string ManagedBundle::GetURL(Languages::Language lang, bool) const {
  const std::string version =
      IsGlobalVersionFolder() ? QIVSettings::Settings().GlobalAssetsVersionFolder() : versionFolder;
  return ContentPath::Path(path, lang, PathInfo::GetPlatformFolderName(), version);
}

std::string ManagedBundle::ToString() const {
  return GetURL(localized ? LocalizationManager::GetLanguage() : Languages::Language::None, true);
}

// Creates the loader on demand, so even questions such as GetHash and IsCached bring one into
// being. An empty address means keep the present one, or use the default for a new loader.
// InitHash follows each change of address, since the hash belongs to the addressed bundle, and it
// needs loader_ to be set already.
LoadAssetBundle& ManagedBundle::PrepareLoader(const std::string& url) {
  if (!loader_) {
    loader_ = std::make_shared<LoadAssetBundle>(url.empty() ? ToString() : url);
    InitHash();
  } else if (!url.empty()) {
    loader_->SetURL(url);
    InitHash();
  } else if (loader_->IsDone() && !bundle_) {
    // A finished load that brought nothing starts afresh, keeping the handlers waiting for it.
    loader_->Reset();
  }
  if (loader_->allowed_attempts() != allowRestartAfterErrorAttemts)
    loader_->AllowRestartAfterError(allowRestartAfterErrorAttemts);
  return *loader_;
}

std::shared_ptr<ILoadable> ManagedBundle::GetLoader() {
  PrepareLoader("");
  return loader_;
}

void ManagedBundle::InitHash() {
  const BundlesSettingsData* settings = BundlesManager::settings();
  if (settings &&
      BundleManifestStateExtension::HasState(settings->manifest_state, ManifestLogic::CheckHashVersion)) {
    // The manifest may answer at once or after its download; until then the loader keeps the hash
    // it has, and no folder version is set in its place.
    MainManifest::GetManifest(this, &ManagedBundle::SetHashFromManifest, false);
    return;
  }
  if (IsGlobalVersionFolder()) {
    loader_->SetGlobalVersion();
  } else {
    loader_->SetVersion(FolderVersion(versionFolder));
  }
}

void ManagedBundle::SetHashFromManifest(ManifestPtr manifest) {
  // AbortLoad or a finished load may have dropped the loader while the manifest was on its way.
  // Without a manifest the hash stays unchanged.
  if (!manifest || !loader_) return;
  loader_->SetHash(manifest->GetAssetBundleHash(name()));
}

bool ManagedBundle::PrepareLoadAction() {
  // The names are compared because the loader may be aimed at another language than the bundle in
  // memory, which then has to be loaded. On a match, handlers waiting on the loader are answered
  // with the present bundle, and false tells the caller to start nothing.
  if (bundle_ && bundle_->Name() == name()) {
    if (loader_) loader_->CallLoadDoneEvent(bundle_);
    BundlesManager::LogMessage(fmt::format("Already loaded bundle: {}", name()), false);
    return false;
  }
  LoadAssetBundle& loader = PrepareLoader("");
  // Removing before adding leaves a single registration however often a load is requested on the
  // same loader.
  loader.OnLoadDone.Remove(this, &ManagedBundle::OnBundleLoaded);
  loader.OnLoadDone.Add(this, &ManagedBundle::OnBundleLoaded);
  return true;
}

void ManagedBundle::OnBundleLoaded(BundlePtr loaded) {
  // A failed load leaves the previous bundle in place and keeps the loader, which PrepareLoader
  // can reset for another try.
  if (!loaded) {
    BundlesManager::LogMessage("OnBundleLoaded is Null", false);
    return;
  }
  // The old bundle goes, with the objects loaded from it, before the new one is stored. bundle_ is
  // set before the handlers run, so they can already load assets through this object.
  Unload(true);
  bundle_ = loaded;
  eachLoad_.Invoke(loaded);
  loader_.reset();
  BundlesManager::LogMessage(fmt::format("Loaded in memory {}", loaded->ToString()), false);
}

ManagedBundle& ManagedBundle::LoadForNextScene() {
  if (!bundle_ && PrepareLoader("").IsDone()) Dispose();
  BundlesManager::LogMessage(fmt::format("State: {}", PrepareLoader("").IsDone() ? "True" : "False"), false);
  if (PrepareLoadAction()) {
    BundlesManager::LogMessage(fmt::format("Init load for next scene bundle: {}", name()), false);
    loader_->LoadForNextScene();
  }
  return *this;
}

ManagedBundle& ManagedBundle::LoadAsync() {
  if (PrepareLoadAction()) {
    BundlesManager::LogMessage(fmt::format("Init Async load bundle: {}", name()), false);
    loader_->LoadAsync();
  }
  return *this;
}

ManagedBundle& ManagedBundle::LoadOnZeroScene() {
  if (PrepareLoadAction()) {
    BundlesManager::LogMessage(fmt::format("Init Zero scene load bundle: {}", name()), false);
    loader_->LoadOnZeroScene();
  }
  return *this;
}

ManagedBundle& ManagedBundle::WaitNetworkReachable(bool wait) {
  PrepareLoader("").SetWaitNetworkReachable(wait);
  return *this;
}

ManagedBundle& ManagedBundle::AllowUpdateApp(bool allow) {
  PrepareLoader("").AllowUpdateApp(allow);
  return *this;
}

ManagedBundle& ManagedBundle::AllowRestartAfterError(bool allow) {
  PrepareLoader("").AllowRestartAfterError(allow);
  return *this;
}

ManagedBundle& ManagedBundle::AllowRestartAfterError(int attempts) {
  PrepareLoader("").AllowRestartAfterError(attempts);
  return *this;
}

ManagedBundle& ManagedBundle::SetHash(const Hash128& hash) {
  PrepareLoader("").SetHash(hash);
  return *this;
}

ManagedBundle& ManagedBundle::SetTargetLang(Languages::Language lang) {
  // Only the loader changes its address; the bundle in memory stays usable until OnBundleLoaded
  // replaces it.
  PrepareLoader(GetURL(lang, true));
  return *this;
}

Hash128 ManagedBundle::GetHash() { return PrepareLoader("").bundle_hash(); }

bool ManagedBundle::IsCached() {
  const bool cached = PrepareLoader("").IsCached();
  BundlesManager::LogMessage(fmt::format("Cached {}", cached ? "True" : "False"), false);
  return cached;
}

bool ManagedBundle::IsCached(Languages::Language target, const Hash128& hash) const {
  // Works from the address alone, so asking about another language neither creates nor redirects
  // the loader.
  const bool cached = BundleCache::IsCached(BundleCache::NameOf(GetURL(target, true)), hash);
  BundlesManager::LogMessage(fmt::format("Cached {}", cached ? "True" : "False"), false);
  return cached;
}

bool ManagedBundle::DependsOn(const std::string& scene) const {
  return std::ranges::find(dependentScenesArray, scene) != dependentScenesArray.end();
}

void ManagedBundle::InitDependentLogic() {
  // A bundle needed in all scenes loads now and is not offered to the scene loader, so scene
  // changes do not unload it.
  if (dependentAllScenes) {
    LoadForNextScene();
    return;
  }
  if (dependentScenesArray.empty()) return;
  // Later scene changes reach TryShow through this offer. shared_from_this requires that a
  // shared_ptr already owns this object.
  SceneLoaderBase::AddOffer(shared_from_this());
  // During a change the target scene counts, not the one being left; checking it here covers a
  // scene whose change began before the offer was added.
  const std::string scene = SceneLoaderBase::IsLoadingLevel() ? SceneLoaderBase::GetTargetSceneName()
                                                              : SceneLoaderBase::GetCurrentSceneName();
  if (DependsOn(scene)) LoadForNextScene();
}

bool ManagedBundle::IsNeedPrepareLoad() {
  if (dependentAllScenes || !awakePrepare || bundle_) return false;
  if (!unloadOnOtherScenes) return true;
  if (dependentScenesArray.empty()) return true;
  // Reached for a bundle that is tied to certain scenes and unloaded elsewhere. Preparing it early
  // pays only when it is not in the cache yet.
  return !IsCached();
}

void ManagedBundle::Unload(bool unloadAllLoadedObjects) {
  if (!bundle_) return;
  BundlesManager::LogMessage(fmt::format("Unload from memory {}", bundle_->ToString()), false);
  if (dependentAllScenes)
    BundlesManager::LogMessage(fmt::format("{} is dependent all scenes but you call unload Bundle. You must "
                                           "Load again for use Assets in Bundle",
                                           bundle_->ToString()),
                               true);
  // The warning above does not stop the unload; it only tells that the bundle must be loaded again
  // before use.
  bundle_->Unload(unloadAllLoadedObjects);
  bundle_.reset();
}

void ManagedBundle::AbortLoad() {
  // Dispose also drops the waiting handlers, so they get no answer. The next PrepareLoader starts
  // with a new loader, without the settings made on this one.
  if (loader_) loader_->Dispose();
  loader_.reset();
}

void ManagedBundle::Dispose() {
  AbortLoad();
  Unload(false);
}

bool ManagedBundle::TryLoadAsset(std::string_view asset_name, std::string& result) const {
  // Cleared first, so after a false return the caller finds an empty result and not an old value.
  result.clear();
  if (!bundle_) return false;
  std::optional<std::string> asset = bundle_->LoadAsset(asset_name);
  if (!asset) return false;
  result = std::move(*asset);
  return true;
}

OfferReply ManagedBundle::TryShow(const std::string& current_scene, const std::string& target_scene) {
  BundlesManager::LogMessage(fmt::format("Check '{}'bundle dependencies for scene {}", name(), target_scene),
                             false);
  // Each path answers Skipped: the offer shows nothing and uses the scene change only as a signal.
  // Moving from a listed scene to an unlisted one unloads the bundle if unloadOnOtherScenes is
  // set, and moving to a listed one loads it if it is absent.
  if (current_scene == target_scene) return OfferReply::Skipped;
  if (bundle_) {
    if (unloadOnOtherScenes && !DependsOn(target_scene)) Unload(false);
  } else if (DependsOn(target_scene)) {
    LoadForNextScene();
  }
  return OfferReply::Skipped;
}

std::set<std::string> ManagedBundle::ScenesList() const {
  return {dependentScenesArray.begin(), dependentScenesArray.end()};
}

}  // namespace engine
