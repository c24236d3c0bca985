#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/bundles/asset_bundle.h"
#include "content/bundles/bundle_manifest.h"
#include "content/bundles/load_asset_bundle.h"
#include "content/localization/languages.h"
#include "engine/core/tracked.h"
#include "framework/core/safe_event.h"
#include "framework/scenes/scene_offer.h"
#include "framework/settings/path_info.h"

namespace engine {

// One content bundle of the bundle settings: where it lives, which version folder it uses, for
// which scenes it is needed and whether it exists per language, with the bundle in memory and
// its loader. As a scene offer it loads the bundle before a scene that needs it and unloads it
// before others; it never takes over the change.
class ManagedBundle : public ISceneOffer, public Tracked, public std::enable_shared_from_this<ManagedBundle> {
 public:
  static constexpr const char* globalVersionFolder = "gvf";
  static constexpr int kInfiniteAttempts = std::numeric_limits<int32_t>::max();
  static constexpr int32_t kPriority = 500;

  // Settings of the record.
  PathInfo path;
  std::string versionFolder = globalVersionFolder;
  int allowRestartAfterErrorAttemts = LoadAssetBundle::kDefaultAttempts;
  std::vector<std::string> dependentScenesArray;
  bool dependentAllScenes = false;
  bool localized = false;
  bool awakePrepare = false;
  bool unloadOnOtherScenes = false;

  ManagedBundle() = default;
  explicit ManagedBundle(PathInfo bundle_path) : path(std::move(bundle_path)) {}
  ~ManagedBundle() override;

  bool isLoaded() const { return bundle_ != nullptr; }
  const BundlePtr& loadedBundle() const { return bundle_; }
  float progress() const;
  bool isAllowedRestartAfterError() const { return allowRestartAfterErrorAttemts != 0; }
  bool isInfinityAttemptsRestartAfterError() const {
    return allowRestartAfterErrorAttemts == kInfiniteAttempts;
  }
  std::string name() const;
  const std::shared_ptr<LoadAssetBundle>& loader() const { return loader_; }

  ManagedBundle& LoadForNextScene();
  ManagedBundle& LoadAsync();
  ManagedBundle& LoadOnZeroScene();
  // True when a load must run; with the bundle already in memory the pending handlers get it.
  bool PrepareLoadAction();
  // Makes or re-targets the loader (url empty: keep its address) and gives it the attempts.
  LoadAssetBundle& PrepareLoader(const std::string& url);
  std::shared_ptr<ILoadable> GetLoader();

  template <class O>
  ManagedBundle& OnNextLoad(O* owner, void (O::*method)(BundlePtr)) {
    PrepareLoader("").OnLoadDone.Add(owner, method);
    return *this;
  }
  ManagedBundle& OnNextLoad(void (*function)(BundlePtr)) {
    PrepareLoader("").OnLoadDone.Add(function);
    return *this;
  }
  template <class O>
  ManagedBundle& OnComplete(O* owner, void (O::*method)(BundlePtr)) {
    return OnNextLoad(owner, method);
  }
  template <class O>
  void UnsubscribeNextLoad(O* owner, void (O::*method)(BundlePtr)) {
    if (loader_) loader_->OnLoadDone.Remove(owner, method);
  }
  void UnsubscribeNextLoad(void (*function)(BundlePtr)) {
    if (loader_) loader_->OnLoadDone.Remove(function);
  }
  template <class O>
  void OnEachLoad(O* owner, void (O::*method)(BundlePtr)) {
    eachLoad_.Add(owner, method);
  }
  void OnEachLoad(void (*function)(BundlePtr)) { eachLoad_.Add(function); }

  ManagedBundle& WaitNetworkReachable(bool wait);
  ManagedBundle& AllowUpdateApp(bool allow);
  ManagedBundle& AllowRestartAfterError(bool allow);
  ManagedBundle& AllowRestartAfterError(int attempts);
  ManagedBundle& SetHash(const Hash128& hash);
  ManagedBundle& SetTargetLang(Languages::Language lang);
  Hash128 GetHash();
  // The manifest's hash of this bundle; nothing without a manifest.
  void SetHashFromManifest(ManifestPtr manifest);

  std::string GetURL(Languages::Language lang, bool allow_editor_redirect) const;
  bool IsGlobalVersionFolder() const { return versionFolder == globalVersionFolder; }
  bool IsCached();
  bool IsCached(Languages::Language target, const Hash128& hash) const;

  void InitDependentLogic();
  bool IsNeedPrepareLoad();
  void InitHash();

  void Unload(bool unloadAllLoadedObjects);
  void AbortLoad();
  void Dispose();
  bool TryLoadAsset(std::string_view asset_name, std::string& result) const;

  bool operator==(const ManagedBundle& other) const { return path == other.path; }
  std::string ToString() const;

  // The scene offer.
  bool IsEmpty() const override { return dependentAllScenes || dependentScenesArray.empty(); }
  bool IsValid() const override { return true; }
  int32_t Priority() const override { return kPriority; }
  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
  std::set<std::string> ScenesList() const override;
  std::optional<std::string> OfferScene() const override { return name(); }

 private:
  void OnBundleLoaded(BundlePtr loaded);
  bool DependsOn(const std::string& scene) const;

  BundlePtr bundle_;
  std::shared_ptr<LoadAssetBundle> loader_;
  SafeEvent<BundlePtr> eachLoad_;
};

}  // namespace engine
