#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/tween/path.h"

namespace engine::tutorials {

// How a dragging finger runs between its points.
enum class PathType { Linear, CatmullRom };
// Which axes a path is meant in; the finger never turns along its path, so every mode moves it alike.
enum class PathMode { Ignore, Full3D, TopDown2D, Sidescroller2D };

// The way a dragging finger travels through its points at constant speed: straight from point to
// point, or along a smooth curve through them.
class FingerPath {
 public:
  FingerPath(std::vector<glm::vec3> points, PathType type);

  float Length() const;
  // The place at a fraction of the length (0 the first point, 1 the last).
  glm::vec3 At(float fraction) const;
  // The index of the last point reached at a fraction of the length.
  int WaypointAt(float fraction) const;

 private:
  std::vector<glm::vec3> points_;
  PathType type_;
  CatmullRomPath curve_;
  std::vector<float> reach_;  // reach_[i]: distance along the path at point i
};

}  // namespace engine::tutorials
