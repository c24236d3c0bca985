/*
 * Loads a bundle through the base class and parses the manifest out of it: the constructor
 * subscribes a handler to the base event, and that handler passes on the manifest, or null when
 * the load failed or the bundle does not read.
 */
#include "content/bundles/load_manifest_bundle.h"

#include <fmt/format.h>

#include "content/bundles/bundles_manager.h"
#include "content/paths/content_path.h"
#include "framework/services/next_frame_call.h"
#include "framework/settings/qiv_settings.h"

namespace engine {

LoadManifestBundle::LoadManifestBundle() : LoadManifestBundle(GetMainManifestURL()) {}

LoadManifestBundle::LoadManifestBundle(std::string manifest_url) : LoadAssetBundle(std::move(manifest_url)) {
  AllowRestartAfterError(0);
  AllowUpdateApp(false);
  OnLoadDone.Add(this, &LoadManifestBundle::OnBundleLoadDone);
}

void LoadManifestBundle::OnBundleLoadDone(BundlePtr bundle) {
  ManifestPtr manifest;
  if (bundle) {
    std::string why;
    manifest = BundleManifest::FromBundle(*bundle, &why);
    if (!manifest)
      BundlesManager::LogMessage(fmt::format("The manifest of {} does not read: {}", bundle_url(), why),
                                 true);
    // The capture holds the bundle until the next frame, so it is still loaded while the handlers
    // below run, and the call needs nothing from this loader.
    NextFrameCall::Add([bundle] { bundle->Unload(false); });
  }
  OnManifestLoadDone.InvokeAndClear(manifest);
}

std::string LoadManifestBundle::GetMainManifestURL() {
  std::string prefix = PathInfo::main_project_folder;
  if (const BundlesSettingsData* settings = BundlesManager::settings();
      settings && !settings->bundles.empty() && settings->bundles.front())
    prefix = settings->bundles.front()->path.prefix;
  return ContentPath::Path(PathInfo(prefix, PathInfo::GetPlatformFolderName()), Languages::Language::None);
}

}  // namespace engine
