#pragma once
#include <glm/vec3.hpp>

#include "engine/core/ref.h"
#include "game/hints/tutorial_primitive.h"

namespace engine {
class Object;
}

namespace engine::tutorials {

// The finger taps at a place, one tap a cycle; with a parent it follows that object each update.
class Tap : public TutorialPrimitive<Tap> {
 public:
  Tap(glm::vec3 tap_position, bool scale_while_tap);
  // Taps where the object stands now.
  Tap(const Object& tap_object, bool scale_while_tap);

 protected:
  void DefineAnimation() override;
  void CreateTweens() override;

 private:
  glm::vec3 tap_position_;
  bool scale_while_tap_;
};

}  // namespace engine::tutorials
