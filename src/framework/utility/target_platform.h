#pragma once

namespace engine {

// The kind of device the game runs on, as the store links and the mobile-only services see it.
enum class TargetPlatform { Linux, Windows, MacOS, Android, IOS };

namespace Utils {

// From the device's platform name; Linux without a platform.
TargetPlatform GetTargetPlatform();
// Android or iOS.
bool IsMobilePlatform();

}  // namespace Utils
}  // namespace engine
