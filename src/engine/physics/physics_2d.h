#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/ray.h"
#include "engine/physics/physics.h"

namespace engine {

class Collider2D;
class Object;

// Where a ray crosses a 2D collider's plane on the shape. The pointers hold until the end of the frame.
struct Collider2DHit {
  Collider2D* collider = nullptr;
  Object* object = nullptr;
  glm::vec3 point{0};
  float distance = 0;  // along the ray
};

// Point and ray tests against every active, enabled 2D collider whose object's layer is in the mask.
class Physics2D {
 public:
  // The topmost collider at a world point: the one with the smallest z; null when none.
  static Collider2D* OverlapPoint(glm::vec2 point, std::uint32_t layer_mask = Physics::kDefaultLayers);
  // Topmost first; equal z keeps scene order.
  static std::vector<Collider2D*> OverlapPointAll(glm::vec2 point,
                                                  std::uint32_t layer_mask = Physics::kDefaultLayers);
  // Every collider whose plane the ray crosses on its shape within max_distance, nearest first:
  // how a camera, perspective or not, picks flat things.
  static std::vector<Collider2DHit> RaycastAll(const Ray& ray, float max_distance = kUnlimitedDistance,
                                               std::uint32_t layer_mask = Physics::kDefaultLayers);
};

}  // namespace engine
