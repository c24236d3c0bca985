#pragma once
#include <optional>
#include <string_view>

#include "content/bundles/bundles_settings_data.h"

namespace engine {

// Reads the bundle settings record from its YAML text; a field left out keeps its default, and
// one that does not read keeps it too and is named in the error log.
class BundlesSettings {
 public:
  static constexpr const char* kResourcePath = "AssetBundlesSettings.yaml";

  static BundlesSettingsData Parse(std::string_view yaml);
  // From the built-in resource; the defaults when it is missing or does not read.
  static BundlesSettingsData Load();
};

}  // namespace engine
