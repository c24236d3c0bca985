/*
 * Names the game's scenes as an enum and pairs each member with its text, so that scene names and
 * members can be converted both ways. A new scene needs an entry in both the enum and the table,
 * spelled exactly like the scene.
 */
#pragma once
#include <cstdint>
#include <utility>

#include "framework/utility/enum_names.h"

namespace engine {

// The game's scenes; a member's name is the scene's name (the value 4 has no member).
enum class Scenes : int32_t {
  // Also the fallback in SceneLoader for a missing scene or a name that is no member.
  None = 0,
  Push = 1,
  RateMeScene = 2,
  MainMenu = 3,
  NewAdsDemo = 5,
  SceneLocationUAZSalon = 6,
  SceneLocationUAZBody = 7,
  SceneLocationSquirrelHollow = 8,
  SceneLocationGrumokHouseSecondFlour = 9,
  SceneLocationPirtaHouse = 10,
  // The same name as SceneLoaderBase::kZeroScene, the boot scene from which StaticAwake starts the
  // first change.
  InitScene = 11,
  SceneLocationGrumokHouseFirstFlour = 12,
  SceneLocationPirtaHome_Dog = 13,
  SceneLocationPirtaHome_Goat = 14,
  SceneLocations = 15,
  MiniGamePicture01 = 16,
  MiniGamePicture02 = 17,
  MiniGamePicture03 = 18,
};

template <>
struct EnumNames<Scenes> {
  // Each text is bound to its member explicitly, so the gap in the values does not shift the
  // names: "NewAdsDemo" belongs to 5, although it is the fifth entry, at index 4.
  static constexpr std::pair<const char*, Scenes> kNames[] = {
      {"None", Scenes::None},
      {"Push", Scenes::Push},
      {"RateMeScene", Scenes::RateMeScene},
      {"MainMenu", Scenes::MainMenu},
      {"NewAdsDemo", Scenes::NewAdsDemo},
      {"SceneLocationUAZSalon", Scenes::SceneLocationUAZSalon},
      {"SceneLocationUAZBody", Scenes::SceneLocationUAZBody},
      {"SceneLocationSquirrelHollow", Scenes::SceneLocationSquirrelHollow},
      {"SceneLocationGrumokHouseSecondFlour", Scenes::SceneLocationGrumokHouseSecondFlour},
      {"SceneLocationPirtaHouse", Scenes::SceneLocationPirtaHouse},
      {"InitScene", Scenes::InitScene},
      {"SceneLocationGrumokHouseFirstFlour", Scenes::SceneLocationGrumokHouseFirstFlour},
      {"SceneLocationPirtaHome_Dog", Scenes::SceneLocationPirtaHome_Dog},
      {"SceneLocationPirtaHome_Goat", Scenes::SceneLocationPirtaHome_Goat},
      {"SceneLocations", Scenes::SceneLocations},
      {"MiniGamePicture01", Scenes::MiniGamePicture01},
      {"MiniGamePicture02", Scenes::MiniGamePicture02},
      {"MiniGamePicture03", Scenes::MiniGamePicture03},
  };
};

}  // namespace engine
