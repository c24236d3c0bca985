#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

// Rotation and interpolation helpers for the engine's conventions: a left-handed world with y up,
// Euler angles in degrees applied z first, then x, then y (q = qy * qx * qz).

// An angle in degrees folded into [0, 360).
float WrapAngle(float degrees);

// The shortest signed turn from one angle to another, in degrees within (-180, 180].
float DeltaAngle(float from_degrees, float to_degrees);

// Turns `current` towards `target` by at most `max_delta` degrees along the shorter way; the result
// is wrapped to [0, 360).
float MoveTowardsAngle(float current, float target, float max_delta);

// Moves `current` towards `target` by at most `max_distance`, never past it.
glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float max_distance);

// True when the two vectors differ by less than 0.00001 (squared difference below 1e-10).
bool Approximately(const glm::vec3& a, const glm::vec3& b);

// The rotation of Euler angles (x, y, z) in degrees.
glm::quat EulerToQuat(const glm::vec3& degrees);

// The Euler angles of a rotation, each in [0, 360); x lies in [0, 90] or [270, 360). At the poles
// (x at 90 or 270) the whole turn about the vertical is given to y and z is 0.
glm::vec3 QuatToEuler(const glm::quat& rotation);

// Interpolation with t clamped to [0, 1].
float Lerp(float a, float b, float t);
glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t);
// Where `value` lies between a and b, clamped to [0, 1]; 0 when a equals b.
float InverseLerp(float a, float b, float value);
// Spherical interpolation along the shorter arc, with t clamped to [0, 1].
glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);

}  // namespace engine
