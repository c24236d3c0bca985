#pragma once
#include <string>

#include "engine/scene/component.h"
#include "game/input/raycast_system.h"

namespace engine {

// The base of props that follow the caster's notifications for their whole life. Every
// subscribed object hears every notification and compares the object named in it with itself.
class InteractiveObject : public Component {
 public:
  bool ControllEnabled = false;  // subclasses set it from the story's control state
  std::string SuccessInteractParticle;
  bool InteractionEnable = true;  // cleared after a one-time interaction

  virtual void Init();
  virtual void RaycastSystemOnCast(RaycastSystem::CastStatus /*status*/, const CastHit& /*hit*/,
                                   InteractiveObject* /*interactive_object*/) {}
  virtual void StartInteract() {}
  virtual void StopInteract() {}
  virtual void Deinit();
  void DisableInteraction() { InteractionEnable = false; }

  void OnCreate() override { Init(); }
  void OnDestroy() override { Deinit(); }

  template <class D>
  static void Describe(D& d) {
    d.Field("ControllEnabled", &InteractiveObject::ControllEnabled);
    d.Field("SuccessInteractParticle", &InteractiveObject::SuccessInteractParticle);
    d.Field("InteractionEnable", &InteractiveObject::InteractionEnable);
  }
};

}  // namespace engine
