/*
 * Keeps local values and derives the world matrix from them on demand. A setter marks its
 * transform and those below it dirty; LocalToWorld rebuilds a dirty matrix, bringing the parents
 * up to date first. So below a dirty transform everything is dirty too, which lets MarkDirty stop
 * early.
 */
#include "engine/scene/transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/rotation.h"
#include "engine/scene/object.h"

namespace engine {

const Transform* Transform::ParentTransform() const {
  Object* parent = owner_.Parent();
  return parent ? &parent->GetTransform() : nullptr;
}

void Transform::MarkDirty() const {
  if (dirty_) return;  // everything below is dirty already
  dirty_ = true;
  for (size_t i = 0; i < owner_.ChildCount(); ++i) owner_.Child(i)->GetTransform().MarkDirty();
}

void Transform::SetLocalPosition(glm::vec3 p) {
  position_ = p;
  // Cleared so that MarkDirty doesn't return early and walks the children even if this transform
  // was dirty already.
  dirty_ = false;
  MarkDirty();
}

void Transform::SetLocalRotation(glm::quat q) {
  rotation_ = glm::normalize(q);
  euler_ = QuatToEuler(rotation_);
  dirty_ = false;
  MarkDirty();
}

void Transform::SetLocalEuler(glm::vec3 degrees) {
  euler_ = {WrapAngle(degrees.x), WrapAngle(degrees.y), WrapAngle(degrees.z)};
  rotation_ = EulerToQuat(degrees);
  dirty_ = false;
  MarkDirty();
}

void Transform::SetLocalScale(glm::vec3 s) {
  scale_ = s;
  dirty_ = false;
  MarkDirty();
}

const glm::mat4& Transform::LocalToWorld() const {
  if (dirty_) {
    // Read from right to left: a point is scaled, then rotated, then moved.
    glm::mat4 local = glm::translate(glm::mat4(1), position_) * glm::mat4_cast(rotation_) *
                      glm::scale(glm::mat4(1), scale_);
    const Transform* parent = ParentTransform();
    world_ = parent ? parent->LocalToWorld() * local : local;
    dirty_ = false;
  }
  return world_;
}

glm::vec3 Transform::Position() const { return glm::vec3(LocalToWorld()[3]); }

void Transform::SetPosition(glm::vec3 p) {
  const Transform* parent = ParentTransform();
  // With an unrotated, unscaled parent at (1, 0, 0), a world position of (3, 0, 0) is stored as
  // (2, 0, 0).
  SetLocalPosition(parent ? parent->InverseTransformPoint(p) : p);
}

glm::quat Transform::Rotation() const {
  const Transform* parent = ParentTransform();
  return parent ? parent->Rotation() * rotation_ : rotation_;
}

void Transform::SetRotation(glm::quat q) {
  const Transform* parent = ParentTransform();
  SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * q : q);
}

glm::vec3 Transform::Euler() const {
  const Transform* parent = ParentTransform();
  // A root answers with its stored angles; under a parent they are worked out from the combined
  // rotation.
  return parent ? QuatToEuler(Rotation()) : euler_;
}

void Transform::SetEuler(glm::vec3 degrees) {
  const Transform* parent = ParentTransform();
  if (parent) {
    SetRotation(EulerToQuat(degrees));
  } else {
    SetLocalEuler(degrees);
  }
}

// Takes the lengths of the matrix columns, so signs are lost: a root scaled (-2, 1, 1) gives (2,
// 1, 1).
glm::vec3 Transform::LossyScale() const {
  const glm::mat4& m = LocalToWorld();
  return {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))};
}

}  // namespace engine
