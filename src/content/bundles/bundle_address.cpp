/*
 * Builds bundle addresses by joining text; nothing is checked for existence. Path asks Root
 * whether the bundle lives in a storage place or among the shipped files, and the answer decides
 * the first part of the address and whether the version folder appears in it.
 */
#include "content/bundles/bundle_address.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "framework/settings/qiv_settings.h"
#include "framework/utility/target_platform.h"

namespace engine::BundleAddress {
namespace {

// A prefix with this exact value stands for the global storage path from the settings; other
// prefixes are used as the root themselves.
constexpr const char* kMainProjectFolder = "main";

// None for a language that ships with the game.
std::optional<std::string> Root(const PathInfo& path, Languages::Language lang) {
  const QIVSettingsData& s = QIVSettings::Settings();
  if (lang != Languages::Language::None &&
      std::ranges::find(s.localized_local_storage, static_cast<int>(lang)) != s.localized_local_storage.end())
    return std::nullopt;
  return path.prefix == kMainProjectFolder ? s.global_bundle_storage_path : path.prefix;
}

}  // namespace

// A platform outside these cases would give plain "Bundles".
std::string PlatformFolderName() {
  std::string name;
  switch (Utils::GetTargetPlatform()) {
    case TargetPlatform::Android:
      name = "Android";
      break;
    case TargetPlatform::IOS:
      name = "iOS";
      break;
    case TargetPlatform::Windows:
      name = "StandaloneWindows";
      break;
    case TargetPlatform::MacOS:
      name = "StandaloneOSX";
      break;
    case TargetPlatform::Linux:
      name = "StandaloneLinux";
      break;
  }
  return name + "Bundles";
}

std::string LowerName(Languages::Language lang) {
  std::string name(EnumName(lang));
  // The cast to unsigned char is needed because tolower is undefined for negative values other
  // than EOF.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

std::string Path(const PathInfo& path, Languages::Language lang, const std::string& version_folder) {
  const std::optional<std::string> root = Root(path, lang);
  const std::string platform_folder = PlatformFolderName();
  std::string address;
  // An empty root is treated like none: the address points to the shipped files and the version
  // folder is left out.
  if (root && !root->empty()) {
    // No slash is added after the root, so it must bring its own. Root "store/", version "v3" and
    // a language named Russian give "store/StandaloneLinuxBundles/v3/russian" plus the postfix on
    // Linux.
    address = *root + platform_folder + "/";
    if (!version_folder.empty()) address += version_folder + "/";
  } else {
    address = std::string(kStreamingAssetsFolder) + "/" + platform_folder + "/";
  }
  if (lang != Languages::Language::None) address += LowerName(lang);
  return address + path.postfix;
}

}  // namespace engine::BundleAddress
