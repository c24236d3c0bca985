#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class Reachability { NotReachable, ViaCarrier, ViaLocalArea };
enum class Orientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

struct SafeArea {
  float x = 0, y = 0, width = 0, height = 0;  // pixels from the bottom left
};

// What the device tells of itself, and what it does for the game outside the picture.
class Device {
 public:
  virtual ~Device() = default;
  // "linux", "android" or "ios".
  virtual std::string PlatformName() const = 0;
  virtual bool IsMobile() const = 0;
  virtual std::string DeviceModel() const = 0;
  virtual std::string OperatingSystem() const = 0;
  virtual std::string ApplicationId() const = 0;
  virtual std::string ApplicationVersion() const = 0;
  // The user's language as an ISO 639-1 code ("en", "ru").
  virtual std::string LanguageCode() const = 0;
  virtual Reachability NetworkReachability() const = 0;
  virtual SafeArea ScreenSafeArea() const = 0;
  virtual Orientation ScreenOrientation() const = 0;
  virtual bool AutoRotation(Orientation o) const = 0;
  virtual float Dpi() const = 0;
  virtual int SystemMemoryMiB() const = 0;
  // Negative: the system's own setting; 0: never sleep.
  virtual void SetSleepTimeout(int seconds) = 0;
  virtual int SleepTimeout() const = 0;
  // http, https and the store scheme only, opened without a shell. False when refused.
  virtual bool OpenUrl(std::string_view url) = 0;
  // A call into a platform class by name, with text arguments; answers text, or none with
  // ok = false when the class or method is unknown.
  virtual std::string CallStatic(std::string_view class_name, std::string_view method,
                                 const std::vector<std::string>& args, bool& ok) = 0;
  virtual void Quit() = 0;
  virtual bool QuitRequested() const = 0;
};

}  // namespace platform
