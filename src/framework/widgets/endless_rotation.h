#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/component.h"

namespace engine::widgets {

// Turns its object by the same rotation every frame: the rate is per frame, not per second.
class EndlessRotation : public Component {
 public:
  glm::vec3 current_speed{0, 0, 1};  // Euler degrees a frame
  glm::quat rotate_per_frame{1, 0, 0, 0};

  glm::vec3 speed() const { return current_speed; }
  void set_speed(glm::vec3 degrees);

  void OnCreate() override;
  void OnUpdate() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("current_speed", &EndlessRotation::current_speed);
  }
};

}  // namespace engine::widgets
