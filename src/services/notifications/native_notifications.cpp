/*
 * Describes a notification in a Builder, writes it as JSON and hands it to the Android plug-in.
 * The setters return the builder so that calls can be chained, and Build ends the chain.
 * Everything sent to the plug-in goes through CallNative, which shares the ValidClass flag: after
 * one failure, later calls return nothing without reaching the device.
 */
#include "services/notifications/native_notifications.h"

#include <fmt/format.h>

#include <chrono>
#include <exception>
#include <nlohmann/json.hpp>

#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/trace_events.h"
#include "engine/engine.h"
#include "framework/utility/target_platform.h"
#include "platform/platform.h"

namespace engine {
namespace {

constexpr int64_t kMillisPerDay = 86'400'000;
constexpr int64_t kMillisPerMinute = 60'000;
constexpr int64_t kMillisPerHour = 3'600'000;
// The activity that the plug-in's static methods take first; a desktop has none to name.
constexpr const char* kActivity = "activity";

// Starts true, is cleared by CallNative on a failure and becomes true again only at a process
// reset.
bool& ValidClass() {
  static bool valid = true;
  static const bool registered = (AddProcessReset([] { ValidClass() = true; }), true);
  (void)registered;
  return valid;
}

// A draw is not compared with ids already in use, so two requests can get the same one.
int32_t RandomId() {
  return Random::Range(NativeNotifications::kFirstRandomId, NativeNotifications::kLastRandomId + 1);
}

}  // namespace

NativeNotifications::Builder::Builder(std::string title_text, std::string message_text)
    : id(RandomId()), title(std::move(title_text)), message(std::move(message_text)) {}

NativeNotifications::Builder::Builder(int32_t id_number, std::string title_text, std::string message_text)
    : id(id_number), title(std::move(title_text)), message(std::move(message_text)) {}

using Builder = NativeNotifications::Builder;

// The clock is read here, not in Build, so time spent between the two shortens the wait. This and
// both TargetTime overloads write the same field; the last call wins.
Builder& Builder::DelayMillis(int64_t delay) {
  targetTime = NowMillis() + delay;
  return *this;
}
Builder& Builder::TargetTime(int64_t unix_millis) {
  targetTime = unix_millis;
  return *this;
}
Builder& Builder::TargetTime(int day, int hours, int minutes) {
  // The device's clock is the local time of this port.
  const int64_t today = NowMillis() / kMillisPerDay * kMillisPerDay;
  // Dividing by the length of a day and multiplying back drops the time of day, which leaves
  // midnight; the same day number gives the weekday.
  const std::chrono::sys_days today_days{std::chrono::days(today / kMillisPerDay)};
  const int weekday = static_cast<int>(std::chrono::weekday(today_days).c_encoding());
  // The % operator keeps the sign of a negative difference, hence the added 7 and the second %.
  // For Monday (1) asked on a Wednesday (3), -2 becomes 5 days ahead. The same weekday gives 0,
  // today itself, whatever the hour.
  const int ahead = ((day - weekday) % 7 + 7) % 7;
  // With 9 hours and 30 minutes the result is 09:31, because of the fixed extra minute.
  return TargetTime(today + ahead * kMillisPerDay + kMillisPerMinute + hours * kMillisPerHour +
                    minutes * kMillisPerMinute);
}
Builder& Builder::RepeatMillis(int64_t rate) {
  repeatRate = rate;
  return *this;
}
Builder& Builder::RepeatDays(int64_t days) { return RepeatMillis(days * kMillisPerDay); }
Builder& Builder::OpenIntent(std::string text) {
  intentInfo = std::move(text);
  return *this;
}
// Kept as 1 or 0, so the JSON carries a number and not true or false.
Builder& Builder::Sound(bool on) {
  sound = on ? 1 : 0;
  return *this;
}
Builder& Builder::VisibleIcon(bool on) {
  visibleIcon = on ? 1 : 0;
  return *this;
}
Builder& Builder::OpenUrl(std::string link) {
  url = std::move(link);
  return *this;
}
Builder& Builder::Background(std::string name) {
  backgroundName = std::move(name);
  return *this;
}
Builder& Builder::SmallIcon(std::string name) {
  smallIconName = std::move(name);
  return *this;
}
Builder& Builder::StyleType(std::string name) {
  styleName = std::move(name);
  return *this;
}

std::string Builder::ToJson() const {
  // The ordered variant keeps the keys in the order they are added; the plain json type would sort
  // them by name.
  nlohmann::ordered_json j;
  j["id"] = id;
  j["title"] = title;
  j["message"] = message;
  j["targetTime"] = targetTime;
  j["repeatRate"] = repeatRate;
  j["intentInfo"] = intentInfo;
  j["sound"] = sound;
  j["visibleIcon"] = visibleIcon;
  j["url"] = url;
  j["backgroundName"] = backgroundName;
  j["smallIconName"] = smallIconName;
  j["styleName"] = styleName;
  // A text that is not UTF-8 is sent with replacement characters rather than refused.
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool Builder::Build() {
  platform::SettingsStore& store = Application::GetPlatform().GetSettings();
  // The mark is stored before the clean-up and whatever its outcome, so it is requested once per
  // settings store, ahead of the first request. It happens even when the request itself is then
  // turned down.
  if (store.GetInt(kObsoleteKey) != 1) {
    store.SetInt(kObsoleteKey, 1);
    CancelObsoleteNotifications();
  }
  // Zero stands for a time that was never set, so one of the time setters has to run before Build.
  if (targetTime == 0) {
    Log::Error(fmt::format("{}Unable to build a notification without target time.", kTag));
    return false;
  }
  // The drawn id is written back to the builder, so building the same object again reuses it.
  if (id == -1) id = RandomId();
  // Only a missing answer counts as failure; an empty string from the plug-in is a success. Off
  // Android this returns false with no log line from CallNative.
  if (!CallNative("initNotification", {ToJson()})) return false;
  TraceEvents::Notification(fmt::format("{}", id));
#ifndef NDEBUG
  Log::Info(fmt::format(
      "Build NativeNotification Id: {}\nMsg: {} | {}\nTime: {} Repeat: {}\nStyle: {}\nBackground: "
      "{}\nSmall Icon: {}\nIcon: {}\nTarget URL: {}",
      id, title, message, targetTime, repeatRate, styleName, backgroundName, smallIconName, visibleIcon,
      url));
#endif
  return true;
}

// Both times are in milliseconds. The id is random and the result of Build is dropped, so a caller
// that needs either must use a Builder directly.
void NativeNotifications::Notify(std::string title, std::string message, int64_t delay, int64_t repeat_rate,
                                 std::string intent_info, bool sound, std::string url,
                                 std::string background_name) {
  Builder(std::move(title), std::move(message))
      .DelayMillis(delay)
      .RepeatMillis(repeat_rate)
      .OpenIntent(std::move(intent_info))
      .Sound(sound)
      .OpenUrl(std::move(url))
      .Background(std::move(background_name))
      .Build();
}

void NativeNotifications::CancelById(int32_t id) {
  CallNative("cancelNotificationById", {std::to_string(id)});
}
void NativeNotifications::CancelAllNotifications() { CallNative("cancelAllNotification", {}); }
void NativeNotifications::RestorePausedNotifications() { CallNative("restoreNotifications", {}); }
void NativeNotifications::CancelObsoleteNotifications() { CallNative("cancelObsoleteNotifications", {}); }
// No value means that the call was not made or failed, which differs from an empty answer by the
// plug-in.
std::optional<std::string> NativeNotifications::GetLaunchIntent() {
  return CallNative("getLastIntentContent", {});
}
std::optional<std::string> NativeNotifications::GetAllNotifications() {
  return CallNative("getAllSavedNotificationsString", {});
}

int64_t NativeNotifications::NowMillis() { return Application::GetPlatform().GetClock().UnixMillis(); }

std::optional<std::string> NativeNotifications::CallNative(std::string_view method,
                                                           std::vector<std::string> args) {
  // Off Android the call ends here without touching the flag, so it does not count as a failure.
  if (!ValidClass() || Utils::GetTargetPlatform() != TargetPlatform::Android) return std::nullopt;
  // The activity goes in front of the caller's arguments and is included in the logged count: a
  // failing CancelById reports 2 args.
  args.insert(args.begin(), kActivity);
  bool ok = false;
  std::string answer;
  // Prepared for a call that returns without setting ok; an exception replaces it with its own
  // text.
  std::string failure = fmt::format("{}.{} did not answer", kPluginClass, method);
  try {
    answer = Application::GetPlatform().GetDevice().CallStatic(kPluginClass, method, args, ok);
  } catch (const std::exception& e) {
    ok = false;
    failure = e.what();
  }
  if (ok) return answer;
  Log::Error(fmt::format("{}Exeption in method {} with {} args\n", kTag, method, args.size()));
  Log::Error(fmt::format("{}{}", kTag, failure));
  // One failure in any method stops all of them, so a missing plug-in is logged once and not at
  // every call.
  ValidClass() = false;
  return std::nullopt;
}

}  // namespace engine
