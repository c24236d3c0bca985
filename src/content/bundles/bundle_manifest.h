#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/bundles/asset_bundle.h"
#include "content/bundles/hash128.h"

namespace engine {

// The list of every bundle of a build with its version hash, carried as the asset
// "AssetBundleManifest" of the manifest bundle: JSON {"bundles": [{"name": ..., "hash": ...}]}.
class BundleManifest {
 public:
  static constexpr const char* kAssetName = "AssetBundleManifest";

  // None, with the reason in `error`, when the text is no manifest: malformed JSON, a bundle
  // name that is not a plain file name, or a hash that is not 32 hex digits.
  static std::shared_ptr<BundleManifest> Parse(std::string_view json, std::string* error = nullptr);
  static std::shared_ptr<BundleManifest> FromBundle(const AssetBundle& bundle, std::string* error = nullptr);

  // Bundle names in the manifest's order.
  std::vector<std::string> GetAllAssetBundles() const;
  // All zero for a bundle the manifest does not list.
  Hash128 GetAssetBundleHash(std::string_view bundle_name) const;

 private:
  std::vector<std::pair<std::string, Hash128>> bundles_;
};

using ManifestPtr = std::shared_ptr<BundleManifest>;

}  // namespace engine
