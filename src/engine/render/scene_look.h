#pragma once
#include <glm/vec3.hpp>

#include "engine/render/look.h"
#include "engine/scene/component.h"

namespace engine {

// The light and look of a scene as fields that animation can drive: the lamp can pulse or go out.
// One per scene; the drawing step reads the first one it finds each frame. Colours are linear
// and may exceed 1; see render/look.h for what each one does.
class SceneLook : public Component {
 public:
  glm::vec3 FillBelow = Look{}.fill_below;
  glm::vec3 FillAbove = Look{}.fill_above;
  glm::vec3 KeyDirection = Look{}.key_direction;  // toward the light
  glm::vec3 KeyColour = Look{}.key_colour;
  glm::vec3 PoolCentre = Look{}.pool_centre;
  glm::vec3 PoolRadius = Look{}.pool_radius;  // per axis, metres
  glm::vec3 LampPosition = Look{}.lamp_position;
  glm::vec3 LampColour = Look{}.lamp_colour;
  float LampIntensity = Look{}.lamp_intensity;  // 0 puts the lamp out
  glm::vec3 RimDirection = Look{}.rim_direction;
  glm::vec3 RimColour = Look{}.rim_colour;
  glm::vec3 Vignette = Look{}.vignette;

  template <class D>
  static void Describe(D& d) {
    d.Field("FillBelow", &SceneLook::FillBelow);
    d.Field("FillAbove", &SceneLook::FillAbove);
    d.Field("KeyDirection", &SceneLook::KeyDirection);
    d.Field("KeyColour", &SceneLook::KeyColour);
    d.Field("PoolCentre", &SceneLook::PoolCentre);
    d.Field("PoolRadius", &SceneLook::PoolRadius);
    d.Field("LampPosition", &SceneLook::LampPosition);
    d.Field("LampColour", &SceneLook::LampColour);
    d.Field("LampIntensity", &SceneLook::LampIntensity);
    d.Field("RimDirection", &SceneLook::RimDirection);
    d.Field("RimColour", &SceneLook::RimColour);
    d.Field("Vignette", &SceneLook::Vignette);
  }

  Look MakeLook() const;
};

}  // namespace engine
