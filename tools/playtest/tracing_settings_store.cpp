#include "tracing_settings_store.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "script_command.h"
#include "trace.h"

namespace engine {

// A stored value equals the new one only when two different fall-backs both give it back: the
// store answers a key of another type with the fall-back.
void TracingSettingsStore::SetInt(std::string_view key, int value) {
  const int other = value == 0 ? 1 : 0;
  const bool same = store_.GetInt(key, value) == value && store_.GetInt(key, other) == value;
  store_.SetInt(key, value);
  if (!same) trace_.Record("setting", key, {{"value", value}});
}

void TracingSettingsStore::SetFloat(std::string_view key, float value) {
  const float other = value == 0 ? 1.0f : 0.0f;
  const bool same = store_.GetFloat(key, value) == value && store_.GetFloat(key, other) == value;
  store_.SetFloat(key, value);
  if (same) return;
  // The float's own shortest digits, not its wider double's; JSON has no infinity.
  nlohmann::ordered_json shown = nullptr;
  if (std::isfinite(value)) shown = std::stod(fmt::format("{}", value));
  trace_.Record("setting", key, {{"value", shown}});
}

void TracingSettingsStore::SetString(std::string_view key, std::string_view value) {
  const std::string other = std::string(value) + "?";
  const bool same = store_.GetString(key, value) == value && store_.GetString(key, other) == value;
  store_.SetString(key, value);
  if (!same) trace_.Record("setting", key, {{"value", value}});
}

void TracingSettingsStore::DeleteKey(std::string_view key) {
  const bool had = store_.HasKey(key);
  store_.DeleteKey(key);
  if (had) trace_.Record("setting", key, {{"value", nullptr}});
}

void TracingSettingsStore::DeleteAll() {
  store_.DeleteAll();
  trace_.Record("setting", ScriptCommand::kAnyName, {{"value", nullptr}});
}

}  // namespace engine
