#pragma once
#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_animation.h"
#include "game/input/clickable_component.h"
#include "game/masks/m_hole_painter2.h"
#include "locations/van_hollow/hollow/lamp_and_calendar.h"

namespace engine {

// An old photograph on the hollow's wall, grey with dust. Once the first squirrel sleeps a tap
// brings it up before the camera, where the child rubs the dust off; clean, it sparkles and flies
// back to its nail. Only one photograph is out at a time.
class InteractiveObject_PhotoCard : public Component {
 public:
  static constexpr int kFirstWiggleFrom = 10;  // whole seconds, upper bound included
  static constexpr int kFirstWiggleTo = 14;
  static constexpr int kWiggleFrom = 4;
  static constexpr int kWiggleTo = 7;
  static constexpr float kSparkleTime = 0.65f;  // seconds before the flight home

  Ref<Object> ClearPhotoPoint;  // where it is held while rubbed
  float PhotoMoveSpeed = 5;     // metres a second
  Ref<Object> ScratchMesh;
  Ref<Object> particleSyst;
  Ref<Object> shadow;
  Ref<mHolePainter2> Mask;
  bool ControllEnabled = false;

  bool InClearState() const { return _inClearState; }
  bool IsCleared() const { return _isCleared; }

  void OnCreate() override;
  void OnDestroy() override;

  template <class D>
  static void Describe(D& d) {
    using P = InteractiveObject_PhotoCard;
    d.Field("ClearPhotoPoint", &P::ClearPhotoPoint);
    d.Field("PhotoMoveSpeed", &P::PhotoMoveSpeed);
    d.Field("ScratchMesh", &P::ScratchMesh);
    d.Field("particleSyst", &P::particleSyst);
    d.Field("shadow", &P::shadow);
    d.Field("Mask", &P::Mask);
    d.Field("ControllEnabled", &P::ControllEnabled);
  }

 private:
  void OnControlStateUpdated(bool enabled) { ControllEnabled = enabled; }
  void OnAllItemsOnBucket();
  void OnStartSleepState();
  void OnPointerDown(PointerEventData& e);
  void MoveToScratchPointComplete();
  void OnScratch();
  void ShowShadow(bool shown);
  Task Wiggle();
  Task MoveToPoint(glm::vec3 position, glm::vec3 euler, std::function<void()> on_arrival);
  Task AfterClear();

  bool _inClearState = false;
  bool _isCleared = false;
  glm::vec3 _startPos{0};
  glm::vec3 _startRot{0};
  Ref<TweenAnimation> _animation;
  Ref<ClickableComponent> _clickableComponent;
};

// A hand that shows the child how to rub: it comes out while a photograph is held up before the
// camera with its dust waiting for a finger, and goes while the finger is down and once the dust
// is gone. It only shows; the photographs never know of it.
class PhotoRubHint : public Component {
 public:
  std::vector<Ref<InteractiveObject_PhotoCard>> Photos;
  Ref<Object> Hand;    // shown and hidden
  float Delay = 0.5f;  // seconds the dust waits untouched before the hand comes out

  bool Shown() const { return shown_; }

  void OnStart() override { Show(false); }
  void OnUpdate() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("Photos", &PhotoRubHint::Photos);
    d.Field("Hand", &PhotoRubHint::Hand);
    d.Field("Delay", &PhotoRubHint::Delay);
  }

 private:
  void Show(bool shown);

  float waited_ = 0;
  bool shown_ = false;
};

// A squirrel cheers each time a photograph comes clean or a calendar page is torn: a trigger on
// her state machine, once for every photograph that turns clean and every page torn while she
// watches. It only shows; the story never knows of it.
class SquirrelCheer : public Component {
 public:
  std::vector<Ref<InteractiveObject_PhotoCard>> Photos;
  Ref<InteractiveObject_Calendar> Calendar;
  Ref<Animator> Character;
  std::string Trigger = "Cheer";

  int Cheers() const { return cheers_; }
  void OnStart() override { seen_ = Count(); }
  void OnUpdate() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("Photos", &SquirrelCheer::Photos);
    d.Field("Calendar", &SquirrelCheer::Calendar);
    d.Field("Character", &SquirrelCheer::Character);
    d.Field("Trigger", &SquirrelCheer::Trigger);
  }

 private:
  // Clean photographs and torn pages so far.
  int Count() const;
  int seen_ = 0;
  int cheers_ = 0;
};

}  // namespace engine
