/*
 * Runs a ray over the live 3D colliders, filtering by layer before the shape test. Raycast keeps
 * one nearest hit and shortens the search as it goes; RaycastAll gathers a hit from each collider
 * that is met and sorts afterwards.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/layer_mask.h"
#include "engine/render/live_components.h"
#include "engine/scene/layers.h"

namespace engine {
std::optional<ColliderHit> Physics::Raycast(const Ray& ray, float max_distance, std::uint32_t layer_mask) {
  std::optional<ColliderHit> nearest;
  for (Collider* collider : LiveComponents<Collider>()) {
    if (!LayerMask{layer_mask}.Contains(collider->GetObject().Layer())) continue;
    // After a hit at 4, later colliders are searched only up to 4, which lets them reject sooner.
    const float limit = nearest ? nearest->distance : max_distance;
    std::optional<RayHit> hit = collider->Raycast(ray, limit);
    // A collider at exactly the same distance does not replace the earlier one, matching the first
    // entry of RaycastAll.
    if (!hit || (nearest && hit->distance >= nearest->distance)) continue;
    nearest = ColliderHit{*hit, collider, &collider->GetObject()};
  }
  return nearest;
}

std::vector<ColliderHit> Physics::RaycastAll(const Ray& ray, float max_distance, std::uint32_t layer_mask) {
  std::vector<ColliderHit> hits;
  for (Collider* collider : LiveComponents<Collider>()) {
    if (!LayerMask{layer_mask}.Contains(collider->GetObject().Layer())) continue;
    if (std::optional<RayHit> hit = collider->Raycast(ray, max_distance))
      hits.push_back(ColliderHit{*hit, collider, &collider->GetObject()});
  }
  std::stable_sort(hits.begin(), hits.end(),
                   [](const ColliderHit& a, const ColliderHit& b) { return a.distance < b.distance; });
  return hits;
}

std::uint32_t Physics::Mask(std::initializer_list<std::string_view> layer_names) {
  std::uint32_t mask = 0;
  // Layer bits are joined with OR, so a repeated name changes nothing and an empty list gives 0.
  for (std::string_view name : layer_names) mask |= Layers::Mask(name);
  return mask;
}

}  // namespace engine
