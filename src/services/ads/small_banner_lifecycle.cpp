/*
 * Creates and owns the game's banner lifecycle and answers, for a scene's name, whether the banner
 * belongs there and at which edge. StaticAwake makes the object; the two lookups use tables built
 * on their first call and unchanged afterwards.
 */
#include "services/ads/small_banner_lifecycle.h"

#include <map>
#include <memory>
#include <set>

#include "engine/engine.h"
#include "framework/scenes/scenes.h"
#include "framework/settings/awake_static.h"
#include "framework/utility/enum_names.h"

namespace engine {
namespace {

// The owner of the one instance. The reset hook is registered on the first call only and destroys
// the lifecycle at a process reset; Held is empty until StaticAwake runs.
std::unique_ptr<SmallBannerLifecycle>& Held() {
  static std::unique_ptr<SmallBannerLifecycle> held;
  static const bool registered = (AddProcessReset([] { Held().reset(); }), true);
  (void)registered;
  return held;
}

std::string Name(Scenes scene) { return std::string(EnumName(scene)); }

}  // namespace

void SmallBannerLifecycle::StaticAwake() {
  AwakeStatic::Done();
  // The new lifecycle is fully constructed before the assignment destroys a previous one.
  Held() = std::make_unique<SmallBannerLifecycle>();
}

bool SmallBannerLifecycle::IsVisibleOnScene(const std::string& scene_name) const {
  static const std::set<std::string> not_allowed = {
      "RateMeScene",
      Name(Scenes::SceneLocationPirtaHome_Dog),
      Name(Scenes::SceneLocationPirtaHome_Goat),
      Name(Scenes::SceneLocationPirtaHouse),
      Name(Scenes::SceneLocationGrumokHouseFirstFlour),
      Name(Scenes::SceneLocationGrumokHouseSecondFlour),
      Name(Scenes::SceneLocationSquirrelHollow),
      Name(Scenes::SceneLocationUAZBody),
      Name(Scenes::SceneLocationUAZSalon),
  };
  return !not_allowed.contains(scene_name);
}

platform::BannerPosition SmallBannerLifecycle::GetPositionOnScene(const std::string& scene_name) const {
  using P = platform::BannerPosition;
  // This table is independent of IsVisibleOnScene: SceneLocationGrumokHouseFirstFlour has a corner
  // here although that method answers false for it.
  static const std::map<std::string, P> overrides = {
      {Name(Scenes::SceneLocations), P::BottomLeft},
      {Name(Scenes::SceneLocationGrumokHouseFirstFlour), P::BottomRight},
      {Name(Scenes::MiniGamePicture01), P::BottomLeft},
      {Name(Scenes::MiniGamePicture02), P::BottomLeft},
      {Name(Scenes::MiniGamePicture03), P::BottomLeft},
      {Name(Scenes::MainMenu), P::BottomLeft},
  };
  const auto found = overrides.find(scene_name);
  return found == overrides.end() ? P::BottomCenter : found->second;
}

}  // namespace engine
