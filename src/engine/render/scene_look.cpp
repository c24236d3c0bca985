/*
 * Copies the animatable fields of a SceneLook into a fresh Look on each call, so a changed field
 * shows in the next Look made.
 */
#include "engine/render/scene_look.h"

namespace engine {

Look SceneLook::MakeLook() const {
  // Whatever Look holds beyond the members assigned below keeps its default.
  Look look;
  look.fill_below = FillBelow;
  look.fill_above = FillAbove;
  look.key_direction = KeyDirection;
  look.key_colour = KeyColour;
  look.pool_centre = PoolCentre;
  look.pool_radius = PoolRadius;
  look.lamp_position = LampPosition;
  look.lamp_colour = LampColour;
  look.lamp_intensity = LampIntensity;
  look.rim_direction = RimDirection;
  look.rim_colour = RimColour;
  look.vignette = Vignette;
  return look;
}

}  // namespace engine
