#pragma once
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/tween/tween_animation.h"
#include "game/input/cast_hit.h"
#include "game/input/clickable_component.h"
#include "game/input/dragable_object_component.h"
#include "game/scene/highlighter_component.h"
#include "locations/van_hollow/van_body/van_body_wolf.h"

namespace engine {

// The oil can. Once the wolf sits in the wheelchair, a tap (or a drop on him or the chair) oils
// the creaking wheel: the screen darkens, the wolf holds still, the film of oil drops plays, and
// the can is gone. Once used it takes no more input.
class InteractiveObject_Dragable_BigEnema : public Component {
 public:
  static constexpr float kHintDelay = 40;
  static constexpr float kBeforeFilm = 0.5f;  // seconds of darkness before the film
  static constexpr float kDarkenSpeed = 1;
  static constexpr float kClearSpeed = 0.7f;
  static constexpr const char* kFilm = "oil_drops.mp4";

  Ref<Object> Helper;
  Ref<GameCharacter_Wolf_UAZ_Body> Wolf;

  bool IsCanDrag() const;
  bool IsUsed() const { return used_; }

  void OnCreate() override;
  void OnDestroy() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("Helper", &InteractiveObject_Dragable_BigEnema::Helper);
    d.Field("Wolf", &InteractiveObject_Dragable_BigEnema::Wolf);
  }

 private:
  void OnControlState(bool) {}
  void OnWolfEatSouseges();
  void OnStartSleepState();
  void OnBeginDrag(PointerEventData& e);
  void OnDropOnTarget(const CastHit& hit);
  void OnDropElsewhere(const CastHit& hit);
  void OnReturned(const CastHit& hit);
  void OnTap(PointerEventData& e);
  void Use();
  void ShowHelper(bool shown);
  Task DoRestartHelper();
  Task Film();

  Ref<DragableObjectComponent> _dragableObjectComponent;
  Ref<ClickableComponent> _clickableComponent;
  Ref<TweenAnimation> _tweenAnimComponent;
  bool used_ = false;
};

// The wolf's plaid. Once he is cold, a tap (or a drop on him) tucks it round him; it is folded
// while it waits, hangs from the finger while carried, and lies over him when he sleeps.
class InteractiveObject_Plaide : public Component {
 public:
  static constexpr float kHintDelay = 20;
  // Its place on the sleeping wolf, in its parent's frame.
  static constexpr glm::vec3 kSleepPosition{0.269f, 1.662f, -0.562f};
  static constexpr glm::vec3 kSleepEuler{11.34763f, 359.7053f, 355.7977f};

  Ref<Object> Helper;
  Ref<GameCharacter_Wolf_UAZ_Body> Wolf;
  std::vector<std::string> Meshs;      // folded, held, covering
  std::vector<std::string> Materials;  // not read: each mesh brings its own colours

  bool IsCanDrag() const;

  void OnCreate() override;
  void OnDestroy() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("Helper", &InteractiveObject_Plaide::Helper);
    d.Field("Wolf", &InteractiveObject_Plaide::Wolf);
    d.Field("Meshs", &InteractiveObject_Plaide::Meshs);
    d.Field("Materials", &InteractiveObject_Plaide::Materials);
  }

 private:
  void OnWheelRepaired();
  void OnStartSleepState();
  void OnStartPledVideo();
  void OnBeginDrag(PointerEventData& e);
  void OnDragOver(const CastHit& hit);
  void OnDropOnTarget(const CastHit& hit);
  void OnDropElsewhere(const CastHit& hit);
  void OnReturned(const CastHit& hit);
  void OnTap(PointerEventData& e);
  void Cover();
  void SetMesh(int n);
  void SleepPose();
  void ShowHelper(bool shown);
  Task DoRestartHelper();

  Ref<DragableObjectComponent> _dragableObjectComponent;
  Ref<ClickableComponent> _clickableComponent;
  Ref<TweenAnimation> _tweenAnimComponent;
  Ref<MeshRenderer> currentMesh;
};

// The kerosene lamp on the bench: it glows and pulses once the wolf is tucked in, and one tap
// then puts it out and ends the story.
class InteractiveObject_UAZBodyLamp : public Component {
 public:
  static constexpr float kHintDelay = 20;
  static constexpr float kEndDarkness = 0.9f;
  static constexpr float kEndFadeSpeed = 3;

  int TouchCountForSuccess = 1;
  Ref<HighlighterComponent> LightOreal;
  Ref<Object> Helper;

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("TouchCountForSuccess", &InteractiveObject_UAZBodyLamp::TouchCountForSuccess);
    d.Field("LightOreal", &InteractiveObject_UAZBodyLamp::LightOreal);
    d.Field("Helper", &InteractiveObject_UAZBodyLamp::Helper);
  }

 private:
  void OnWolfHidePlaid();
  void OnStartSleepState();
  void OnTap(PointerEventData& e);
  void Interact();
  void HideLight();
  void ShowHelper(bool shown);
  Task DoRestartHelper();

  Ref<ClickableComponent> _clickableComponent;
  Ref<TweenAnimation> _tweenAnimComponent;
  int _tapAmmount = 0;
};

// The wheelchair: it only receives its clips' events.
class InteractiveObject_Wheelchair : public Component {
 public:
  void WolfUpStartAnimEvent() {}
  void MoveIdleStartAnimEvent() {}
  void MoveIdleEndAnimEvent() {}

  template <class D>
  static void Describe(D& d) {
    d.Method("WolfUpStartAnimEvent", &InteractiveObject_Wheelchair::WolfUpStartAnimEvent);
    d.Method("MoveIdleStartAnimEvent", &InteractiveObject_Wheelchair::MoveIdleStartAnimEvent);
    d.Method("MoveIdleEndAnimEvent", &InteractiveObject_Wheelchair::MoveIdleEndAnimEvent);
  }
};

}  // namespace engine
