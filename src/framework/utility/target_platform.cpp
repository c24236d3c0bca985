/*
 * Maps the device's platform name to a TargetPlatform by exact, case-sensitive comparison, so a
 * name not listed here counts as Linux.
 */
#include "framework/utility/target_platform.h"

#include <string>

#include "engine/application.h"
#include "platform/platform.h"

namespace engine::Utils {

TargetPlatform GetTargetPlatform() {
  // Tested before GetPlatform is called, so the question can be asked while no platform is set.
  if (!Application::HasPlatform()) return TargetPlatform::Linux;
  const std::string name = Application::GetPlatform().GetDevice().PlatformName();
  if (name == "android") return TargetPlatform::Android;
  if (name == "ios") return TargetPlatform::IOS;
  if (name == "windows") return TargetPlatform::Windows;
  if (name == "macos") return TargetPlatform::MacOS;
  return TargetPlatform::Linux;
}

bool IsMobilePlatform() {
  const TargetPlatform p = GetTargetPlatform();
  return p == TargetPlatform::Android || p == TargetPlatform::IOS;
}

}  // namespace engine::Utils
