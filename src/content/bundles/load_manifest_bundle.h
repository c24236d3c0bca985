#pragma once
#include <string>

#include "content/bundles/bundle_manifest.h"
#include "content/bundles/load_asset_bundle.h"
#include "engine/core/tracked.h"

namespace engine {

// The loader of the manifest bundle: it makes one attempt (plus a switch of server), never asks
// for an update, and hands its handlers the manifest; the bundle itself is unloaded on the next
// frame, while the manifest lives on.
class LoadManifestBundle : public LoadAssetBundle, public Tracked {
 public:
  LoadManifestBundle();
  explicit LoadManifestBundle(std::string manifest_url);

  template <class O>
  LoadManifestBundle& OnComplete(O* owner, void (O::*method)(ManifestPtr)) {
    OnManifestLoadDone.Add(owner, method);
    return *this;
  }
  LoadManifestBundle& OnComplete(void (*function)(ManifestPtr)) {
    OnManifestLoadDone.Add(function);
    return *this;
  }
  // Called once, with the manifest or none, then cleared.
  SafeEvent<ManifestPtr> OnManifestLoadDone;

  // The storage root, the platform folder, the version folder, and the platform folder's name.
  static std::string GetMainManifestURL();

 private:
  void OnBundleLoadDone(BundlePtr bundle);
};

}  // namespace engine
