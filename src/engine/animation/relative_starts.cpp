/*
 * Adds a relative curve's value to what the property read at its first write since Clear: a start
 * of 2 and a value of 0.5 give 2.5.
 */
#include "engine/animation/relative_starts.h"

namespace engine {

float RelativeStarts::Adjust(const ClipCurve& curve, Object& target,
                             const AnimatableProperties::Property& property, float value) {
  if (!curve.relative) return value;
  for (const Start& s : starts_)
    if (s.target == &target && s.property == &property) return s.value + value;
  const float start = property.get(target).value_or(0);
  starts_.push_back({&target, &property, start});
  return start + value;
}

}  // namespace engine
