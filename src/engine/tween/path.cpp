#include "engine/tween/path.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace engine {

CatmullRomPath::CatmullRomPath(std::vector<glm::vec3> points, bool closed)
    : points_(std::move(points)), closed_(closed) {
  int segments = SegmentCount();
  if (segments == 0) return;
  lengths_.reserve(segments * kSamplesPerSegment + 1);
  lengths_.push_back(0);
  glm::vec3 previous = PointAtParameter(0);
  for (int k = 1; k <= segments * kSamplesPerSegment; ++k) {
    glm::vec3 next = PointAtParameter(static_cast<float>(k) / kSamplesPerSegment);
    lengths_.push_back(lengths_.back() + glm::distance(previous, next));
    previous = next;
  }
}

int CatmullRomPath::SegmentCount() const {
  int count = static_cast<int>(points_.size());
  if (count < 2) return 0;
  return closed_ ? count : count - 1;
}

glm::vec3 CatmullRomPath::PointAtParameter(float parameter) const {
  if (points_.empty()) return glm::vec3(0);
  int segments = SegmentCount();
  if (segments == 0) return points_.front();
  parameter = std::clamp(parameter, 0.0f, static_cast<float>(segments));
  int segment = std::min(static_cast<int>(parameter), segments - 1);
  float t = parameter - segment;

  int count = static_cast<int>(points_.size());
  // The neighbours of an open path's ends are mirrored so that the curve leaves its first point
  // heading for the second.
  auto point = [&](int i) -> glm::vec3 {
    if (closed_) return points_[((i % count) + count) % count];
    if (i < 0) return 2.0f * points_[0] - points_[1];
    if (i >= count) return 2.0f * points_[count - 1] - points_[count - 2];
    return points_[i];
  };
  glm::vec3 p0 = point(segment - 1);
  glm::vec3 p1 = point(segment);
  glm::vec3 p2 = point(segment + 1);
  glm::vec3 p3 = point(segment + 2);
  float t2 = t * t;
  float t3 = t2 * t;
  return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

float CatmullRomPath::ParameterAtDistance(float distance) const {
  // The first sample at or past the distance, then a straight-line step back within that sample.
  auto after = std::lower_bound(lengths_.begin(), lengths_.end(), distance);
  if (after == lengths_.begin()) return 0;
  if (after == lengths_.end()) return static_cast<float>(SegmentCount());
  auto before = after - 1;
  float span = *after - *before;
  float within = span > 0 ? (distance - *before) / span : 0.0f;
  return (static_cast<float>(before - lengths_.begin()) + within) / kSamplesPerSegment;
}

glm::vec3 CatmullRomPath::PointAtDistance(float distance) const {
  float length = Length();
  if (length <= 0) return PointAtParameter(0);
  if (closed_) {
    distance = std::fmod(distance, length);
    if (distance < 0) distance += length;
  } else {
    distance = std::clamp(distance, 0.0f, length);
  }
  return PointAtParameter(ParameterAtDistance(distance));
}

glm::vec3 CatmullRomPath::PointAtFraction(float fraction) const {
  return PointAtDistance(fraction * Length());
}

glm::vec3 CatmullRomPath::LookAhead(float fraction, float ahead) const {
  float target = fraction + ahead;
  if (closed_ || target <= 1) return PointAtFraction(target);
  // Past the end: continue along the direction of the last sample step.
  float length = Length();
  glm::vec3 end = PointAtFraction(1);
  float step = 1.0f / (SegmentCount() * kSamplesPerSegment);
  glm::vec3 direction = end - PointAtParameter(SegmentCount() - step);
  float direction_length = glm::length(direction);
  if (direction_length <= 0) return end;
  return end + direction / direction_length * ((target - 1) * length);
}

}  // namespace engine
