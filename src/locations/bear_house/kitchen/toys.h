#pragma once
#include <glm/vec3.hpp>

#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/tween/tween_animation.h"
#include "game/input/dragable_object_component.h"
#include "game/input/interactive_object.h"

namespace engine {

// A toy on the kitchen floor. Once the fridge is shut it waits to be put away: dragged onto its
// place (drag skill) or tapped (tap skill, once the camera has arrived), it shrinks, jumps to
// its place and grows there. While toys wait, one at a time wiggles and shows its place.
class InteractiveObject_Toy : public InteractiveObject, public PointerDownHandler {
 public:
  static constexpr float kHintFirstWait = 2;
  static constexpr float kHintWait = 10;
  static constexpr float kMarkerAfter = 4;
  static constexpr float kMarkerShown = 5;
  static constexpr float kShrinkRate = 5;  // share of the way a second
  static constexpr float kShrunkZ = 0.01f;
  static constexpr float kGrownZ = 0.99f;

  Ref<Object> TargetTransform;  // its place, also the place marker (hidden in the scene)
  glm::vec3 TargetScale{1};
  Ref<Object> Shadow;

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnPointerDown(PointerEventData& e) override;

  template <class D>
  static void Describe(D& d) {
    InteractiveObject::Describe(d);
    d.Field("TargetTransform", &InteractiveObject_Toy::TargetTransform);
    d.Field("Shadow", &InteractiveObject_Toy::Shadow);
  }

 protected:
  virtual void OnStartSleepState();
  virtual void StartStep();
  virtual void OnEndDragOverSucsessObjectEvent(const CastHit& hit);
  virtual void PointerDown();
  virtual void OnMoveTo() {}

  void OnCloseRefrigirator();
  void OnBeginDrag(PointerEventData& e);
  void OnEndDrag(PointerEventData& e);
  void OnDragOver(const CastHit& hit);
  void ShowMarker(bool shown);
  void ShowShadow(bool shown);
  void KillHint();
  void StopHinting();
  Task StartAnim();
  Task ShrinkOwn();
  Task MoveToStartPos(Ref<Object> target, Ref<Object> move_to);

  Ref<TweenAnimation> _animationHelp;
  Ref<DragableObjectComponent> _dragable;
  bool holds_token_ = false;
};

// The toy drum, whose place is beside the hare: landing there the first time, it plays its drum
// clip and the hare drums along. Its script sits on a child of the object that moves.
class InteractiveObject_Drum : public InteractiveObject_Toy {
 public:
  Ref<Object> RabbitTargetTransform;

  void OnMoveToTargetPos();

  template <class D>
  static void Describe(D& d) {
    InteractiveObject_Toy::Describe(d);
    d.Field("RabbitTargetTransform", &InteractiveObject_Drum::RabbitTargetTransform);
    d.Method("OnMoveToTargetPos", &InteractiveObject_Drum::OnMoveToTargetPos);
  }

 protected:
  void OnStartSleepState() override;
  void StartStep() override;
  void OnEndDragOverSucsessObjectEvent(const CastHit& hit) override;
  void PointerDown() override;
  void OnMoveTo() override;

 private:
  Task MoveDrum(Ref<Object> move_to);

  Ref<Animator> mAnimator;
  bool drumPlayed = false;
};

}  // namespace engine
