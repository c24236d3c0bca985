#pragma once
#include <glm/vec2.hpp>

#include "engine/physics/transform_2d.h"
#include "engine/scene/component.h"

namespace engine {

// A flat shape in the plane of its object (world x and y at the object's z), placed by the
// object's world position, turn about z and scale. Only enabled colliders on active objects count.
class Collider2D : public Component {
 public:
  glm::vec2 Offset{0};  // in the object's own units

  // Whether a world point (x, y) lies on the shape; edges count as inside.
  virtual bool OverlapPoint(glm::vec2 world_point) const = 0;
  // The world z of the shape's plane: smaller is nearer a camera that looks along +z.
  float Depth() const;

 protected:
  Transform2D Placement() const;
};

}  // namespace engine
