#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// Dates in the stored settings: the decimal text of a signed 64-bit number, 100 ns ticks since
// 0001-01-01 00:00 UTC in bits 0 to 61, with bit 63 set for a local time (as written here) or
// bit 62 set for a UTC time; neither marks an unspecified time. The device gives no time zone,
// so its local time is UTC.
namespace Utils {

int64_t ToStoredDate(int64_t unix_millis);
// Milliseconds since 1970 of a stored value; none when it is no date.
std::optional<int64_t> FromStoredDate(int64_t stored);

// Stores the current time under the key and queues one save of the settings for the next frame.
void SetCurrentTimeToPref(std::string_view pref_key);
// True when now is strictly later than the stored time plus the delay; the default when the key
// is missing or holds no date.
bool HasTimePassed(std::string_view pref_key, std::chrono::duration<double> delay, bool def_val = true);
bool HasTimePassed(std::string_view pref_key, double days, bool def_val = true);

}  // namespace Utils
}  // namespace engine
