#pragma once
#include <glm/vec3.hpp>

#include "engine/core/ref.h"
#include "game/hints/tutorial_primitive.h"

namespace engine {
class Object;
}

namespace engine::tutorials {

// The finger shakes at a place, one shake a cycle; with a parent it follows that object.
class Shake : public TutorialPrimitive<Shake> {
 public:
  explicit Shake(glm::vec3 position);
  // Plays where the object stands now.
  explicit Shake(const Object& place);

 protected:
  void DefineAnimation() override;
  void CreateTweens() override;

 private:
  glm::vec3 position_;
};

}  // namespace engine::tutorials
