#pragma once
#include <cstdint>

#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "framework/scenes/scenes.h"
#include "game/progress/scene_id.h"

namespace engine {

class Animation;

// A place on the location map that the child taps: it looks awake or asleep by its lock stamp,
// shows the tutorial's tapping finger when it is the tutorial's target, and on a tap hands over
// whether its story starts completed and opens its scene.
class GameLocation_Base : public Component, public PointerDownHandler {
 public:
  static constexpr const char* kClickSound = "Button - Click";
  static constexpr int kVibration = 10;       // milliseconds
  static constexpr float kFingerDelay = 5;    // seconds after the map opens or a window closes
  static constexpr float kIdleDelayMax = 4;   // seconds before the idle clip starts
  static constexpr float kAwakeLight = 0.8f;  // the window light's alpha; asleep it is 0
  // Seconds of a lock left below which a place counts as awake again.
  static constexpr int kWakeMargin = 2;

  Scenes targetScene = Scenes::None;
  audio::Scene audioConfigScene = audio::Scene::MainMenu;
  Ref<Object> Character;
  Ref<SpriteRenderer> Light;
  Ref<Object> TutorialFingerPoint;

  // Whole seconds since 1970 UTC by the device's clock.
  static int64_t NowUnixSeconds();
  // Whether a location stamped at its last completion still sleeps now.
  static bool IsSleeping(audio::Scene scene);
  // The click and the short vibration that answer every tap on the map.
  static void ClickFeedback();
  // A tap while a scene change runs is refused whole: nothing is handed over or advanced.
  static bool SceneChangeRuns();

  void OnStart() override;
  void OnDisable() override { StopAllTasks(); }
  void OnDestroy() override;
  void OnPointerDown(PointerEventData& e) override;

  bool IsAwake() const { return isEnabled; }
  bool IsTutorialLevel() const { return isTutorialLevel; }
  bool IsTutorialFinger() const { return isTutorialFinger; }

  template <class D>
  static void Describe(D& d) {
    d.Field("targetScene", &GameLocation_Base::targetScene);
    d.Field("audioConfigScene", &GameLocation_Base::audioConfigScene);
    d.Field("Character", &GameLocation_Base::Character);
    d.Field("Light", &GameLocation_Base::Light);
    d.Field("TutorialFingerPoint", &GameLocation_Base::TutorialFingerPoint);
  }

 protected:
  // What a tap does after the tutorial's bookkeeping.
  virtual void OnCliked();
  // The sleep rule: awake or not, and the tutorial's finger or skip when this is its target.
  bool CheckScene();
  bool IsCurrentTarget() const;
  void SetLook(bool awake);
  void Subscribe();
  void StartIdle() { StartTask(Idle()); }

  bool isEnabled = false;
  bool isTutorialLevel = false;
  bool isTutorialFinger = false;
  Ref<Animation> anim;

 private:
  Task Idle();
  Task FingerTask();
  void StartFinger();
  void StopFinger();
  void ReviewTutorialState();
  void RestartTutorialTimer();
  void LocationWindowOpen();
  void LocationWindowClose();

  TaskScheduler::TaskId StartTutorialCoroutine = 0;
};

}  // namespace engine
