/*
 * Uses the moments at which an offer is questioned to set the device's sleep time-out. TryShow
 * applies the setting for the coming scene and replies Skipped, while IsEmpty and IsValid also
 * change the time-out as a side effect, so merely asking them can alter the device.
 */
#include "framework/scenes/sleepless_scene_offer.h"

#include "engine/application.h"
#include "framework/scenes/scenes.h"
#include "platform/platform.h"

namespace engine {

bool SleeplessSceneBaseOffer::IsEmpty() const {
  if (IsNeverSleepScreen()) {
    SetSleepTimeout(true);
    return true;
  }
  return ScenesList().empty();
}

// With an empty list no later TryShow is to be counted on, so the 60 seconds are put back before
// false is returned.
bool SleeplessSceneBaseOffer::IsValid() const {
  if (!ScenesList().empty()) return true;
  SetSleepTimeout(false);
  return false;
}

OfferReply SleeplessSceneBaseOffer::TryShow(const std::string& current_scene,
                                            const std::string& target_scene) {
  // A reload of the same scene leaves the time-out as it is.
  if (target_scene != current_scene) SetSleepTimeout(IsNotSleep(target_scene));
  return OfferReply::Skipped;
}

void SleeplessSceneBaseOffer::SetSleepTimeout(bool never_sleep) {
  if (!Application::HasPlatform()) return;
  // The device reads 0 as never.
  Application::GetPlatform().GetDevice().SetSleepTimeout(never_sleep ? 0 : kSleepTimeout);
}

SleeplessSceneOffer::SleeplessSceneOffer() {
  for (Scenes scene :
       {Scenes::InitScene, Scenes::MiniGamePicture01, Scenes::MiniGamePicture02, Scenes::MiniGamePicture03,
        Scenes::RateMeScene, Scenes::SceneLocationPirtaHome_Dog, Scenes::SceneLocationPirtaHome_Goat,
        Scenes::SceneLocationPirtaHouse, Scenes::SceneLocationGrumokHouseSecondFlour,
        Scenes::SceneLocationGrumokHouseFirstFlour, Scenes::SceneLocations,
        Scenes::SceneLocationSquirrelHollow, Scenes::SceneLocationUAZBody, Scenes::SceneLocationUAZSalon})
    slepless_scenes_.insert(std::string(EnumName(scene)));
}

}  // namespace engine
