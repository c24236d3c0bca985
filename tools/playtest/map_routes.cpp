/*
 * Holds the table that turns a place's short name into the objects to tap on the map and the scene
 * that should follow. It is built once, on the first call, and then searched by name or listed for
 * messages. The routes store views, not copies, so the text they point at has to live as long as
 * they do.
 */
#include "map_routes.h"

namespace engine {
namespace {

constexpr std::string_view kBearHouse = "Locations/GrumokHouse";
constexpr std::string_view kGirlHome = "Locations/PirtaHome_Location";
constexpr std::string_view kBearCircles = "LocationsSceneManager/Camera/GrumokHouseWindow/Circles/";
constexpr std::string_view kGirlCircles = "LocationsSceneManager/Camera/PirtaHomeWindow/Circles/";

}  // namespace

const std::vector<MapRoute>& MapRoutes() {
  // Must be built before routes and stay unchanged afterwards, as the routes keep views into these
  // strings.
  static const std::vector<std::string> circles = {
      std::string(kBearCircles) + "GrumokHouse_Kitchen",
      std::string(kBearCircles) + "GrumokHouse_Lodge",
      std::string(kBearCircles) + "GrumokHouse_GoSleep",
      std::string(kBearCircles) + "GrumokHouse_SecondFlour",
      std::string(kGirlCircles) + "PirtaHouse",
      std::string(kGirlCircles) + "PirtaHome_Dog",
      std::string(kGirlCircles) + "PirtaHome_Goat",
  };
  // Two taps mean a window first and then a circle in it; one tap enters the place directly.
  static const std::vector<MapRoute> routes = {
      {"kitchen", {kBearHouse, circles[0]}, "SceneLocationGrumokHouseFirstFlour"},
      {"living_room", {kBearHouse, circles[1]}, "SceneLocationGrumokHouseFirstFlour"},
      {"bedtime", {kBearHouse, circles[2]}, "SceneLocationGrumokHouseFirstFlour"},
      {"upper_floor", {kBearHouse, circles[3]}, "SceneLocationGrumokHouseSecondFlour"},
      {"girl_house", {kGirlHome, circles[4]}, "SceneLocationPirtaHouse"},
      {"dog_yard", {kGirlHome, circles[5]}, "SceneLocationPirtaHome_Dog"},
      {"goat_yard", {kGirlHome, circles[6]}, "SceneLocationPirtaHome_Goat"},
      {"van_body", {"Locations/Van/UAZ_Body"}, "SceneLocationUAZBody"},
      {"van_salon", {"Locations/Van/UAZ_Salon"}, "SceneLocationUAZSalon"},
      {"hollow", {"Locations/Squirrel_Hollow"}, "SceneLocationSquirrelHollow"},
  };
  return routes;
}

const MapRoute* FindMapRoute(std::string_view place) {
  // The match is exact, so hollow is found and Hollow gives null. The pointer stays valid between
  // calls, as the table is static.
  for (const MapRoute& route : MapRoutes())
    if (route.place == place) return &route;
  return nullptr;
}

std::string MapPlaceNames() {
  std::string names;
  for (const MapRoute& route : MapRoutes()) names += (names.empty() ? "" : ", ") + std::string(route.place);
  return names;
}

}  // namespace engine
