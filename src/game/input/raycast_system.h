#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ray.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "game/input/cast_hit.h"

namespace engine {

class InteractiveObject;

// The scene's caster of rays from its camera through the pointer: the drag component asks it what
// lies under the finger, and its notification cast tells interactive objects of enter, stay and exit.
class RaycastSystem : public Component {
 public:
  enum class CastStatus : int32_t { None = 0, Enter = 1, Stay = 2, Exit = 3 };

  static constexpr float kCastDistance = 200;  // world units

  Ref<Camera> CastCamera;  // the main camera when unset
  float CastDistance = kCastDistance;
  bool IsEnabled = true;

  // The caster of the current scene; empty when the scene has none, and then every cast misses.
  static Ref<RaycastSystem> Instance();
  static Event<CastStatus, const CastHit&, InteractiveObject*>& onCast();
  // Asks the scene's caster; a miss when there is none.
  static CastHit CastUnderPointer(uint32_t layer_mask);

  CastHit GetCastedRayForward(uint32_t layer_mask);
  std::vector<CastHit> GetCastedRayForwardAll(uint32_t layer_mask);
  // The notification cast: enter, stay and exit for the interactive object under the pointer.
  void CastRayForward(uint32_t layer_mask);

  void OnCreate() override;
  void OnDestroy() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("CastCamera", &RaycastSystem::CastCamera);
    d.Field("CastDistance", &RaycastSystem::CastDistance);
    d.Field("IsEnabled", &RaycastSystem::IsEnabled);
  }

 private:
  bool MakeRay();
  void Notify(CastStatus status, InteractiveObject* object);

  Ray ray_;
  Ref<InteractiveObject> tracked_;
  CastHit last_hit_;
};

}  // namespace engine
