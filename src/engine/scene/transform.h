#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class Object;

// Where an object is: position, rotation and scale relative to its parent, and the world
// values derived from them. Euler angles are degrees applied z, x, y; a transform gives back
// the angles it was given (wrapped to [0, 360)), not a round trip through a quaternion.
class Transform {
 public:
  explicit Transform(Object& owner) : owner_(owner) {}

  glm::vec3 LocalPosition() const { return position_; }
  void SetLocalPosition(glm::vec3 p);
  glm::quat LocalRotation() const { return rotation_; }
  void SetLocalRotation(glm::quat q);
  glm::vec3 LocalEuler() const { return euler_; }
  void SetLocalEuler(glm::vec3 degrees);
  glm::vec3 LocalScale() const { return scale_; }
  void SetLocalScale(glm::vec3 s);

  glm::vec3 Position() const;
  void SetPosition(glm::vec3 p);
  glm::quat Rotation() const;
  void SetRotation(glm::quat q);
  glm::vec3 Euler() const;
  void SetEuler(glm::vec3 degrees);
  glm::vec3 LossyScale() const;

  const glm::mat4& LocalToWorld() const;
  glm::mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
  glm::vec3 TransformPoint(glm::vec3 p) const { return glm::vec3(LocalToWorld() * glm::vec4(p, 1)); }
  glm::vec3 InverseTransformPoint(glm::vec3 p) const { return glm::vec3(WorldToLocal() * glm::vec4(p, 1)); }
  glm::vec3 TransformDirection(glm::vec3 d) const { return Rotation() * d; }
  glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }

  // Called by the hierarchy when the parent changes, and by any change above this one.
  void MarkDirty() const;

 private:
  const Transform* ParentTransform() const;

  Object& owner_;
  glm::vec3 position_{0};
  glm::quat rotation_{1, 0, 0, 0};
  glm::vec3 euler_{0};
  glm::vec3 scale_{1};
  mutable glm::mat4 world_{1};
  mutable bool dirty_ = true;
};

}  // namespace engine
