#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/pointer_events.h"

namespace engine {

class Object;

// Where a finger can touch what: objects by name or path in the live scenes, and the screen
// points at which the pointer raycasters name them nearest, found on a grid over the screen.
class TargetFinder {
 public:
  // Everything under a screen point, nearest first.
  using Raycast = std::function<std::vector<PointerTarget>(glm::vec2 screen_point)>;
  static constexpr float kGridStep = 4;  // pixels; a thing smaller than this may be missed

  // An empty raycast means nothing can be hit yet; grid_step is in pixels.
  TargetFinder(Raycast raycast, int width, int height, float grid_step = kGridStep);

  // An object by path ("Room/Fridge", from a root) or by name, active scene first.
  static Object* Find(std::string_view name);
  // The point of the grid nearest the middle of where `name` or one of its children is hit
  // first; false with a reason when no visible point hits it.
  bool PointFor(std::string_view name, glm::vec2& out, std::string& error) const;

  struct Hittable {
    Object* object;
    float x, y, width, height;      // the grid points that hit it, pixels from the bottom left
    std::vector<glm::vec2> points;  // those points themselves
  };
  // Every object that some point of the screen hits first, in the order the grid meets them.
  std::vector<Hittable> Hittables() const;

 private:
  // The nearest object at each grid point, row by row from the bottom left; null where none.
  std::vector<Object*> NearestOnGrid() const;
  int Columns() const;
  int Rows() const;
  glm::vec2 GridPoint(int index) const;

  Raycast raycast_;
  int width_, height_;
  float grid_step_;
};

}  // namespace engine
