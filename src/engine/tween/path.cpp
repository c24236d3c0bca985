/*
 * Measures a curve once, in the constructor, into a table of running lengths, then answers queries
 * by distance or fraction from it. A distance is turned into a curve parameter through the table,
 * and the cubic of that segment is evaluated there. With fewer than two points the table stays
 * empty and the length is 0, so queries give the single point, or the origin if there is none.
 */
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
  for (int k = 0; k < segments * kSamplesPerSegment; ++k) {
    float from = static_cast<float>(k) / kSamplesPerSegment;
    float to = static_cast<float>(k + 1) / kSamplesPerSegment;
    // A running sum that never decreases, as the binary search in ParameterAtDistance needs. Three
    // segments give 31 entries, the first being 0.
    lengths_.push_back(lengths_.back() + ArcLength(from, to));
  }
}

int CatmullRomPath::SegmentCount() const {
  int count = static_cast<int>(points_.size());
  if (count < 2) return 0;
  // A loop has one more segment, from the last point to the first: 4 points give 4 segments closed
  // and 3 open.
  return closed_ ? count : count - 1;
}

// Needs at least one segment; PointAtParameter checks this before calling.
CatmullRomPath::Segment CatmullRomPath::SegmentAt(float parameter) const {
  int segments = SegmentCount();
  parameter = std::clamp(parameter, 0.0f, static_cast<float>(segments));
  // Keeps the very end in the last segment: with 3 segments, parameter 3 gives index 2 and t = 1.
  int index = std::min(static_cast<int>(parameter), segments - 1);
  int count = static_cast<int>(points_.size());
  // The neighbours of an open path's ends are mirrored so that the curve leaves its first point
  // heading for the second.
  auto point = [&](int i) -> glm::vec3 {
    // The remainder of a negative number is negative in C++, so count is added and the remainder
    // taken again: -1 of 4 becomes 3.
    if (closed_) return points_[((i % count) + count) % count];
    if (i < 0) return 2.0f * points_[0] - points_[1];
    if (i >= count) return 2.0f * points_[count - 1] - points_[count - 2];
    return points_[i];
  };
  glm::vec3 p0 = point(index - 1);
  glm::vec3 p1 = point(index);
  glm::vec3 p2 = point(index + 1);
  glm::vec3 p3 = point(index + 2);
  // Power form: position = a + b t + c t^2 + d t^3.
  return {parameter - index, p1, 0.5f * (p2 - p0), 0.5f * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3),
          0.5f * (3.0f * p1 - p0 - 3.0f * p2 + p3)};
}

glm::vec3 CatmullRomPath::PointAtParameter(float parameter) const {
  if (points_.empty()) return glm::vec3(0);
  if (SegmentCount() == 0) return points_.front();
  Segment s = SegmentAt(parameter);
  return s.a + s.t * (s.b + s.t * (s.c + s.t * s.d));
}

float CatmullRomPath::Speed(float parameter) const {
  Segment s = SegmentAt(parameter);
  // The length of the derivative b + 2ct + 3dt^2.
  return glm::length(s.b + s.t * (2.0f * s.c + 3.0f * s.t * s.d));
}

float CatmullRomPath::ArcLength(float from, float to) const {
  // Five-point Gauss-Legendre quadrature of the speed; exact enough within one table step.
  constexpr float kNodes[5] = {0.0f, -0.5384693101f, 0.5384693101f, -0.9061798459f, 0.9061798459f};
  constexpr float kWeights[5] = {0.5688888889f, 0.4786286705f, 0.4786286705f, 0.2369268851f, 0.2369268851f};
  float middle = (from + to) / 2;
  float half = (to - from) / 2;
  float sum = 0;
  for (int i = 0; i < 5; ++i) sum += kWeights[i] * Speed(middle + half * kNodes[i]);
  // The weights add up to 2, the width of [-1, 1], so half scales the sum to the real interval: a
  // constant speed v over a step of 0.1 gives 2v * 0.05 = 0.1v.
  return sum * half;
}

float CatmullRomPath::ParameterAtDistance(float distance) const {
  // The table finds the step; a few Newton steps on the exact length place the point within it.
  constexpr int kNewtonSteps = 4;
  auto after = std::lower_bound(lengths_.begin(), lengths_.end(), distance);
  if (after == lengths_.begin()) return 0;
  if (after == lengths_.end()) return static_cast<float>(SegmentCount());
  auto before = after - 1;
  float span = *after - *before;
  float low = static_cast<float>(before - lengths_.begin()) / kSamplesPerSegment;
  float high = low + 1.0f / kSamplesPerSegment;
  float wanted = distance - *before;
  // First guess by linear interpolation: with entries 7 and 8 at 2.0 and 2.5, distance 2.2 gives
  // 0.7 + 0.4 * 0.1 = 0.74.
  float parameter = low + (span > 0 ? wanted / span : 0.0f) * (high - low);
  for (int i = 0; i < kNewtonSteps; ++i) {
    float speed = Speed(parameter);
    // Speed can be zero, for example where points coincide; the current guess then stands instead
    // of dividing by it.
    if (speed <= 0) break;
    // The clamp holds the guess within its table step, so ArcLength stays within one segment.
    parameter = std::clamp(parameter - (ArcLength(low, parameter) - wanted) / speed, low, high);
  }
  return parameter;
}

glm::vec3 CatmullRomPath::PointAtDistance(float distance) const {
  float length = Length();
  if (length <= 0) return PointAtParameter(0);
  if (closed_) {
    distance = std::fmod(distance, length);
    // fmod keeps the sign: on a loop of length 10, -3 stays -3 and becomes 7 here.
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
  // Without a direction there is nothing to extend along, so the end point itself is returned.
  if (direction_length <= 0) return end;
  // On a path of length 10, fraction 0.995 and ahead 0.01 give a target of 1.005, a point 0.05
  // beyond the end.
  return end + direction / direction_length * ((target - 1) * length);
}

}  // namespace engine
