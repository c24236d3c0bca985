#include "bake/occlusion.h"

#include <algorithm>
#include <array>

#include <glm/geometric.hpp>

namespace bake {
namespace {

float BoxDistance(glm::vec3 p, glm::vec3 low, glm::vec3 high) {
  return glm::length(glm::max(glm::max(low - p, p - high), glm::vec3(0)));
}

// Distance to the nearest occluding part, or `limit` where none is nearer than that.
float NearestPart(const Model& model, glm::vec3 p, float limit) {
  float d = limit;
  for (const Part& part : model.parts)
    if (part.casts_occlusion && BoxDistance(p, part.field.Low(), part.field.High()) < std::max(d, 1e-5f))
      d = std::min(d, part.field.Distance(p));
  return d;
}

}  // namespace

float Occlusion(const Model& model, glm::vec3 point, glm::vec3 normal, float radius) {
  // Straight out, and four leaning sideways and a little up.
  static constexpr std::array<glm::vec3, 5> kLeans{
      {{0, 0, 0}, {0.75f, 0.3f, 0}, {-0.75f, 0.3f, 0}, {0, 0.3f, 0.75f}, {0, 0.3f, -0.75f}}};
  static constexpr std::array<float, 3> kReach{0.22f, 0.55f, 1.0f};
  // Scales the mean shortfall so that a right-angled crease reads about half dark.
  constexpr float kStrength = 1.35f;
  float shortfall = 0;
  for (const glm::vec3& lean : kLeans) {
    const glm::vec3 dir = glm::normalize(normal + lean);
    const float along = glm::dot(dir, normal);
    for (const float reach : kReach) {
      const float expected = reach * radius * along;
      const float found = NearestPart(model, point + dir * (reach * radius), expected);
      shortfall += std::clamp(1 - found / expected, 0.0f, 1.3f);
    }
  }
  return std::clamp(1 - kStrength * shortfall / float(kLeans.size() * kReach.size()), 0.0f, 1.0f);
}

}  // namespace bake
