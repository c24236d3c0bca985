#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "content/bundles/bundle_manifest.h"
#include "content/bundles/load_manifest_bundle.h"
#include "content/localization/languages.h"

namespace engine {

// The bundle manifest of the build: when it is downloaded again (its cache version, raised at
// each refresh), one download shared by all who ask, and the result kept for the run.
class MainManifest {
 public:
  static constexpr const char* timeCheckManifestPref = "MainManifestLastTime";
  static constexpr const char* lastManifestCachePref = "MainManifestCacheVersion";
  static constexpr int kCacheVersions = 15;

  enum class State : uint8_t { Empty = 0, Unloaded = 1, Loaded = 2, NotFound = 3 };

  // The running download as a waiting resource, or none when the answer came at once.
  template <class O>
  static std::shared_ptr<LoadManifestBundle> GetManifest(O* owner, void (O::*method)(ManifestPtr),
                                                         bool force_up_version) {
    return GetManifest([owner, method](SafeEvent<ManifestPtr>& e) { e.Add(owner, method); },
                       [owner, method](ManifestPtr m) { (owner->*method)(std::move(m)); }, force_up_version);
  }
  static std::shared_ptr<LoadManifestBundle> GetManifest(void (*result_call)(ManifestPtr),
                                                         bool force_up_version);

  static State GetState();
  static ManifestPtr instance();
  static void Unload();
  static bool IsEnabledManifestLogic();
  static void BufferManifest(ManifestPtr manifest);
  static void UpdateAvailableLanguagesList(ManifestPtr manifest);
  // The shipped languages, then each language with a bundle in the manifest; the other names go
  // to `not_localized_result`. None without a manifest.
  static std::optional<std::vector<Languages::Language>> GetAvailableInManifes(
      const ManifestPtr& manifest, std::vector<std::string>* not_localized_result);

 private:
  static std::shared_ptr<LoadManifestBundle> GetManifest(
      const std::function<void(SafeEvent<ManifestPtr>&)>& subscribe,
      const std::function<void(ManifestPtr)>& call_now, bool force_up_version);
};

}  // namespace engine
