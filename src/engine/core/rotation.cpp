#include "engine/core/rotation.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/mat3x3.hpp>

namespace engine {
namespace {

constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;
// Below this cosine of the pitch the yaw and roll axes coincide and roll is folded into yaw.
constexpr double kPoleCosine = 1e-6;

}  // namespace

float WrapAngle(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0) wrapped += 360.0f;
  // A tiny negative input rounds up to exactly 360 above.
  if (wrapped >= 360.0f) wrapped = 0;
  return wrapped;
}

float DeltaAngle(float from_degrees, float to_degrees) {
  float delta = WrapAngle(to_degrees - from_degrees);
  return delta > 180.0f ? delta - 360.0f : delta;
}

float MoveTowardsAngle(float current, float target, float max_delta) {
  float delta = DeltaAngle(current, target);
  if (std::abs(delta) <= max_delta) return WrapAngle(target);
  return WrapAngle(current + std::copysign(max_delta, delta));
}

glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float max_distance) {
  glm::vec3 offset = target - current;
  float distance = glm::length(offset);
  if (distance <= max_distance || distance == 0) return target;
  return current + offset * (max_distance / distance);
}

bool Approximately(const glm::vec3& a, const glm::vec3& b) {
  glm::vec3 d = a - b;
  return glm::dot(d, d) < 1e-10f;
}

glm::quat EulerToQuat(const glm::vec3& degrees) {
  glm::vec3 r = glm::radians(degrees);
  glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return qy * qx * qz;
}

glm::vec3 QuatToEuler(const glm::quat& rotation) {
  // Worked in double from the normalised quaternion so that angles near the poles keep their
  // precision. With M = Ry * Rx * Rz: m12 = -sin x, m02 / m22 = tan y, m10 / m11 = tan z.
  glm::dquat q = glm::normalize(glm::dquat(rotation));
  glm::dmat3 m = glm::mat3_cast(q);  // m[column][row]
  auto at = [&m](int row, int column) { return m[column][row]; };
  double cos_x = std::sqrt(at(0, 2) * at(0, 2) + at(2, 2) * at(2, 2));
  double x = std::atan2(-at(1, 2), cos_x);
  double y = 0;
  double z = 0;
  if (cos_x > kPoleCosine) {
    y = std::atan2(at(0, 2), at(2, 2));
    z = std::atan2(at(1, 0), at(1, 1));
  } else {
    // With z = 0 the first column is (cos y, 0, -sin y).
    y = std::atan2(-at(2, 0), at(0, 0));
  }
  return {WrapAngle(static_cast<float>(x * kDegreesPerRadian)),
          WrapAngle(static_cast<float>(y * kDegreesPerRadian)),
          WrapAngle(static_cast<float>(z * kDegreesPerRadian))};
}

float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) {
  return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

float InverseLerp(float a, float b, float value) {
  if (a == b) return 0;
  return std::clamp((value - a) / (b - a), 0.0f, 1.0f);
}

glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t) {
  glm::quat target = glm::dot(a, b) < 0 ? -b : b;
  return glm::normalize(glm::slerp(a, target, std::clamp(t, 0.0f, 1.0f)));
}

}  // namespace engine
