#pragma once
#include <glm/vec3.hpp>

#include "engine/core/ref.h"
#include "game/hints/tutorial_primitive.h"

namespace engine {
class Object;
}

namespace engine::tutorials {

// The pressed finger turns at a place as if twisting a knob, one turn a cycle; with a parent it
// rides on it.
class Twist : public TutorialPrimitive<Twist> {
 public:
  enum class RotationType { ClockWise, CounterClockWise };

  Twist(glm::vec3 position, RotationType rotation);
  Twist(const Object& place, RotationType rotation);

  // The finger becomes a child of `parent` and follows it.

 protected:
  void DefineAnimation() override;
  void CreateTweens() override;

 private:
  glm::vec3 twist_position_;
  RotationType rotation_type_;
};

}  // namespace engine::tutorials
