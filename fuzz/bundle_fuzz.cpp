// A downloaded or cached bundle's bytes. Opening must refuse what is no whole, safe bundle, and a
// bundle that opens must answer for every entry it lists.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "content/bundles/asset_bundle.h"
#include "content/bundles/bundle_manifest.h"
#include "fuzz/quiet_log.h"
#include "platform/files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog::Install();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string error;
  const engine::BundlePtr bundle = engine::AssetBundle::Open("fuzz", bytes, &error);
  if (!bundle) {
    if (error.empty()) std::abort();
    return 0;
  }
  for (const std::string& name : bundle->AllAssetNames()) {
    if (!platform::IsSafeRelativePath(name)) std::abort();
    if (!bundle->LoadAsset(name)) std::abort();
    (void)bundle->LoadAsset(engine::AssetBundle::AssetStem(name));
  }
  (void)engine::BundleManifest::FromBundle(*bundle, &error);
  bundle->Unload(true);
  if (!bundle->AllAssetNames().empty()) std::abort();
  return 0;
}
