/*
 * Sorts hits in place by distance alone, using a stable sort for ties.
 */
#include "engine/physics/ray_hit.h"

#include <algorithm>

namespace engine {

void SortByDistance(std::vector<RayHit>& hits) {
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
}

}  // namespace engine
