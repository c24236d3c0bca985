#pragma once
#include <glm/vec3.hpp>

#include "game/hints/finger_animation.h"
#include "game/hints/tutorial_primitive.h"

namespace engine {
class Object;
}

namespace engine::tutorials {

// The finger swipes one way at a place (the clip moves the hand), or is carried from a start to an
// end while it presses (the clip stays in place); one swipe a cycle.
class Swipe : public TutorialPrimitive<Swipe> {
 public:
  enum class SwipeType { Position, Interval };

  Swipe(glm::vec3 position, Directions direction);
  Swipe(const Object& place, Directions direction);
  Swipe(glm::vec3 start, glm::vec3 end);
  // From where `start` stands now to where `end` stands now; `start` is the step's place.
  Swipe(const Object& start, const Object& end);

  // Also holds the swipe's tween.
  void Pause() override;
  FingerAnimation SwipeAnimation() const { return swipe_animation_; }

 protected:
  void DefineAnimation() override;
  void CreateTweens() override;

 private:
  glm::vec3 position_{0};
  glm::vec3 start_position_{0};
  glm::vec3 end_position_{0};
  Directions direction_ = Directions::Up;
  SwipeType swipe_type_;
  FingerAnimation swipe_animation_;
};

}  // namespace engine::tutorials
