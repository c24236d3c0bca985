/*
 * Routes analytics events from the game to the registered sinks. The first use of the shared state
 * subscribes to scene changes and queues the start event; after that, scene changes and the typed
 * Log overloads all end in the Log that takes a name, which checks it, filters by platform and
 * calls the sinks. Exceptions from the screen hook or a sink are logged there and don't reach the
 * reporting code.
 */
#include "framework/analytics/analytics_manager.h"

#include <mutex>
#include <optional>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "framework/core/catched_exception.h"
#include "framework/services/next_frame_call.h"
#include "framework/utility/target_platform.h"

namespace engine {
namespace {

using SinkEvent = Event<const std::string&, const AnalyticsFields*>;

struct AnalyticsState {
  // Guards sinks alone, not the hook or the game mode.
  std::mutex sinks_lock;
  SinkEvent sinks;
  AnalyticsManager::ScreenViewHook screen_view_hook;
  int game_mode = 0;
};

void ActiveSceneChanged(Scene* old_scene, Scene* new_scene);
void LogStartApplication() { AnalyticsManager::Log(EnumName(AnalyticsEvents::StartApplication)); }

std::optional<AnalyticsState>& Slot() {
  static std::optional<AnalyticsState> state;
  static const bool registered = (AddProcessReset([] { Slot().reset(); }), true);
  (void)registered;
  return state;
}

// The first use subscribes to scene changes and queues the start event.
AnalyticsState& State() {
  auto& slot = Slot();
  if (!slot) {
    slot.emplace();
    World::Get().active_scene_changed.Add(&ActiveSceneChanged);
    // Logged at once, the event would be dropped, since the new state has no sinks yet; waiting a
    // frame gives them time to be added.
    NextFrameCall::Add(&LogStartApplication);
  }
  return *slot;
}

void ActiveSceneChanged(Scene* /*old_scene*/, Scene* new_scene) {
  if (!new_scene) return;
  std::string name = new_scene->Name();
  if (name == "None") return;
  AnalyticsState& s = State();
  // The suffix comes before the hook, so with game mode 2 a scene "Level" reaches the hook as
  // "Level_2".
  if (s.game_mode > 0) name += fmt::format("_{}", s.game_mode);
  if (s.screen_view_hook) {
    try {
      s.screen_view_hook(name, new_scene);
    } catch (...) {
      // A throwing hook doesn't stop the screen view: the name is sent as the hook left it.
      Utils::LogException(std::current_exception(), "AnalyticsManager OnScreenViewLog");
    }
  }
  // An empty value would make the Log overload send LogScreen without fields, so a blanked name
  // has to stop here.
  if (name.empty()) return;
  AnalyticsManager::Log(AnalyticsEvents::LogScreen, name);
}

}  // namespace

void AnalyticsManager::EditSinks(const std::function<void(SinkEvent&)>& edit) {
  AnalyticsState& s = State();
  std::lock_guard guard(s.sinks_lock);
  // Runs under the lock, which isn't recursive: the edit must not call Log, AddSink or RemoveSink.
  edit(s.sinks);
}

void AnalyticsManager::AddSink(Sink* function) {
  EditSinks([&](SinkEvent& e) { e.Add(function); });
}

void AnalyticsManager::RemoveSink(Sink* function) {
  EditSinks([&](SinkEvent& e) { e.Remove(function); });
}

void AnalyticsManager::SetScreenViewHook(ScreenViewHook hook) { State().screen_view_hook = std::move(hook); }

void AnalyticsManager::Log(std::string_view event_name, const AnalyticsFields* fields) {
  AnalyticsState& s = State();
  // Checked before the platform, so a bad name shows up in the log on desktop too. Length counts
  // bytes: 40 pass, 41 don't.
  if (event_name.empty() || event_name.size() > kMaxNameLength) {
    engine::Log::Error(fmt::format("{}Invalid parameter name: Param names can be 1..{} characters long!",
                                   kTag, kMaxNameLength));
    return;
  }
  SinkEvent sinks;
  {
    std::lock_guard guard(s.sinks_lock);
    // The sinks are called on a copy, outside the lock, so a sink may add or remove sinks without
    // a deadlock; such a change counts from the next event.
    sinks = s.sinks;
  }
  if (!Utils::IsMobilePlatform() || sinks.Empty()) return;
  const std::string name(event_name);
  try {
    sinks(name, fields);
  } catch (...) {
    Utils::LogException(std::current_exception(), kTag);
  }
}

void AnalyticsManager::Log(AnalyticsEvents event, std::string_view value) {
  if (value.empty()) {
    Log(EnumName(event));
    return;
  }
  // The fields live only until this call returns, so a sink that needs them later must copy them.
  const AnalyticsFields fields = {{"message", std::string(value)}};
  Log(EnumName(event), &fields);
}

void AnalyticsManager::Log(AnalyticsEvents event, std::string field_name, std::string value) {
  // Unlike the overload above, an empty value is still sent as a field.
  const AnalyticsFields fields = {{std::move(field_name), std::move(value)}};
  Log(EnumName(event), &fields);
}

int AnalyticsManager::GameMode() { return State().game_mode; }
void AnalyticsManager::SetGameMode(int mode) { State().game_mode = mode; }

std::string AnalyticsManager::ConvertFieldsToString(const AnalyticsFields* fields) {
  std::string out;
  if (!fields) return out;
  for (const auto& [key, value] : *fields) {
    // Even an empty pair adds ":", so out is empty only before the first one. Text isn't escaped:
    // a ';' or ':' inside a value can't be told from a separator.
    if (!out.empty()) out += ';';
    out += key + ":" + value;
  }
  return out;
}

}  // namespace engine
