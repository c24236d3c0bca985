#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The taps on the location map that lead to each place a script can open, and the scene each
// opens.
struct MapRoute {
  std::string_view place;
  std::vector<std::string_view> taps;  // paths of what to tap, in turn
  std::string_view scene;
};

const std::vector<MapRoute>& MapRoutes();
// The route of a place, or null.
const MapRoute* FindMapRoute(std::string_view place);
// "kitchen, living_room, ...", for messages.
std::string MapPlaceNames();

}  // namespace engine
