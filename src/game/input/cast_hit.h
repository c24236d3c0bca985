#pragma once
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/physics/ray_hit.h"
#include "engine/scene/object.h"

namespace engine {

// What a cast under the finger met; it may be kept across frames, so it holds handles, not pointers.
struct CastHit {
  RayHit hit;
  Ref<Collider> collider;  // empty when the cast met nothing
  Ref<Object> object;

  bool Hit() const { return static_cast<bool>(collider); }
};

}  // namespace engine
