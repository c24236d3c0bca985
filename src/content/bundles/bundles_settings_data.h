#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/bundles/managed_bundle.h"

namespace engine {

// What the bundle manifest is used for (flags).
enum class ManifestLogic : int32_t {
  Disabled = 1,          // no manifest is asked for; every request is answered at once with none
  CheckLanguages = 2,    // the languages with a bundle in it become the available languages
  CheckHashVersion = 4,  // every bundle's version is the manifest's hash of it
  CheckAll = 6,
};

namespace BundleManifestStateExtension {
// True when every bit of `valid` is set in `current`.
constexpr bool HasState(ManifestLogic current, ManifestLogic valid) {
  return (static_cast<int32_t>(current) & static_cast<int32_t>(valid)) == static_cast<int32_t>(valid);
}
}  // namespace BundleManifestStateExtension

// The content-bundle settings, shipped as the resource "AssetBundlesSettings". Index 0 of
// `bundles` is the language bundle, index 1 the non-language bundle.
struct BundlesSettingsData {
  ManifestLogic manifest_state = ManifestLogic::Disabled;
  int update_manifest_delay = 7;  // days between manifest refreshes; 0 or less: every run
  bool debug_mode = false;
  bool wait_network_for_sounds = false;
  std::string global_bundle_storage_alernativePath;  // root of the alternative server; empty: none
  std::vector<std::shared_ptr<ManagedBundle>> bundles = DefaultBundles();

  static std::vector<std::shared_ptr<ManagedBundle>> DefaultBundles();
};

}  // namespace engine
