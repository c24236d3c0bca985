#include "engine/tween/path_tween.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr float kMinFacingDistance = 1e-6f;  // closer than this, there is no direction to face

float DurationOf(const CatmullRomPath& path, float duration_or_speed, bool by_speed) {
  if (!by_speed) return duration_or_speed;
  return duration_or_speed > 0 ? path.Length() / duration_or_speed : 0.0f;
}

// The rotation that turns +z, the object's forward, towards a direction, keeping up as near +y as it can.
glm::quat Facing(glm::vec3 direction) {
  glm::vec3 up(0, 1, 0);
  if (std::abs(glm::dot(direction, up)) > 0.999f) up = glm::vec3(0, 0, 1);
  return glm::quatLookAtLH(direction, up);
}

}  // namespace

PathTween::PathTween(Object& object, std::vector<glm::vec3> points, float duration_or_speed,
                     PathOptions options)
    : Tween(0, kDefaultEase), object_(&object), path_(std::move(points), options.closed), options_(options) {
  SetDuration(DurationOf(path_, duration_or_speed, options.by_speed));
  SetTarget(&object);
}

void PathTween::Apply(float fraction) {
  Object* o = object_.Get();
  if (!o) return;
  Transform& t = o->GetTransform();
  glm::vec3 at = path_.PointAtFraction(fraction);
  if (options_.world) {
    t.SetPosition(at);
  } else {
    t.SetLocalPosition(at);
  }
  if (!options_.face_ahead) return;
  glm::vec3 ahead = path_.LookAhead(fraction, options_.look_ahead) - at;
  if (glm::length(ahead) < kMinFacingDistance) return;
  glm::quat facing = Facing(glm::normalize(ahead));
  if (options_.world) {
    t.SetRotation(facing);
  } else {
    t.SetLocalRotation(facing);
  }
}

}  // namespace engine
