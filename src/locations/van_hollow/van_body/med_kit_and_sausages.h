#pragma once
#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/tween/tween_animation.h"
#include "game/input/cast_hit.h"
#include "game/input/clickable_component.h"
#include "game/input/dragable_component.h"
#include "game/input/dragable_object_component.h"
#include "locations/van_hollow/van_body/van_body_wolf.h"

namespace engine {

class InteractiveObject_Sausages;

// The first-aid kit. In the tap skill a tap opens it; in the drag skill it wiggles every 10 s
// and at each tap, and a drag on it opens it. Opening frees the sausage that lies in it and
// tells the story once the lid is up. It never closes again.
class InteractiveObject_MedKit : public Component {
 public:
  static constexpr float kWigglePeriod = 10;
  static constexpr float kClickDelay = 0.05f;  // the click follows the lid's move

  Ref<InteractiveObject_Sausages> Sausages;  // the one in the kit
  Ref<GameCharacter_Wolf_UAZ_Body> Wolf;

  bool IsOpen() const { return _isOpen; }

  void OnStart() override;
  void OnDestroy() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("Sausages", &InteractiveObject_MedKit::Sausages);
    d.Field("Wolf", &InteractiveObject_MedKit::Wolf);
  }

 private:
  void OnOpenTap(PointerEventData& e);
  void OnWiggleTap(PointerEventData& e);
  void OnBeginDrag(PointerEventData& e);
  void Open();
  void Wiggle();
  Task WiggleLoop();
  Task Opening();

  Ref<Animator> _animator;
  Ref<DragableComponent> _dragableObjectComponent;
  Ref<ClickableComponent> _clickableComponent;
  bool _isOpen = false;
};

// A sausage for the wolf: eaten by a tap, or by a drop on him, while he is not busy with another.
// It pulses to be noticed and shows its hint 20 s after the kit opened or the last sausage was
// eaten. The kit's own sausage stays shut in it, in the drag skill, until the lid is up.
class InteractiveObject_Sausages : public Component {
 public:
  static constexpr float kHintDelay = 20;

  Ref<GameCharacter_Wolf_UAZ_Body> Wolf;
  Ref<Object> Helper;

  bool IsCanDrag() const { return _isCanDrag; }

  // Called by the kit.
  void SetHiden();
  void OnHidenObjectActivate();
  void StartHelpAnim();

  void OnCreate() override;
  void OnDestroy() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("Wolf", &InteractiveObject_Sausages::Wolf);
    d.Field("Helper", &InteractiveObject_Sausages::Helper);
  }

 private:
  void OnControlState(bool) {}
  void OnOpenMedKit() { StartHelpAnim(); }
  void OnWolfEatSousege();
  void OnStartSleepState();
  void OnBeginDrag(PointerEventData& e);
  void OnDropOnTarget(const CastHit& hit);
  void OnReturned(const CastHit& hit);
  void OnTap(PointerEventData& e);
  void Eat();
  void ShowHelper(bool shown);
  Task DoRestartHelper();

  Ref<DragableObjectComponent> _dragableObjectComponent;
  Ref<ClickableComponent> _clickableComponent;
  Ref<TweenAnimation> _tweenAnimComponent;
  bool _isHiden = false;
  bool _isCanDrag = true;
  bool eaten_ = false;
};

}  // namespace engine
