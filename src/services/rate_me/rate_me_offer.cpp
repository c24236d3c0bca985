/*
 * Narrows the base offer to four scenes, listed by their enum names, and to two turns of a saved
 * counter.
 */
#include "services/rate_me/rate_me_offer.h"

#include "engine/application.h"
#include "framework/scenes/scenes.h"
#include "platform/platform.h"

namespace engine::rate_me {

RateMeOffer::RateMeOffer()
    : rate_me_after_end_{std::string(EnumName(Scenes::SceneLocationGrumokHouseFirstFlour)),
                         std::string(EnumName(Scenes::SceneLocationUAZSalon)),
                         std::string(EnumName(Scenes::SceneLocationUAZBody)),
                         std::string(EnumName(Scenes::SceneLocationSquirrelHollow))} {}

std::optional<std::string> RateMeOffer::OfferScene() const {
  return std::string(EnumName(Scenes::RateMeScene));
}

bool RateMeOffer::CanBeShown(const std::string& current_scene) const {
  constexpr int kFirstShow = 4, kLastShow = 8;  // departures counted before the 5th and the 9th
  // Checked first, so that a departure refused by the base conditions is not counted.
  if (!RataMeBaseOffer::CanBeShown(current_scene)) return false;
  platform::SettingsStore& store = Application::GetPlatform().GetSettings();
  const int n = store.GetInt(kCounterKey, 0);
  // Asking is what counts: each call that gets here raises the saved number, whatever it returns.
  // With 4 stored, it saves 5 and returns true.
  store.SetInt(kCounterKey, n + 1);
  return n == kFirstShow || n == kLastShow;
}

}  // namespace engine::rate_me
