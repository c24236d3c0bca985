#pragma once
#include "framework/settings/qiv_settings_data.h"

namespace engine {

// The project settings record, loaded once from the resource "ProjectSettings" on first use;
// without it (or when it does not read), a record with the defaults. Every reader sees the same
// record.
class QIVSettings {
 public:
  static constexpr const char* kResourcePath = "ProjectSettings.yaml";

  static QIVSettingsData& Settings();
  // Loads the record when it is not loaded yet.
  static void Init();
  static bool AllowedAssetBundles() { return Settings().asset_bundle_storage_enabled; }
};

}  // namespace engine
