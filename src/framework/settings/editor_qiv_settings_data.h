#pragma once
#include <string>

#include "framework/utility/target_platform.h"

namespace engine {

// The options of the editor tools that sit beside the project settings. The running game never
// reads them; the signing key store's path and pass phrases are empty unless a build fills them.
struct EditorQIVSettingsData {
  bool always_local_url_in_editor = true;
  bool project_visualisation = true;
  bool check_version_prototype = true;
  bool allow_asset_bundles_in_editor = true;
  std::string path_buffer_bundles = "Assets/BundlesStorage/CompiledBundles";
  std::string path_reses_assetbundles = "Assets/BundlesStorage/BundleResources";
  std::string name_multilanguage_sounds_folder = "MultiLanguage";
  std::string name_nonlanguage_sounds_folder = "NonLanguage";
  std::string cis_application_name;
  std::string path_game_folder = "Assets/Game";
  TargetPlatform target_editor_platform{};
  std::string keystore_path;
  std::string keystore_pass;
  std::string keyalias_pass;
};

}  // namespace engine
