#pragma once
#include <vector>

#include "engine/animation/animatable_property.h"
#include "engine/animation/animation_clip.h"
#include "engine/scene/object.h"

namespace engine {

// Where each property a clip moves by offsets stood when the clip began to play, so that a prop the
// code has just put somewhere falls or wobbles from there. Taken at the first write after Clear.
class RelativeStarts {
 public:
  // The value to write for the curve's value on the target: unchanged unless the curve is relative.
  float Adjust(const ClipCurve& curve, Object& target, const AnimatableProperties::Property& property,
               float value);
  // Forgets the starts, for a clip that begins again.
  void Clear() { starts_.clear(); }

 private:
  struct Start {
    const Object* target;
    const AnimatableProperties::Property* property;
    float value;
  };
  std::vector<Start> starts_;
};

}  // namespace engine
