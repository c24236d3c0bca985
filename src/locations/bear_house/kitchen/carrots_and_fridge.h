#pragma once
#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include <glm/vec3.hpp>

#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_animation.h"
#include "game/input/clickable_component.h"
#include "game/input/dragable_object_component.h"
#include "game/input/interactive_object.h"

namespace engine {

// A carrot lying about the kitchen. In the drag skill it is carried to the open fridge or to the
// hungry hare, in the tap skill a tap sends it to one of them; an eaten carrot leaves its top,
// which then goes to the bucket. It wiggles now and then once the fridge is open.
class InteractiveObject_Dragable_Carrot : public InteractiveObject {
 public:
  static constexpr int kWiggleWaitFrom = 5;  // whole seconds, upper bound excluded
  static constexpr int kWiggleWaitTo = 10;
  static constexpr glm::vec3 kLeftoverDragOffset{-180, -50, -0.1f};  // pixels left, below; depth

  std::vector<Ref<Object>> PartOfCarrot;  // the pieces, hidden one a bite
  Ref<Object> EatenPosition;              // not read
  Ref<Object> EatPosition;                // where it sits while the hare eats it
  Ref<Object> Shadow;

  bool IsEaten() const { return isEaten; }
  bool IsStored() const { return stored_; }

  void OnCreate() override;
  void OnDestroy() override;
  void Destroy();

  void OnPart1AnimationEvent() { HidePart(0); }
  void OnPart2AnimationEvent() { HidePart(1); }
  void OnPart3AnimationEvent() { HidePart(2); }
  void OnEndFalingAnimationEvent();

  template <class D>
  static void Describe(D& d) {
    using C = InteractiveObject_Dragable_Carrot;
    InteractiveObject::Describe(d);
    d.Field("PartOfCarrot", &C::PartOfCarrot);
    d.Field("EatenPosition", &C::EatenPosition);
    d.Field("EatPosition", &C::EatPosition);
    d.Field("Shadow", &C::Shadow);
    d.Method("OnPart1AnimationEvent", &C::OnPart1AnimationEvent);
    d.Method("OnPart2AnimationEvent", &C::OnPart2AnimationEvent);
    d.Method("OnPart3AnimationEvent", &C::OnPart3AnimationEvent);
    d.Method("OnEndFalingAnimationEvent", &C::OnEndFalingAnimationEvent);
  }

 private:
  void OnOpenRefrigirator();
  void OnStartSleepState();
  void OnBeginDrag(PointerEventData& e);
  void OnEndDrag(PointerEventData& e);
  void OnDragOver(const CastHit& hit);
  void OnDropOnTarget(const CastHit& hit);
  void OnDropElsewhere(const CastHit& hit);
  void OnTap(PointerEventData& e);
  void EatCarrot();
  void Store();
  void ToBucket();
  void ShowTopInBucket() const;
  void HidePart(size_t index);
  void ShowShadow(bool shown);
  void BeginWiggle();
  Task StartDoorTween();

  Ref<DragableObjectComponent> _dragableObjectComponent;
  Ref<ClickableComponent> _clickableComponent;
  Ref<Animator> mAnimator;
  Ref<TweenAnimation> wiggle_;
  bool isEaten = false;
  bool stored_ = false;
};

// The fridge's door, on a hinge (its parent). The first tap opens it; once every carrot and top is
// away a tap closes it for good and the story moves on to the toys. It pulses to be noticed.
class InteractiveObject_Refrigerator : public InteractiveObject, public PointerDownHandler {
 public:
  static constexpr glm::vec3 kOpen{0, 90, 0};
  static constexpr glm::vec3 kShut{0, 0, 0};
  static constexpr float kHingeRate = 5;  // share of the way a second
  static constexpr float kPulseWait = 10;
  static constexpr float kPulseDepth = 1.15f;

  std::vector<Ref<Object>> CarrotPositions;  // the shelf slots, filled in order

  bool IsOpen() const { return isOpen; }
  int CollectedCount() const { return collectedCount; }

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnPointerDown(PointerEventData& e) override;

  template <class D>
  static void Describe(D& d) {
    InteractiveObject::Describe(d);
    d.Field("CarrotPositions", &InteractiveObject_Refrigerator::CarrotPositions);
  }

 private:
  void OnDraggedCarrot(Object* carrot);
  void OnCollectedCarrot();
  void OnStartSleepState();
  void KillPulse();
  void TurnHinge(glm::vec3 to);
  Task MoveToStartPos(glm::vec3 euler_angles);
  Task StartDoorTween(bool param);

  bool isOpen = false;
  int collectedCount = 0;
  Ref<Tween> anim;
  TaskScheduler::TaskId hinge_turn_ = 0;
};

// The fridge's cabinet: a tap on it counts as a tap on the door.
class InteractiveObject_RefrigeratorBody : public Component, public PointerDownHandler {
 public:
  Ref<InteractiveObject_Refrigerator> Refrigerator;

  void OnPointerDown(PointerEventData& e) override {
    if (Refrigerator) Refrigerator->OnPointerDown(e);
  }

  template <class D>
  static void Describe(D& d) {
    d.Field("Refrigerator", &InteractiveObject_RefrigeratorBody::Refrigerator);
  }
};

// The bucket for the carrot tops: it wiggles as a hint while tops wait, and bounces when one
// drops in.
class InteractiveObject_Bucket : public Component {
 public:
  static constexpr float kHintFirstWait = 5;
  static constexpr float kHintInterval = 10;
  static constexpr float kDropVolume = 0.7f;

  // Where a thrown top was last seen, so that the one shown in the bucket comes from there.
  struct TopThrow {
    glm::vec3 position;
    glm::quat rotation;
    glm::vec3 scale;
  };

  Ref<TweenAnimation> _ParrentAnimation;
  // The tops standing in it, hidden until each one drops in; each is drawn by a SettleAfterJump.
  std::vector<Ref<Object>> Tops;

  void OnStart() override;
  void OnDestroy() override { StopAllTasks(); }
  // A top leaves from here for the bucket: the next one it shows flies in from there.
  void TopThrownFrom(const TopThrow& from) { thrown_ = from; }
  size_t TopsShown() const { return tops_shown_; }

  template <class D>
  static void Describe(D& d) {
    d.Field("_ParrentAnimation", &InteractiveObject_Bucket::_ParrentAnimation);
    d.Field("Tops", &InteractiveObject_Bucket::Tops);
  }

 private:
  void OnEatCarrot();
  void OnMoveToTresh();
  Task Hint();

  Ref<TweenAnimation> _animation;
  TaskScheduler::TaskId hint_ = 0;
  size_t tops_shown_ = 0;
  std::optional<TopThrow> thrown_;
};

}  // namespace engine
