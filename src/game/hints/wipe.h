#pragma once
#include <glm/vec3.hpp>

#include "engine/core/ref.h"
#include "game/hints/tutorial_primitive.h"

namespace engine {
class Object;
}

namespace engine::tutorials {

// The finger wipes to and fro at a place, one wipe a cycle; with a parent it follows that object.
class Wipe : public TutorialPrimitive<Wipe> {
 public:
  explicit Wipe(glm::vec3 position);
  // Plays where the object stands now.
  explicit Wipe(const Object& place);

 protected:
  void DefineAnimation() override;
  void CreateTweens() override;

 private:
  glm::vec3 position_;
};

}  // namespace engine::tutorials
