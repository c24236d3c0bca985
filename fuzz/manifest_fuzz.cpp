// The manifest of a build's bundles, as the manifest bundle carries it. It must be refused with a
// reason, or give only names that are plain file names, each with its hash.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "content/bundles/bundle_cache.h"
#include "content/bundles/bundle_manifest.h"
#include "fuzz/quiet_log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog::Install();
  const std::string_view json(reinterpret_cast<const char*>(data), size);
  std::string error;
  const engine::ManifestPtr manifest = engine::BundleManifest::Parse(json, &error);
  if (!manifest) {
    if (error.empty()) std::abort();
    return 0;
  }
  for (const std::string& name : manifest->GetAllAssetBundles()) {
    if (!engine::BundleCache::IsValidName(name)) std::abort();
    (void)manifest->GetAssetBundleHash(name).ToHex();
  }
  return 0;
}
