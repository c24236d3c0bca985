#pragma once
#include <glm/vec3.hpp>

#include "engine/scene/component.h"

namespace engine {

// A small warm light at its object (a candle, a firefly, a window's glow). The drawing step
// takes the first few active ones into the frame's look; Intensity 0 puts it out.
class PointLightSource : public Component {
 public:
  glm::vec3 Colour{1, 0.8f, 0.5f};  // linear, may exceed 1
  float Intensity = 1;
  float Radius = 1;  // metres where it has fallen to a quarter

  template <class D>
  static void Describe(D& d) {
    d.Field("Colour", &PointLightSource::Colour);
    d.Field("Intensity", &PointLightSource::Intensity);
    d.Field("Radius", &PointLightSource::Radius);
  }
};

}  // namespace engine
