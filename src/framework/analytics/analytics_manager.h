#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "framework/analytics/analytics_events.h"

namespace engine {

class Scene;

// An event's fields in the order they were given.
using AnalyticsFields = std::vector<std::pair<std::string, std::string>>;

// The one place where the game reports analytics events. It knows no analytics service: it
// checks the name, drops everything off phones and tablets, and hands each event to the sinks.
// By itself it reports the application's start (on the frame after its first use) and each
// change of the active scene as a screen view.
class AnalyticsManager {
 public:
  static constexpr std::string_view kTag = "Analytics ► ";
  static constexpr size_t kMaxNameLength = 40;

  // A sink takes the event's name and its fields (null when there are none).
  using Sink = void(const std::string& name, const AnalyticsFields* fields);
  // Sees each screen view before it is sent: it may rename it, or blank it to drop it.
  using ScreenViewHook = std::function<void(std::string& screen_name, Scene* scene)>;

  // Sinks may be added and removed from any thread.
  template <class O>
  static void AddSink(O* owner, void (O::*method)(const std::string&, const AnalyticsFields*)) {
    EditSinks([&](Event<const std::string&, const AnalyticsFields*>& e) { e.Add(owner, method); });
  }
  template <class O>
  static void RemoveSink(O* owner, void (O::*method)(const std::string&, const AnalyticsFields*)) {
    EditSinks([&](Event<const std::string&, const AnalyticsFields*>& e) { e.Remove(owner, method); });
  }
  static void AddSink(Sink* function);
  static void RemoveSink(Sink* function);
  static void SetScreenViewHook(ScreenViewHook hook);

  static void Log(std::string_view event_name, const AnalyticsFields* fields = nullptr);
  // Without fields when the value is empty, else with "message" = value.
  static void Log(AnalyticsEvents event, std::string_view value);
  static void Log(AnalyticsEvents event, std::string field_name, std::string value);

  // Above 0, screen names get "_" and this number appended.
  static int GameMode();
  static void SetGameMode(int mode);

  // "key:value;key:value"; empty without fields.
  static std::string ConvertFieldsToString(const AnalyticsFields* fields);

 private:
  static void EditSinks(const std::function<void(Event<const std::string&, const AnalyticsFields*>&)>& edit);
};

}  // namespace engine
