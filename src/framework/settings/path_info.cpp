/*
 * Builds a platform's bundle folder name from a base name and the shared ending, so Linux gives
 * "StandaloneLinuxBundles".
 */
#include "framework/settings/path_info.h"

namespace engine {

std::string PathInfo::GetPlatformFolderName(TargetPlatform platform) {
  std::string name;
  switch (platform) {
    case TargetPlatform::MacOS:
      name = osx_standalone_unified;
      break;
    case TargetPlatform::Windows:
      name = windows_standalone_unified;
      break;
    case TargetPlatform::IOS:
      name = ios_unified;
      break;
    case TargetPlatform::Android:
      name = android_unified;
      break;
    case TargetPlatform::Linux:
      name = "StandaloneLinux";
      break;
  }
  // A value outside the cases above leaves the name empty, and the result is then just "Bundles".
  return name + postfix_bundles;
}

std::string PathInfo::GetPlatformFolderName() { return GetPlatformFolderName(Utils::GetTargetPlatform()); }

}  // namespace engine
