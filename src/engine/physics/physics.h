#pragma once
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/ray.h"
#include "engine/physics/ray_hit.h"

namespace engine {

class Collider;
class Object;

// A ray's meeting with a 3D collider. The pointers hold until the end of the frame.
struct ColliderHit : RayHit {
  Collider* collider = nullptr;
  Object* object = nullptr;
};

// Ray casts against every active, enabled 3D collider whose object's layer is in the mask.
class Physics {
 public:
  // Every layer but "Ignore Raycast".
  static constexpr std::uint32_t kDefaultLayers = ~(1u << 2);

  static std::optional<ColliderHit> Raycast(const Ray& ray, float max_distance = kUnlimitedDistance,
                                            std::uint32_t layer_mask = kDefaultLayers);
  // Nearest first; equal distances keep scene order.
  static std::vector<ColliderHit> RaycastAll(const Ray& ray, float max_distance = kUnlimitedDistance,
                                             std::uint32_t layer_mask = kDefaultLayers);
  // The mask of named layers; unknown names add nothing.
  static std::uint32_t Mask(std::initializer_list<std::string_view> layer_names);
};

}  // namespace engine
