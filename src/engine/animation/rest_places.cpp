/*
 * Shifts a curve's value from the rig's rest to the bone's own, which is read once, before the
 * first write, and kept per target and property.
 */
#include "engine/animation/rest_places.h"

#include <algorithm>

namespace engine {

float RestPlaces::Adjust(const ClipCurve& curve, Object& target,
                         const AnimatableProperties::Property& property, float value) {
  int hint = -1;
  return Adjust(curve, target, property, value, hint);
}

float RestPlaces::Adjust(const ClipCurve& curve, Object& target,
                         const AnimatableProperties::Property& property, float value, int& hint) {
  if (!curve.rig_rest) return value;
  const auto is_it = [&](const Place& p) { return p.target == &target && p.property == &property; };
  // A hint is checked before use, so a stale one costs a search and never picks another bone's
  // place.
  if (hint < 0 || static_cast<size_t>(hint) >= places_.size() || !is_it(places_[hint])) {
    hint = static_cast<int>(std::find_if(places_.begin(), places_.end(), is_it) - places_.begin());
    if (static_cast<size_t>(hint) == places_.size())
      places_.push_back({&target, &property, property.get(target).value_or(*curve.rig_rest)});
  }
  // With a rig rest of 1.0, an own rest of 0.8 and a value of 1.1, this gives 0.9.
  return value - *curve.rig_rest + places_[hint].rest;
}

}  // namespace engine
