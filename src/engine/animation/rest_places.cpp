#include "engine/animation/rest_places.h"

namespace engine {

float RestPlaces::Adjust(const ClipCurve& curve, Object& target,
                         const AnimatableProperties::Property& property, float value) {
  if (!curve.rig_rest) return value;
  for (const Place& p : places_)
    if (p.target == &target && p.property == &property) return value - *curve.rig_rest + p.rest;
  const float rest = property.get(target).value_or(*curve.rig_rest);
  places_.push_back({&target, &property, rest});
  return value - *curve.rig_rest + rest;
}

}  // namespace engine
