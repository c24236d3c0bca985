/*
 * Numbers the locations and gives each number its text name through a specialisation of EnumNames.
 * The enum and the table are separate lists that the compiler does not compare, so a new location
 * needs an entry in both.
 */
#pragma once
#include <cstdint>
#include <utility>

#include "framework/utility/enum_names.h"

namespace engine::audio {

// The locations as the map and the progress know them; a member's name is its stored lock-stamp key.
enum class Scene : int32_t {
  MainMenu = 0,
  General = 1,
  UAZ_Body = 2,
  UAZ_Salon = 3,
  Squirrel_Hollow = 4,
  GrumokHouse_Kitchen = 5,
  GrumokHouse_Lodge = 6,
  GrumokHouse_SecondFlour = 7,
  GrumokHouse_GoSleep = 8,
  PirtaHouse = 9,
  PirtaBathroom = 10,
  PirtaHome_Location = 11,
  PirtaHome_Dog = 12,
  PirtaHome_Goat = 13,
};

}  // namespace engine::audio

namespace engine {

template <>
struct EnumNames<audio::Scene> {
  using S = audio::Scene;
  // One row for each of the fourteen members, 0 to 13. The text is the stored key, so respelling
  // it would leave stamps saved under the old spelling unmatched.
  static constexpr std::pair<const char*, S> kNames[] = {
      {"MainMenu", S::MainMenu},
      {"General", S::General},
      {"UAZ_Body", S::UAZ_Body},
      {"UAZ_Salon", S::UAZ_Salon},
      {"Squirrel_Hollow", S::Squirrel_Hollow},
      {"GrumokHouse_Kitchen", S::GrumokHouse_Kitchen},
      {"GrumokHouse_Lodge", S::GrumokHouse_Lodge},
      {"GrumokHouse_SecondFlour", S::GrumokHouse_SecondFlour},
      {"GrumokHouse_GoSleep", S::GrumokHouse_GoSleep},
      {"PirtaHouse", S::PirtaHouse},
      {"PirtaBathroom", S::PirtaBathroom},
      {"PirtaHome_Location", S::PirtaHome_Location},
      {"PirtaHome_Dog", S::PirtaHome_Dog},
      {"PirtaHome_Goat", S::PirtaHome_Goat},
  };
};

}  // namespace engine
