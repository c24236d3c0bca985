/*
 * Maps a fraction of a path's length to a position and to the last point passed. The constructor
 * measures the distance to each point once into reach_, which WaypointAt and the straight-line
 * case of At search; positions on a curve come from the curve itself.
 */
#include "game/hints/finger_path.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace engine::tutorials {
namespace {

constexpr int kSamplesPerSegment = 10;  // how finely a curve's way points are found along it

}  // namespace

// curve_ is built from the member points_, not the moved-from parameter, so points_ must stay
// declared before curve_.
FingerPath::FingerPath(std::vector<glm::vec3> points, PathType type)
    : points_(std::move(points)), type_(type), curve_(points_, false) {
  reach_.assign(points_.size(), 0.0f);
  float along = 0;
  for (size_t i = 1; i < points_.size(); ++i) {
    if (type_ == PathType::Linear) {
      along += glm::distance(points_[i - 1], points_[i]);
    } else {
      glm::vec3 previous = curve_.PointAtParameter(static_cast<float>(i - 1));
      for (int k = 1; k <= kSamplesPerSegment; ++k) {
        glm::vec3 next =
            curve_.PointAtParameter(static_cast<float>(i - 1) + static_cast<float>(k) / kSamplesPerSegment);
        along += glm::distance(previous, next);
        previous = next;
      }
    }
    reach_[i] = along;
  }
}

float FingerPath::Length() const {
  return type_ == PathType::Linear ? (reach_.empty() ? 0 : reach_.back()) : curve_.Length();
}

glm::vec3 FingerPath::At(float fraction) const {
  if (points_.empty()) return glm::vec3(0);
  if (points_.size() == 1) return points_[0];
  fraction = std::clamp(fraction, 0.0f, 1.0f);
  if (type_ == PathType::CatmullRom) return curve_.PointAtFraction(fraction);
  const float distance = fraction * Length();
  for (size_t i = 1; i < points_.size(); ++i) {
    // The last segment takes whatever distance is left, so rounding cannot run off the list. With
    // points at 0, 4 and 10 along the path, fraction 0.7 gives distance 7, halfway through the
    // second segment.
    if (distance > reach_[i] && i + 1 < points_.size()) continue;
    const float span = reach_[i] - reach_[i - 1];
    const float t = span > 0 ? (distance - reach_[i - 1]) / span : 1.0f;
    return points_[i - 1] + (points_[i] - points_[i - 1]) * std::clamp(t, 0.0f, 1.0f);
  }
  return points_.back();
}

int FingerPath::WaypointAt(float fraction) const {
  if (points_.empty()) return 0;
  // Scaled by reach_.back() and not Length(), since a curve's sampled distances may differ a
  // little from its own length; fraction 1 thus reaches the last point exactly.
  const float distance = std::clamp(fraction, 0.0f, 1.0f) * reach_.back();
  int reached = 0;
  for (size_t i = 0; i < reach_.size(); ++i)
    if (reach_[i] <= distance) reached = static_cast<int>(i);
  return reached;
}

}  // namespace engine::tutorials
