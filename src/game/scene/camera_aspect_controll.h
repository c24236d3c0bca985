#pragma once
#include <glm/vec2.hpp>

#include "engine/scene/component.h"

namespace engine {

// Fits its camera's horizontal extent to a reference resolution, once on creation, whatever the
// screen's aspect.
class CameraAspectControll : public Component {
 public:
  glm::vec2 CurrentResolutionVector2{1920, 1080};  // pixels, width and height
  bool isEnabled = true;

  void OnCreate() override;
  // The horizontal scale for a screen of this aspect (width / height).
  float HorizontalScale(float screen_aspect) const;
  float BaseAspect() const { return baseAspect_; }

  template <class D>
  static void Describe(D& d) {
    d.Field("CurrentResolutionVector2", &CameraAspectControll::CurrentResolutionVector2);
    d.Field("isEnabled", &CameraAspectControll::isEnabled);
  }

 private:
  float baseAspect_ = 16.0f / 9.0f;
};

}  // namespace engine
