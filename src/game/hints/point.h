#pragma once
#include <glm/vec3.hpp>

#include "engine/core/ref.h"
#include "game/hints/tutorial_primitive.h"

namespace engine {
class Object;
}

namespace engine::tutorials {

// The finger points one way at a place, one reach a cycle; with a parent it follows that object.
class Point : public TutorialPrimitive<Point> {
 public:
  enum class Direction { Right, Left, Up, Down };

  Point(glm::vec3 point_position, Direction direction);
  // Points where the object stands now.
  Point(const Object& point_object, Direction direction);

 protected:
  void DefineAnimation() override;
  void CreateTweens() override;

 private:
  glm::vec3 point_position_;
  Direction direction_;
};

}  // namespace engine::tutorials
