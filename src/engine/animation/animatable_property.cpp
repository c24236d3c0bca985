/*
 * Builds a registry of named float accessors, so that a caller can read or write a property of an
 * object knowing only its name. The built-in entries cover the local position, euler angles and
 * scale by axis, and "active"; components add theirs through Register, and Reset goes back to the
 * built-in set. A name registered again replaces the earlier property.
 */
#include "engine/animation/animatable_property.h"

#include <glm/glm.hpp>

namespace engine {
namespace {

using Getter = glm::vec3 (Transform::*)() const;
using Setter = void (Transform::*)(glm::vec3);

// Turns a vec3 getter and setter into a property of one axis. Writing reads the whole vector,
// changes one component and sets it back, so the other two axes keep their values.
AnimatableProperties::Property Axis(Getter get, Setter set, int axis) {
  return {[get, axis](Object& o) -> std::optional<float> { return (o.GetTransform().*get)()[axis]; },
          [get, set, axis](Object& o, float v) {
            glm::vec3 value = (o.GetTransform().*get)();
            // An exact match skips the setter, so a curve that holds still does not touch the
            // transform.
            if (value[axis] == v) return;
            value[axis] = v;
            (o.GetTransform().*set)(value);
          }};
}

}  // namespace

AnimatableProperties& AnimatableProperties::Get() {
  static AnimatableProperties properties;
  return properties;
}

AnimatableProperties::AnimatableProperties() { Reset(); }

void AnimatableProperties::Register(std::string name, Property property) {
  properties_[std::move(name)] = std::move(property);
}

// The pointer survives later additions of other names, since unordered_map does not move its
// elements, but not a Reset, which clears them.
const AnimatableProperties::Property* AnimatableProperties::Find(std::string_view name) const {
  auto it = properties_.find(std::string(name));
  return it == properties_.end() ? nullptr : &it->second;
}

void AnimatableProperties::Reset() {
  properties_.clear();
  constexpr const char* kAxes[] = {"x", "y", "z"};
  for (int i = 0; i < 3; ++i) {
    std::string axis = kAxes[i];
    Register("position." + axis, Axis(&Transform::LocalPosition, &Transform::SetLocalPosition, i));
    Register("euler." + axis, Axis(&Transform::LocalEuler, &Transform::SetLocalEuler, i));
    Register("scale." + axis, Axis(&Transform::LocalScale, &Transform::SetLocalScale, i));
  }
  // On/off through the halfway mark, so that a cross-fade switches once.
  Register("active", {[](Object& o) -> std::optional<float> { return o.ActiveSelf() ? 1.f : 0.f; },
                      [](Object& o, float v) {
                        // Going from 0.4 to 0.6 switches once, and 0.5 itself counts as on;
                        // further values on the same side do not call SetActive again.
                        bool on = v >= 0.5f;
                        if (o.ActiveSelf() != on) o.SetActive(on);
                      }});
}

}  // namespace engine
