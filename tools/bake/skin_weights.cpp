#include "bake/skin_weights.h"

#include <algorithm>
#include <vector>

#include <glm/geometric.hpp>

namespace bake {
namespace {

// 0 at or below 0, 1 at or above 1, with a flat start and end so that weights have no kinks.
float SmoothStep(float x) {
  x = std::clamp(x, 0.0f, 1.0f);
  return x * x * (3 - 2 * x);
}

float SegmentDistance(const Bone& bone, glm::vec3 p) {
  if (!bone.tail) return glm::distance(p, bone.head);
  const glm::vec3 axis = *bone.tail - bone.head;
  const float length2 = glm::dot(axis, axis);
  const float t = length2 > 0 ? std::clamp(glm::dot(p - bone.head, axis) / length2, 0.0f, 1.0f) : 0.0f;
  return glm::distance(p, bone.head + axis * t);
}

}  // namespace

SkinWeights WeighPoint(const Model& model, const Part& part, glm::vec3 point) {
  SkinWeights out;
  if (model.bones.empty()) return out;
  const std::vector<int> own = part.bones.empty() ? std::vector<int>{0} : part.bones;

  std::vector<std::pair<int, float>> shares;
  float nearest = 1e9f;
  for (const int b : own) nearest = std::min(nearest, SegmentDistance(model.bones[size_t(b)], point));
  for (const int b : own) {
    const Bone& bone = model.bones[size_t(b)];
    const float excess = SegmentDistance(bone, point) - nearest;
    // The nearest segment gets 1; another gets a share that fades out over its blend.
    const float share = bone.blend > 0 ? SmoothStep(1 - excess / bone.blend) : float(excess <= 0);
    if (share > 0) shares.emplace_back(b, share);
  }

  // Across the first bone's root joint: half to the parent at the joint, all of it a blend behind.
  const Bone& first = model.bones[size_t(own.front())];
  if (first.parent >= 0 && first.tail && first.blend > 0) {
    const glm::vec3 axis = glm::normalize(*first.tail - first.head);
    const float along = glm::dot(point - first.head, axis);
    const float to_parent = SmoothStep(0.5f - along / (2 * first.blend));
    if (to_parent > 0) {
      float total = 0;
      for (const auto& s : shares) total += s.second;
      for (auto& s : shares) s.second *= (1 - to_parent) / total;
      shares.emplace_back(first.parent, to_parent);
    }
  }

  std::sort(shares.begin(), shares.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  if (shares.size() > 4) shares.resize(4);
  float total = 0;
  for (const auto& s : shares) total += s.second;
  out.weights = glm::vec4(0);
  for (size_t k = 0; k < shares.size(); ++k) {
    out.bones[k] = std::uint8_t(shares[k].first);
    out.weights[int(k)] = shares[k].second / total;
  }
  return out;
}

}  // namespace bake
