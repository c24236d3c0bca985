#pragma once
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/ref.h"
#include "game/hints/finger_path.h"
#include "game/hints/tutorial_primitive.h"

namespace engine {
class Object;
}

namespace engine::tutorials {

// The pressed finger slides through points, one slide a cycle; way points reached call the
// step's way-point list.
class Drag : public TutorialPrimitive<Drag> {
 public:
  Drag(std::vector<glm::vec3> positions, float duration, PathType type, PathMode mode);
  // Through where the objects stand now; the first is the step's place.
  Drag(const std::vector<const Object*>& places, float duration, PathType type, PathMode mode);
  Drag(const Object& start, const Object& end, float duration, PathType type, PathMode mode);
  Drag(glm::vec3 start, glm::vec3 end, float duration, PathType type, PathMode mode);

  // The finger becomes a child of `parent`.
  Drag& SetParent(Object* parent);
  Drag& SetLoops(int cycles, LoopKind type = LoopKind::Restart);

 protected:
  void DefineAnimation() override;
  void CreateTweens() override;

 private:
  std::vector<glm::vec3> drag_positions_;
  PathType type_;
  PathMode mode_;
  float duration_;
  int reached_ = 0;  // the last way point passed
};

}  // namespace engine::tutorials
