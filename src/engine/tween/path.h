#pragma once
#include <vector>

#include <glm/vec3.hpp>

namespace engine {

// A smooth Catmull-Rom curve through 3D points, open or a closed loop, travelled at constant speed:
// a table of lengths at ten samples per segment finds the step holding a distance, and the point is
// placed within that step by its exact length.
class CatmullRomPath {
 public:
  // How far ahead LookAhead looks by default, as a fraction of the whole path.
  static constexpr float kLookAheadFraction = 0.01f;

  // An open path starts at the first point and ends at the last; a closed one runs on from the last
  // point back to the first.
  CatmullRomPath(std::vector<glm::vec3> points, bool closed);

  float Length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
  bool Closed() const { return closed_; }

  // The point `distance` along the path; clamped to the ends of an open path, wrapped on a loop.
  glm::vec3 PointAtDistance(float distance) const;
  // The point at a fraction of the length (0 the start, 1 the end).
  glm::vec3 PointAtFraction(float fraction) const;
  // A point a little further on, for facing along the path. Past the end of an open path it runs
  // on along the final direction, so it never coincides with the point itself.
  glm::vec3 LookAhead(float fraction, float ahead = kLookAheadFraction) const;

  // The curve at its own parameter: segment i spans [i, i + 1). Not at constant speed.
  glm::vec3 PointAtParameter(float parameter) const;

 private:
  static constexpr int kSamplesPerSegment = 10;

  // The segment holding a parameter, in power form, with the parameter within it.
  struct Segment {
    float t;
    glm::vec3 a, b, c, d;
  };

  int SegmentCount() const;
  Segment SegmentAt(float parameter) const;
  // Length of the curve per unit of parameter.
  float Speed(float parameter) const;
  // The length between two parameters within one segment.
  float ArcLength(float from, float to) const;
  // The curve parameter `distance` along the path, for distance within [0, Length()].
  float ParameterAtDistance(float distance) const;

  std::vector<glm::vec3> points_;
  bool closed_;
  // lengths_[k]: the length up to parameter k / kSamplesPerSegment.
  std::vector<float> lengths_;
};

}  // namespace engine
