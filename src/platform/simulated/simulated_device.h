/*
 * Keeps a device entirely in memory: the game asks through the Device interface, and a test steers
 * and inspects it through the accessors that are not overrides. Queries read the facts at the
 * moment of the call, so a changed fact shows in the next answer. Requests such as quitting or a
 * sleep time-out only change stored state, which the test or the main loop has to read.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/device.h"
#include "platform/plugin_registry.h"

namespace platform {

// A device whose facts the script sets, and which records what the game asked of it.
class SimulatedDevice : public Device {
 public:
  // The defaults describe a desktop in landscape; with the platform name left at "linux",
  // IsMobile() is false.
  struct Facts {
    std::string platform_name = "linux";
    std::string model = "simulated";
    std::string operating_system = "simulated";
    std::string application_id = "lamplight";
    std::string application_version = "0.1.0";
    std::string language = "en";
    Reachability reachability = Reachability::ViaLocalArea;
    SafeArea safe_area{0, 0, 1280, 720};
    Orientation orientation = Orientation::LandscapeLeft;
    float dpi = 96;
    int memory_mib = 4096;
  };
  struct Call {
    std::string class_name, method;
    std::vector<std::string> args;
  };

  // Hands out the live facts, not a copy: setting `GetFacts().language = "fr"` makes the next
  // LanguageCode() return "fr".
  Facts& GetFacts() { return facts_; }
  // CallStatic looks up its handlers here, so register a plug-in before the game calls it.
  PluginRegistry& Plugins() { return plugins_; }
  const std::vector<std::string>& OpenedUrls() const { return opened_urls_; }
  const std::vector<Call>& Calls() const { return calls_; }

  std::string PlatformName() const override { return facts_.platform_name; }
  // Derived from the name alone: any name other than exactly "linux" counts as mobile, so
  // "android" gives true.
  bool IsMobile() const override { return facts_.platform_name != "linux"; }
  std::string DeviceModel() const override { return facts_.model; }
  std::string OperatingSystem() const override { return facts_.operating_system; }
  std::string ApplicationId() const override { return facts_.application_id; }
  std::string ApplicationVersion() const override { return facts_.application_version; }
  std::string LanguageCode() const override { return facts_.language; }
  Reachability NetworkReachability() const override { return facts_.reachability; }
  SafeArea ScreenSafeArea() const override { return facts_.safe_area; }
  Orientation ScreenOrientation() const override { return facts_.orientation; }
  bool AutoRotation(Orientation o) const override;
  float Dpi() const override { return facts_.dpi; }
  int SystemMemoryMiB() const override { return facts_.memory_mib; }
  void SetSleepTimeout(int seconds) override { sleep_timeout_ = seconds; }
  int SleepTimeout() const override { return sleep_timeout_; }
  // Recorded only when the URL would be opened on a device.
  bool OpenUrl(std::string_view url) override;
  std::string CallStatic(std::string_view class_name, std::string_view method,
                         const std::vector<std::string>& args, bool& ok) override;
  // Raises a flag that nothing here lowers again; the loop that drives the game must check
  // QuitRequested().
  void Quit() override { quit_ = true; }
  bool QuitRequested() const override { return quit_; }

 private:
  Facts facts_;
  PluginRegistry plugins_;
  std::vector<std::string> opened_urls_;
  std::vector<Call> calls_;
  int sleep_timeout_ = -1;
  bool quit_ = false;
};

}  // namespace platform
