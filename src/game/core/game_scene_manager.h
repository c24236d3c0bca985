#pragma once
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {

// The base of every location's story script: a set-up hook, the way back to the map on the back
// key, and two static events through which the script tells its props that they may react.
class GameSceneManager : public Component {
 public:
  // Props that start locked set their control flag from this; they unsubscribe when destroyed,
  // since the event outlives the scene.
  static Event<bool>& ControlStateUpdated();
  static Event<bool>& AudioLoadingUpdated();

  void OnCreate() final;
  void OnUpdate() override;
  void OnDestroy() override;

 protected:
  // A story script's set-up; overrides call the base first.
  virtual void AwakeInit() {}
  void UpdateControllState(bool state);
  void UpdateAudioLoadingState(bool state);
};

}  // namespace engine
