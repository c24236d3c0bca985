#pragma once
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "game/hints/finger_path.h"
#include "game/hints/tutorial_primitive.h"

namespace engine {
class Object;
}

namespace engine::tutorials {

// The finger presses at the first point, drags through the others, lets go and rests: one carry a
// cycle. The press and the release take their clips' lengths; the drag takes `duration` and the
// step's ease. The step's delay is not applied.
class DragNDrop : public TutorialPrimitive<DragNDrop> {
 public:
  // Along a smooth curve.
  DragNDrop(glm::vec3 start, glm::vec3 end, float duration);
  DragNDrop(std::vector<glm::vec3> points, float duration, PathType type, PathMode mode);
  // Through where the objects stand now; the first is the step's place.
  DragNDrop(const Object& start, const Object& end, float duration, PathType type, PathMode mode);
  DragNDrop(const std::vector<const Object*>& places, float duration, PathType type, PathMode mode);

  DragNDrop& SetLoops(int cycles, LoopKind type = LoopKind::Restart);
  DragNDrop& SetPathMode(PathMode mode);
  DragNDrop& SetPathType(PathType type);
  // Also holds the carry.
  void Pause() override;

 protected:
  void DefineAnimation() override;
  void CreateTweens() override;

 private:
  enum class Phase { Press, Drag, Release };
  // Shows the carry at `t` seconds into a cycle.
  void Show(float t);

  std::vector<glm::vec3> way_points_;
  PathType type_;
  PathMode mode_;
  float duration_;
  std::shared_ptr<FingerPath> path_;
  float drag_seconds_ = 0;
  Phase phase_ = Phase::Press;
  float last_t_ = -1;
  int reached_ = 0;
};

}  // namespace engine::tutorials
