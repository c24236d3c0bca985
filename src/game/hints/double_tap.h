#pragma once
#include <glm/vec3.hpp>

#include "engine/core/ref.h"
#include "game/hints/tutorial_primitive.h"

namespace engine {
class Object;
}

namespace engine::tutorials {

// The finger taps twice at a place, a double tap a cycle; with a parent it follows that object.
class DoubleTap : public TutorialPrimitive<DoubleTap> {
 public:
  // The press-and-scale flag is taken for symmetry with Tap and has no effect.
  DoubleTap(glm::vec3 position, bool scale_while_tap);
  // Plays where the object stands now.
  DoubleTap(const Object& place, bool scale_while_tap);

 protected:
  void DefineAnimation() override;
  void CreateTweens() override;

 private:
  glm::vec3 position_;
};

}  // namespace engine::tutorials
