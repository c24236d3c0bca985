/*
 * Keeps the bundle settings and the early-preparation position in one process-wide record and
 * drives the managed bundles from it. StaticAwake asks for the manifest, whose answer runs
 * PrepareLoaders; that sets up each bundle and starts watching for the scene with build index 0 to
 * unload. This unload ends the watch and calls PrepareNext, which hands itself to each load as the
 * callback and so works through the list one bundle at a time. Callers elsewhere reach a bundle by
 * index or postfix, and a reload ends by switching to the current scene again.
 */
#include "content/bundles/bundles_manager.h"

#include <fmt/format.h>

#include "content/bundles/bundles_settings.h"
#include "content/bundles/main_manifest.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loading.h"
#include "engine/scene/world.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/settings/awake_static.h"
#include "framework/settings/qiv_settings.h"

namespace engine {
namespace {

struct Registry {
  std::optional<std::optional<BundlesSettingsData>> settings;  // outer: loaded yet; inner: bundles on
  int prepare_now_index = 0;
  bool watching_zero_scene = false;
};

Registry& Slot() {
  static Registry registry;
  static const bool registered =
      (AddProcessReset([] {
         // The handler must be removed before the record is overwritten, because the flag is the
         // only trace that it was added.
         if (Slot().watching_zero_scene)
           World::Get().scene_unloaded.Remove(&BundlesManager::ZeroSceneUnloadScene);
         Slot() = Registry{};
       }),
       true);
  (void)registered;
  return registry;
}

}  // namespace

// While bundles are off, the outer optional is filled and the inner one stays empty, so that
// answer is kept too and the project setting is not asked again until a process reset.
BundlesSettingsData* BundlesManager::settings() {
  Registry& r = Slot();
  if (!r.settings) {
    r.settings.emplace();
    if (QIVSettings::AllowedAssetBundles()) r.settings->emplace(Init());
  }
  return *r.settings ? &**r.settings : nullptr;
}

BundlesSettingsData BundlesManager::Init() { return BundlesSettings::Load(); }

int BundlesManager::prepareNowIndex() { return Slot().prepare_now_index; }

void BundlesManager::LogMessage(std::string_view msg, bool error) {
  if (error) {
    Log::Error(logTag() + std::string(msg));
    return;
  }
  // Reads the record directly instead of through settings(), so a log line never triggers the
  // loading of the settings; until they are loaded, plain lines are dropped.
  const Registry& r = Slot();
  if (r.settings && *r.settings && (*r.settings)->debug_mode) Log::Info(logTag() + std::string(msg));
}

void BundlesManager::StaticAwake() {
  AwakeStatic::Done();
  if (QIVSettings::AllowedAssetBundles()) MainManifest::GetManifest(&BundlesManager::PrepareLoaders, false);
}

std::shared_ptr<ManagedBundle> BundlesManager::GetBundle(int index) {
  BundlesSettingsData* s = settings();
  if (!s) {
    LogMessage(fmt::format("No bundle settings: bundle {} is not there", index), true);
    return nullptr;
  }
  if (index < 0 || index >= static_cast<int>(s->bundles.size()) || !s->bundles[index]) {
    LogMessage(fmt::format("No bundle with index {}", index), true);
    return nullptr;
  }
  return s->bundles[index];
}

// The first bundle with an equal postfix wins; unlike the lookup by index, a miss is not logged.
std::shared_ptr<ManagedBundle> BundlesManager::GetBundle(std::string_view postfix) {
  if (BundlesSettingsData* s = settings())
    for (const auto& b : s->bundles)
      if (b && b->path.postfix == postfix) return b;
  return nullptr;
}

int BundlesManager::CountBundles() {
  const BundlesSettingsData* s = settings();
  return s ? static_cast<int>(s->bundles.size()) : 0;
}

void BundlesManager::LoadForNextScene(int bundleIndex, void (*completed)(BundlePtr)) {
  if (auto bundle = GetBundle(bundleIndex)) {
    // Registered before the load starts, so that a load that ends at once still reaches the
    // callback.
    if (completed) bundle->OnNextLoad(completed);
    bundle->LoadForNextScene();
  }
}

void BundlesManager::LoadAsync(int bundleIndex, void (*completed)(BundlePtr)) {
  if (auto bundle = GetBundle(bundleIndex)) {
    if (completed) bundle->OnNextLoad(completed);
    bundle->LoadAsync();
  }
}

void BundlesManager::UpdateAndReloadAllBundles() {
  MainManifest::GetManifest(&MainManifest::UpdateAvailableLanguagesList, true);
  // The typed pointer picks the overload that takes a manifest; it does nothing when the manifest
  // is empty.
  void (*reload)(ManifestPtr) = &BundlesManager::ReloadAllBundlesAndScene;
  MainManifest::GetManifest(reload, false);
}

void BundlesManager::ReloadAllBundlesAndScene(ManifestPtr manifest) {
  if (manifest) ReloadAllBundlesAndScene();
}

void BundlesManager::ReloadAllBundlesAndScene() {
  if (BundlesSettingsData* s = settings()) {
    for (const auto& b : s->bundles) {
      if (!b || !b->isLoaded()) continue;
      const bool all_scenes = b->dependentAllScenes;
      // The flag is off only during Unload and has its configured value back before the load is
      // requested.
      b->dependentAllScenes = false;
      b->Unload(false);
      b->dependentAllScenes = all_scenes;
      b->LoadForNextScene();
    }
  }
  SceneLoaderBase::SwitchToScene(SceneLoaderBase::GetCurrentSceneName());
}

void BundlesManager::PrepareLoaders(ManifestPtr) {
  if (BundlesSettingsData* s = settings())
    for (const auto& b : s->bundles)
      if (b) b->InitDependentLogic();
  Registry& r = Slot();
  if (!r.watching_zero_scene) {
    r.watching_zero_scene = true;
    World::Get().scene_unloaded.Add(&BundlesManager::ZeroSceneUnloadScene);
  }
}

void BundlesManager::ZeroSceneUnloadScene(Scene* scene) {
  if (scene) ZeroSceneUnload(SceneLoading::Get().BuildIndex(scene->Name()));
}

void BundlesManager::ZeroSceneUnload(int build_index) {
  if (build_index != 0) return;
  Registry& r = Slot();
  if (r.watching_zero_scene) {
    r.watching_zero_scene = false;
    World::Get().scene_unloaded.Remove(&BundlesManager::ZeroSceneUnloadScene);
  }
  PrepareNext(nullptr);
}

// With bundles A, B and C, of which only B and C need preparing, the first call skips A, starts B
// and leaves the index at 2; B's callback then starts C. The index moves on before the load
// starts, so no entry is taken twice. The argument is ignored, so an empty result moves the queue
// on as well.
void BundlesManager::PrepareNext(BundlePtr) {
  BundlesSettingsData* s = settings();
  if (!s) return;
  Registry& r = Slot();
  while (r.prepare_now_index < static_cast<int>(s->bundles.size())) {
    std::shared_ptr<ManagedBundle> bundle = s->bundles[r.prepare_now_index++];
    if (!bundle || !bundle->IsNeedPrepareLoad()) continue;
    bundle->OnNextLoad(&BundlesManager::PrepareNext);
    bundle->LoadAsync();
    return;
  }
}

}  // namespace engine
