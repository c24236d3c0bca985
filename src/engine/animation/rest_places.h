#pragma once
#include <vector>

#include "engine/animation/animatable_property.h"
#include "engine/animation/animation_clip.h"
#include "engine/scene/object.h"

namespace engine {

// Where each bone stood before a player first moved it. A composed clip's places are the rig's rest
// plus an offset; the player puts that offset on the bone's own rest instead, so one clip fits every
// character of a rig whatever its size and proportions.
class RestPlaces {
 public:
  // The value to write for the curve's value on the target: unchanged unless the curve is a place
  // from a rig's rest.
  float Adjust(const ClipCurve& curve, Object& target, const AnimatableProperties::Property& property,
               float value);
  // The same, with `hint` remembering where the place is kept, for a player that writes the same
  // curve every frame (-1 at first).
  float Adjust(const ClipCurve& curve, Object& target, const AnimatableProperties::Property& property,
               float value, int& hint);

 private:
  struct Place {
    const Object* target;
    const AnimatableProperties::Property* property;
    float rest;
  };
  std::vector<Place> places_;
};

}  // namespace engine
