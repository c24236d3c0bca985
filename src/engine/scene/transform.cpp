#include "engine/scene/transform.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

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
  dirty_ = false;
  MarkDirty();
}

void Transform::SetLocalRotation(glm::quat q) {
  rotation_ = glm::normalize(q);
  euler_ = ToEuler(rotation_);
  dirty_ = false;
  MarkDirty();
}

void Transform::SetLocalEuler(glm::vec3 degrees) {
  euler_ = WrapEuler(degrees);
  rotation_ = FromEuler(degrees);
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
  return parent ? ToEuler(Rotation()) : euler_;
}

void Transform::SetEuler(glm::vec3 degrees) {
  const Transform* parent = ParentTransform();
  if (parent) {
    SetRotation(FromEuler(degrees));
  } else {
    SetLocalEuler(degrees);
  }
}

glm::vec3 Transform::LossyScale() const {
  const glm::mat4& m = LocalToWorld();
  return {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))};
}

glm::quat Transform::FromEuler(glm::vec3 d) {
  glm::vec3 r = glm::radians(d);
  glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return qy * qx * qz;
}

glm::vec3 Transform::WrapEuler(glm::vec3 d) {
  for (int i = 0; i < 3; ++i) {
    float a = std::fmod(d[i], 360.0f);
    if (a < 0) a += 360.0f;
    if (a >= 360.0f) a -= 360.0f;
    d[i] = a;
  }
  return d;
}

// Inverse of FromEuler: R = Ry * Rx * Rz, so m[2][1] (row 1 of the z column... ) holds -sin x.
glm::vec3 Transform::ToEuler(glm::quat q) {
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // Column-major: m[c][r]. For R = Ry Rx Rz: R(1,2) = -sin(x).
  float sx = -m[2][1];
  sx = std::fmax(-1.0f, std::fmin(1.0f, sx));
  float x = std::asin(sx), y, z;
  if (std::fabs(sx) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: put all of the turn into y.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return WrapEuler(glm::degrees(glm::vec3(x, y, z)));
}

}  // namespace engine
