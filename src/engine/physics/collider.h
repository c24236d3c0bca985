#pragma once
#include <optional>

#include "engine/core/ray.h"
#include "engine/physics/ray_hit.h"
#include "engine/scene/component.h"

namespace engine {

// A 3D shape on an object that rays can meet. It follows the object's world transform each time
// it is asked; only colliders that are enabled on an active object count.
class Collider : public Component {
 public:
  // The first point where a world ray enters the shape within max_distance (metres).
  virtual std::optional<RayHit> Raycast(const Ray& ray, float max_distance) const = 0;
};

}  // namespace engine
