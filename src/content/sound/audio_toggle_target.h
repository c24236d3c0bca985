#pragma once
#include <cstdint>
#include <utility>

#include "framework/utility/enum_names.h"

namespace engine {

// What a settings toggle for sound switches, and how its state reads and writes the sound
// engine: a toggle is on when its target is silent.
class AudioToggleTarget {
 public:
  enum class Toggles : std::int32_t {
    MusicDeprecated = 0,
    Sounds = 1,
    Vibro = 2,
    FX = 3,
    Music = 4,
    Voice = 5
  };

  // Whether a toggle of this kind is shown at all on this platform.
  static bool IsShown(Toggles type);
  // On when the master volume is 0, vibration is off, or the group is muted.
  static bool CurrentState(Toggles type);
  // The master volume and vibration are stored; a group's mute lasts for the run.
  static void Apply(Toggles type, bool param);
};

template <>
struct EnumNames<AudioToggleTarget::Toggles> {
  using T = AudioToggleTarget::Toggles;
  static constexpr std::pair<const char*, T> kNames[] = {{"MusicDeprecated", T::MusicDeprecated},
                                                         {"Sounds", T::Sounds},
                                                         {"Vibro", T::Vibro},
                                                         {"FX", T::FX},
                                                         {"Music", T::Music},
                                                         {"Voice", T::Voice}};
};

}  // namespace engine
