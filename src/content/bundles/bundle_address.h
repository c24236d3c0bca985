#pragma once
#include <string>

#include "content/localization/languages.h"
#include "framework/settings/settings_types.h"

namespace engine {

// The address of a content bundle from its path record: the storage root (or, without one, the
// shipped files' folder), the platform folder, the version folder, the language's name in lower
// case and the postfix.
namespace BundleAddress {

constexpr const char* kStreamingAssetsFolder = "StreamingAssets";

// "StandaloneLinuxBundles", "AndroidBundles", ... for the running device.
std::string PlatformFolderName();
std::string Path(const PathInfo& path, Languages::Language lang, const std::string& version_folder);
std::string LowerName(Languages::Language lang);

}  // namespace BundleAddress
}  // namespace engine
