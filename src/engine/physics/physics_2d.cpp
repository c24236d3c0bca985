/*
 * Finds 2D colliders under a point or along a ray, filtering by layer first. The point search
 * ignores z when testing and uses it only to order the results. The ray search meets each
 * collider's plane of constant z, then asks the collider whether the crossing lies on its shape,
 * and orders by distance along the ray.
 */
#include "engine/physics/physics_2d.h"

#include <algorithm>

#include "engine/physics/collider_2d.h"
#include "engine/render/layer_mask.h"
#include "engine/render/live_components.h"

namespace engine {
Collider2D* Physics2D::OverlapPoint(glm::vec2 point, std::uint32_t layer_mask) {
  std::vector<Collider2D*> all = OverlapPointAll(point, layer_mask);
  // The list is already sorted by depth, so its front is the topmost.
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(glm::vec2 point, std::uint32_t layer_mask) {
  std::vector<Collider2D*> found;
  for (Collider2D* collider : LiveComponents<Collider2D>())
    if (LayerMask{layer_mask}.Contains(collider->GetObject().Layer()) && collider->OverlapPoint(point))
      found.push_back(collider);
  std::stable_sort(found.begin(), found.end(),
                   [](const Collider2D* a, const Collider2D* b) { return a->Depth() < b->Depth(); });
  return found;
}

std::vector<Collider2DHit> Physics2D::RaycastAll(const Ray& ray, float max_distance,
                                                 std::uint32_t layer_mask) {
  std::vector<Collider2DHit> hits;
  if (ray.direction.z == 0) return hits;  // along the planes: it crosses none of them
  for (Collider2D* collider : LiveComponents<Collider2D>()) {
    if (!LayerMask{layer_mask}.Contains(collider->GetObject().Layer())) continue;
    // From z = -10 with direction z 0.5, the plane z = 0 is met at distance 20. A negative result
    // means the plane lies behind the origin.
    const float distance = (collider->Depth() - ray.origin.z) / ray.direction.z;
    if (distance < 0 || distance > max_distance) continue;
    const glm::vec3 point = ray.PointAt(distance);
    // The crossing is on the collider's plane by construction, so x and y settle the test.
    if (collider->OverlapPoint(glm::vec2(point)))
      hits.push_back({collider, &collider->GetObject(), point, distance});
  }
  std::stable_sort(hits.begin(), hits.end(),
                   [](const Collider2DHit& a, const Collider2DHit& b) { return a.distance < b.distance; });
  return hits;
}

}  // namespace engine
