#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The bridge to the phone's own notification plug-in class: requests go to it as JSON, and
// nothing is sent off Android. A failing call switches the bridge off for the rest of the run.
class NativeNotifications {
 public:
  static constexpr const char* kTag = "NativeNotifications: ";
  static constexpr std::string_view kPluginClass = "org.lamplight.notifications.NotificationPlugin";
  static constexpr const char* kDefaultBackgroundName = "qiv_style_1";
  static constexpr const char* kDefaultSmallIconName = "ic_notify_small_gamepad";
  static constexpr const char* kDefaultStyleName = "qiv_notification_default";
  static constexpr const char* kObsoleteKey = "ObsoleteNotifications";
  static constexpr int kFirstRandomId = 50;
  static constexpr int kLastRandomId = 1499;

  // One request; its fields are the JSON's keys, in order.
  struct Builder {
    int32_t id = -1;  // -1: drawn at random when built
    std::string title;
    std::string message;
    int64_t targetTime = 0;  // milliseconds since 1970-01-01 UTC
    int64_t repeatRate = 0;  // milliseconds; 0 once
    std::string intentInfo;
    int32_t sound = 1;
    int32_t visibleIcon = 1;
    std::string url;
    std::string backgroundName = kDefaultBackgroundName;
    std::string smallIconName = kDefaultSmallIconName;
    std::string styleName = kDefaultStyleName;

    Builder() = default;
    Builder(std::string title, std::string message);  // with a random id
    Builder(int32_t id, std::string title, std::string message);

    Builder& DelayMillis(int64_t delay);
    Builder& DelaySeconds(int64_t delay) { return DelayMillis(delay * 1000); }
    Builder& TargetTime(int64_t unix_millis);
    // The next day from today on with that weekday (0 Sunday), at 00:01 plus the hours and minutes.
    Builder& TargetTime(int day, int hours, int minutes);
    Builder& RepeatMillis(int64_t rate);
    Builder& RepeatSeconds(int64_t rate) { return RepeatMillis(rate * 1000); }
    Builder& RepeatDays(int64_t days);
    Builder& OpenIntent(std::string text);
    Builder& Sound(bool on);
    Builder& VisibleIcon(bool on);
    Builder& OpenUrl(std::string link);
    Builder& Background(std::string name);
    Builder& SmallIcon(std::string name);
    Builder& StyleType(std::string name);

    std::string ToJson() const;
    // Sends the request; true when the plug-in took it.
    bool Build();
  };

  static void Notify(std::string title, std::string message, int64_t delay, int64_t repeat_rate,
                     std::string intent_info, bool sound, std::string url, std::string background_name);
  static void CancelById(int32_t id);
  static void CancelAllNotifications();
  static void RestorePausedNotifications();
  static void CancelObsoleteNotifications();
  static std::optional<std::string> GetLaunchIntent();
  static std::optional<std::string> GetAllNotifications();

  // Milliseconds since 1970-01-01 UTC, from the device's clock.
  static int64_t NowMillis();

 private:
  static std::optional<std::string> CallNative(std::string_view method, std::vector<std::string> args);
};

}  // namespace engine
