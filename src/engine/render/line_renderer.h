#pragma once
#include <glm/vec3.hpp>

#include "engine/core/color.h"
#include "engine/render/scene_frame.h"
#include "engine/scene/component.h"

namespace engine {

// A straight band between two world points, facing the camera: a string, a beam of the lamp.
class LineRenderer : public Component, public Drawable {
 public:
  glm::vec3 From{0};
  glm::vec3 To{0, 1, 0};
  float Width = 0.02f;  // metres
  Color Colour = Color::White();
  // 0 paints the colour over what is behind; above 0 the line is light, added at this strength.
  float Emission = 0;

  template <class D>
  static void Describe(D& d) {
    d.Field("From", &LineRenderer::From);
    d.Field("To", &LineRenderer::To);
    d.Field("Width", &LineRenderer::Width);
    d.Field("Colour", &LineRenderer::Colour);
    d.Field("Emission", &LineRenderer::Emission);
  }

  void Collect(SceneFrame& out) const override;
};

}  // namespace engine
