#pragma once
#include "engine/animation/settle_after_jump.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_animation.h"
#include "game/input/clickable_component.h"
#include "game/input/dragable_object_component.h"

namespace engine {

// A bottle or a toy on the bathroom shelf. The pig wants two of them (one the shampoo): by the
// skill the child drags one onto the pig or taps it. A right one goes to the pig and is gone; a
// wrong one stays, and the pig shakes its head. The items lock for a few seconds whenever the
// pig is busy, and the right ones pulse now and then while they wait. A right one given is seen
// to fly from where it was into the pig's paws, where she uses it (`UseAt`).
class InteractiveObject_BathItem : public Component {
 public:
  static constexpr float kLock = 3;
  static constexpr int kPulseFrom = 3;  // whole seconds, the upper bound excluded
  static constexpr int kPulseTo = 10;

  bool isRightItem = false;
  bool isShampoo = false;
  // The drawing of this thing at the pig, on a child of what she holds: shown, with what holds
  // it, when the thing is given, and flown there from where the thing was seen.
  Ref<SettleAfterJump> UseAt;

  bool CanClick() const { return canClick; }

  void OnStart() override;
  void OnDestroy() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("isRightItem", &InteractiveObject_BathItem::isRightItem);
    d.Field("isShampoo", &InteractiveObject_BathItem::isShampoo);
    d.Field("UseAt", &InteractiveObject_BathItem::UseAt);
  }

 private:
  void OnStartDragBathItems() { StartTask(WaitForActivity()); }
  void OnDragBathItem();
  void OnEndDragBathItems();
  void OnDragOverSucsessObjectEvent(const CastHit& hit);
  void OnBeginDragEvent(PointerEventData& e);
  void OnPointerDownEvent(PointerEventData& e);
  void Given();
  void AllowDrags(bool allowed);
  bool InDrag() const { return _dragable && _dragable->IsInDrag(); }
  void Attention();
  void Unsubscribe();
  Task WaitForActivity();

  Ref<DragableObjectComponent> _dragable;
  Ref<ClickableComponent> _clickableComponent;
  Ref<TweenAnimation> _tween;
  bool canClick = false;
};

// A towel on the rail: once the pig is done with the bath it waits to be handed over, dragged
// onto the pig or tapped by the skill. The second towel ends the bath. A towel given is seen to
// fly to the pig (`UseAt`, as a bath item's).
class InteractiveObject_Towel : public Component {
 public:
  static constexpr float kFirstWait = 2;
  static constexpr int kPulseFrom = 5;  // whole seconds, the upper bound excluded
  static constexpr int kPulseTo = 8;

  Ref<SettleAfterJump> UseAt;

  bool CanClick() const { return _canClick; }

  void OnStart() override;
  void OnDestroy() override { StopAllTasks(); }

  template <class D>
  static void Describe(D& d) {
    d.Field("UseAt", &InteractiveObject_Towel::UseAt);
  }

 private:
  void OnStartTowel();
  void OnEndTowel();
  void OnEndDragOverSucsessObjectEvent(const CastHit& hit);
  void OnPointerDownEvent(PointerEventData& e);
  void Given();
  Task Remind();

  Ref<DragableObjectComponent> _dragable;
  Ref<ClickableComponent> _clickableComponent;
  Ref<TweenAnimation> _tween;
  bool _canClick = false;
};

// The bath's bubbles: they rise after each right item, and while they rise a tap pops one where
// the finger meets them.
class InteractiveObject_Bubble : public Component, public PointerDownHandler {
 public:
  static constexpr float kStopTapsAfter = 1;
  static constexpr float kBurstLife = 2;

  Ref<Object> particle;  // the pop burst, copied at the touch
  bool Clickable() const { return clickable; }

  void OnStart() override;
  void OnDestroy() override { StopAllTasks(); }
  void OnPointerDown(PointerEventData& e) override;

  template <class D>
  static void Describe(D& d) {
    d.Field("particle", &InteractiveObject_Bubble::particle);
  }

 private:
  void OnStartBubbles();
  void OnEndBubbles();
  Task WaitForEndBubbles();
  Task DeleteParticle(Ref<Object> burst);

  bool clickable = false;
};

// The bath's steam: it rises a little after the pig gets in and winds down with the towels.
class InteractiveObject_Tuman : public Component {
 public:
  static constexpr float kDelay = 3;

  void OnCreate() override;
  void OnDestroy() override { StopAllTasks(); }

  template <class D>
  static void Describe(D&) {}

 private:
  void OnStartBathroom() { StartTask(WaitAndPlay()); }
  void OnEndBubbles();
  Task WaitAndPlay();
};

// The bath curtain; the pig plays its state machine.
class InteractiveObject_Shtorka : public Component {
 public:
  template <class D>
  static void Describe(D&) {}
};

}  // namespace engine
