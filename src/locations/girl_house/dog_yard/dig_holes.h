#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/tween/tween_animation.h"
#include "game/hints/finger.h"
#include "game/hints/finger_tutorial.h"

namespace engine {

// A hole that the dog may dig: a tap on it tells the yard, and it plays its digging clip when
// the dog digs here. Its number is also the waypoint number of the dog's walk to it.
class InteractiveObject_DigHole : public Component {
 public:
  int HoleIndex = 0;

  void OnStart() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("HoleIndex", &InteractiveObject_DigHole::HoleIndex);
  }

 private:
  void OnPointerDown(PointerEventData& e);
  void OnStartDigging(int index);

  Ref<Animator> myAnimator;
};

// The mound beside a hole: it wiggles as a hint, shows the hint finger when the child is to pick
// a hole, throws up earth while the dog digs and shows the find, chosen by the dig's number.
class InteractiveObject_DigHelper : public Component {
 public:
  static constexpr float kFindDelay = 0.6f;

  int DigHoleIndex = 0;
  Ref<Object> DiggingParticle;
  Ref<Object> EndDiggingParticle;
  Ref<Object> DigHoleElement;
  Ref<Object> DigHole;
  Ref<Object> TutorialFinger;
  std::vector<Ref<Object>> AllToys;  // by dig number - 1

  void OnStart() override;
  void OnDestroy() override;

  template <class D>
  static void Describe(D& d) {
    using H = InteractiveObject_DigHelper;
    d.Field("DigHoleIndex", &H::DigHoleIndex);
    d.Field("DiggingParticle", &H::DiggingParticle);
    d.Field("EndDiggingParticle", &H::EndDiggingParticle);
    d.Field("DigHoleElement", &H::DigHoleElement);
    d.Field("DigHole", &H::DigHole);
    d.Field("TutorialFinger", &H::TutorialFinger);
    d.Field("AllToys", &H::AllToys);
  }

 private:
  void OnShowTutorial();
  void OnHideTutorial();
  void OnRemindDigging(int index);
  void OnStartDigging(int index);
  void OnEndPartDiggingEvent(int count);
  void OnEndDiggingEvent(int count);
  Task ShowFind(int index);

  Ref<TweenAnimation> TweenAnimation_;
};

// A host of tap hints over the holes, with a camera of its own that drops behind the pause
// panel while the game is paused. The story does not call it; it is kept for hints by hand.
class DigHole_Tutorial : public Component {
 public:
  static constexpr int kPausedDepth = 5;
  static constexpr int kPlayingDepth = 11;

  void OnStart() override;
  void OnDestroy() override;

  // A looping tap hint on the target, unless the hints are over.
  void TapObject(Object& target);
  void StopTaping(Object& target);
  // Ends the hints for good.
  void Complate();

  template <class D>
  static void Describe(D&) {}

 private:
  void OnPause(bool pause);

  std::shared_ptr<tutorials::FingerTutorial> pirtaTap;
  bool isCompleted = false;
  std::map<const Object*, std::shared_ptr<tutorials::FingerTutorial>> fingers;
  Ref<Camera> tutorialCamera;
};

}  // namespace engine
