#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "content/bundles/bundles_settings_data.h"
#include "content/localization/languages.h"

namespace engine {

class Scene;

// The static registry of the content bundles: it holds the bundle settings (none while the
// project settings keep bundles off), starts by itself after the first scene, asks for the
// manifest, lets each bundle decide whether the coming scenes need it, and once the first scene
// is gone loads the bundles marked for early preparation one after another.
class BundlesManager {
 public:
  static constexpr int localizedBundle = 0;
  static constexpr int nonLocalizedBundle = 1;

  // None while bundles are off.
  static BundlesSettingsData* settings();
  static BundlesSettingsData Init();
  static int prepareNowIndex();

  static void StaticAwake();
  // None, with an error line, for an index outside the settings or without settings.
  static std::shared_ptr<ManagedBundle> GetBundle(int index);
  static std::shared_ptr<ManagedBundle> GetBundle(std::string_view postfix);
  static int CountBundles();

  static void LoadForNextScene(int bundleIndex, void (*completed)(BundlePtr));
  static void LoadAsync(int bundleIndex, void (*completed)(BundlePtr));
  static void UpdateAndReloadAllBundles();
  static void ReloadAllBundlesAndScene();
  static void ReloadAllBundlesAndScene(ManifestPtr manifest);

  static void PrepareLoaders(ManifestPtr manifest);
  static void ZeroSceneUnload(int build_index);
  static void ZeroSceneUnloadScene(Scene* scene);
  static void PrepareNext(BundlePtr bundle);

  static std::string logTag() { return "AssetBundle Storage ► "; }
  // Errors always; other lines only in the settings' debug mode.
  static void LogMessage(std::string_view msg, bool error);
};

}  // namespace engine
