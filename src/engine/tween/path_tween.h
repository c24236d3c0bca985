#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/ref.h"
#include "engine/tween/path.h"
#include "engine/tween/tween.h"

namespace engine {

class Object;

struct PathOptions {
  bool closed = false;     // runs on from the last point back to the first
  bool world = false;      // points in world space, or in the parent's
  bool face_ahead = true;  // turns the object's forward towards a point a little further on
  bool by_speed = false;   // the given time is a speed, units a second
  float look_ahead = CatmullRomPath::kLookAheadFraction;  // fraction of the path
};

// Moves an object along a smooth path through points at constant speed, in full 3D.
class PathTween : public Tween {
 public:
  static constexpr Ease kDefaultEase = Ease::Linear;

  // duration_or_speed is seconds, or units a second with options.by_speed.
  PathTween(Object& object, std::vector<glm::vec3> points, float duration_or_speed, PathOptions options);

  const CatmullRomPath& Path() const { return path_; }

 protected:
  void Apply(float fraction) override;

 private:
  Ref<Object> object_;
  CatmullRomPath path_;
  PathOptions options_;
};

}  // namespace engine
