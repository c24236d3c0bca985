#pragma once
#include <glm/vec3.hpp>

#include "engine/core/ref.h"
#include "game/hints/tutorial_primitive.h"

namespace engine {
class Object;
}

namespace engine::tutorials {

// The finger presses and holds at a place for `duration` seconds a cycle (a negative duration holds
// for FingerUtils::INFINITY_LENGTH), pressing anew at each cycle; with a parent it rides on it.
class TapNHold : public TutorialPrimitive<TapNHold> {
 public:
  TapNHold(glm::vec3 position, float duration);
  TapNHold(const Object& place, float duration);

  // The finger becomes a child of `parent` and follows it.
  TapNHold& SetLoops(int cycles, LoopKind type = LoopKind::Restart);
  float HoldSeconds() const { return duration_; }

 protected:
  void DefineAnimation() override;
  void CreateTweens() override;

 private:
  glm::vec3 tap_position_;
  float duration_;
};

}  // namespace engine::tutorials
