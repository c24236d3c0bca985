/*
 * Turns what happens in the game into JSON lines on standard output. Several sources feed the one
 * function Write: a wrapper around the device's settings store, a log listener, the scene and quit
 * events, and the calls that reach Tell. The order of use matters: construct the trace, give the
 * game Device() in place of the real device, call FollowGame once the game exists, then Booted
 * after the boot and FrameEnded after each frame.
 */
#include "app/developer_trace.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "platform/forwarding_platform.h"

namespace engine {
namespace {

constexpr const char* kSwitch = "LAMPLIGHT_TRACE";

// One line as playtest's trace writes it, flushed at once for a reader on a pipe. Its time is the
// game's own, unscaled: a slow frame moves it by no more than Time::kMaxDelta, as playtest's
// simulated seconds move by a frame's step.
void Write(std::string_view kind, std::string_view name,
           const nlohmann::ordered_json& fields = nlohmann::ordered_json::object()) {
  nlohmann::ordered_json line;
  // Rounds to whole milliseconds: 1.23456 becomes 1235 / 1000, which is 1.235.
  line["t"] = std::round(Time::RealNow() * 1000) / 1000;
  line["kind"] = kind;
  if (!name.empty()) line["name"] = name;
  // Extra fields come last in the line. One called t, kind or name would overwrite the value set
  // above.
  for (const auto& [key, value] : fields.items()) line[key] = value;
  // Text from the log may hold invalid UTF-8. The replace handler substitutes those bytes, where
  // the default one would throw. An indent of -1 keeps the object on one line, and line breaks
  // inside strings are escaped.
  const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::fprintf(stdout, "%s\n", text.c_str());
  std::fflush(stdout);
}

// The device's settings store, telling each value that changes.
class TellingSettings : public platform::SettingsStore {
 public:
  explicit TellingSettings(platform::SettingsStore& store) : store_(store) {}
  int GetInt(std::string_view key, int fallback) const override { return store_.GetInt(key, fallback); }
  float GetFloat(std::string_view key, float fallback) const override {
    return store_.GetFloat(key, fallback);
  }
  std::string GetString(std::string_view key, std::string_view fallback) const override {
    return store_.GetString(key, fallback);
  }
  void SetInt(std::string_view key, int value) override {
    // The old value has to be read before the write, or each set would look unchanged. A key that
    // does not exist yet counts as a change whatever its value.
    const bool same = store_.HasKey(key) && store_.GetInt(key, value + 1) == value;
    store_.SetInt(key, value);
    if (!same) Write("setting", key, {{"value", value}});
  }
  void SetFloat(std::string_view key, float value) override {
    const bool same = store_.HasKey(key) && store_.GetFloat(key, value + 1) == value;
    store_.SetFloat(key, value);
    // JSON has no infinity or NaN, so such a value is told as null, the same as a deleted key.
    if (!same)
      Write("setting", key, {{"value", std::isfinite(value) ? nlohmann::ordered_json(value) : nullptr}});
  }
  void SetString(std::string_view key, std::string_view value) override {
    // The fallback differs from the new value, so it cannot pass for a match: for "on" it is
    // "on?".
    const bool same = store_.HasKey(key) && store_.GetString(key, std::string(value) + "?") == value;
    store_.SetString(key, value);
    if (!same) Write("setting", key, {{"value", value}});
  }
  bool HasKey(std::string_view key) const override { return store_.HasKey(key); }
  void DeleteKey(std::string_view key) override {
    // Deleting an absent key is still passed on, but prints nothing.
    const bool had = store_.HasKey(key);
    store_.DeleteKey(key);
    if (had) Write("setting", key, {{"value", nullptr}});
  }
  void DeleteAll() override {
    store_.DeleteAll();
    // A single line named "*" stands for all keys; they are not told one by one.
    Write("setting", "*", {{"value", nullptr}});
  }
  bool Save() override { return store_.Save(); }

 private:
  platform::SettingsStore& store_;
};

}  // namespace

// The device as the game sees it while tracing: the same in every part but its settings store.
class DeveloperTrace::Seen : public platform::ForwardingPlatform {
 public:
  // The wrapper keeps a reference to the device's store, so the device must outlive this object.
  explicit Seen(platform::Platform& device) : ForwardingPlatform(device), settings_(device.GetSettings()) {}

  platform::SettingsStore& GetSettings() override { return settings_; }

 private:
  TellingSettings settings_;
};

bool DeveloperTrace::Wanted() {
  const char* value = std::getenv(kSwitch);
  // Unset, empty and exactly "0" mean off. Any other text, even "false", turns the trace on.
  return value && *value && std::string_view(value) != "0";
}

DeveloperTrace::DeveloperTrace(platform::Platform& device) : seen_(std::make_unique<Seen>(device)) {
  TraceEvents::SetListener(this);
}

DeveloperTrace::~DeveloperTrace() {
  // The id is still -1 when FollowGame was never called, and then there is nothing to remove.
  if (log_listener_ >= 0) Log::RemoveListener(log_listener_);
  TraceEvents::SetListener(nullptr);
}

platform::Platform& DeveloperTrace::Device() { return *seen_; }

void DeveloperTrace::FollowGame() {
  log_listener_ = Log::AddListener([](LogLevel level, std::string_view line) {
    Write(level == LogLevel::Error ? "error" : level == LogLevel::Warning ? "warning" : "log", line);
  });
  World::Get().active_scene_changed.Add(nullptr, [](Scene*, Scene* now_active) {
    // A change that leaves no active scene passes null and writes no line.
    if (now_active) Write("scene", now_active->Name());
  });
  Application::Quitting().Add(nullptr, [] { Write("quit", ""); });
}

void DeveloperTrace::Booted() {
  if (Scene* scene = World::Get().ActiveScene()) Write("scene", scene->Name());
}

void DeveloperTrace::FrameEnded() { Write("frame", ""); }

void DeveloperTrace::Tell(std::string_view kind, std::string_view name, std::string_view group) {
  // Shown objects are many, and playtest writes them only when a script waits for them.
  if (kind == "shown") return;
  nlohmann::ordered_json fields = nlohmann::ordered_json::object();
  // An empty group is left out of the line, so a reader must accept a missing field.
  if (!group.empty()) fields["group"] = group;
  Write(kind, name, fields);
}

}  // namespace engine
