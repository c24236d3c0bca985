/*
 * Converts between Unix milliseconds and the stored tick format, and builds on that to remember a
 * moment under a settings key. SetCurrentTimeToPref writes the number as text; HasTimePassed reads
 * it back, and text that is missing, malformed or out of range yields the caller's default.
 */
#include "framework/utility/stored_date.h"

#include <charconv>
#include <string>

#include "engine/application.h"
#include "framework/services/next_frame_call.h"
#include "platform/platform.h"

namespace engine::Utils {
namespace {

constexpr int64_t kTicksPerMilli = 10'000;
constexpr int64_t kTicksAtUnixEpoch = 621'355'968'000'000'000;
constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // the last tick of year 9999
constexpr uint64_t kLocalBit = uint64_t{1} << 63;
constexpr uint64_t kUtcBit = uint64_t{1} << 62;
constexpr uint64_t kTicksMask = kUtcBit - 1;

int64_t NowMillis() { return Application::GetPlatform().GetClock().UnixMillis(); }

}  // namespace

int64_t ToStoredDate(int64_t unix_millis) {
  const auto ticks = static_cast<uint64_t>(unix_millis * kTicksPerMilli + kTicksAtUnixEpoch);
  // Bit 63 is the sign bit, so the dates written here appear as negative numbers in the settings.
  return static_cast<int64_t>(ticks | kLocalBit);
}

std::optional<int64_t> FromStoredDate(int64_t stored) {
  // Drops both marker bits, so local, UTC and unspecified dates with equal ticks read as the same
  // moment.
  const auto ticks = static_cast<int64_t>(static_cast<uint64_t>(stored) & kTicksMask);
  if (ticks > kMaxTicks) return std::nullopt;
  return (ticks - kTicksAtUnixEpoch) / kTicksPerMilli;
}

void SetCurrentTimeToPref(std::string_view pref_key) {
  Application::GetPlatform().GetSettings().SetString(pref_key, std::to_string(ToStoredDate(NowMillis())));
  NextFrameCall::SavePrefs();
}

bool HasTimePassed(std::string_view pref_key, std::chrono::duration<double> delay, bool def_val) {
  const std::string text = Application::GetPlatform().GetSettings().GetString(pref_key);
  if (text.empty()) return def_val;
  int64_t stored = 0;
  const char* end = text.data() + text.size();
  // The whole text must be a number: "12x" parses up to the x and is refused because ptr stops
  // short of the end.
  if (auto [ptr, ec] = std::from_chars(text.data(), end, stored); ec != std::errc() || ptr != end)
    return def_val;
  const std::optional<int64_t> then = FromStoredDate(stored);
  if (!then) return def_val;
  const double delay_millis = std::chrono::duration<double, std::milli>(delay).count();
  // With 1000 stored and a delay of half a second, 1500 is still false and 1501 is true.
  return static_cast<double>(NowMillis()) > static_cast<double>(*then) + delay_millis;
}

bool HasTimePassed(std::string_view pref_key, double days, bool def_val) {
  return HasTimePassed(pref_key, std::chrono::duration<double>(days * 86'400.0), def_val);
}

}  // namespace engine::Utils
