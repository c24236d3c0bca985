#pragma once
#include <glm/vec3.hpp>

#include "engine/animation/animator.h"
#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/tween/tween_animation.h"
#include "game/input/clickable_component.h"
#include "game/input/interactive_object.h"
#include "game/masks/m_hole_painter2.h"

namespace engine {

// The chess board between the tiger and the bear: each tap plays the next of the six moves (the
// tiger's on odd taps, the bear's on even ones) and the board takes no tap until the move's clip
// has ended. It wiggles after every idle spell while it waits for a tap.
class InteractiveObject_ChessBoard : public InteractiveObject, public PointerDownHandler {
 public:
  int MaxClicks = 5;  // after the move with this count the board stays still
  Ref<TweenAnimation> hintPulse;
  Ref<Animator> animator;

  InteractiveObject_ChessBoard() { InteractionEnable = true; }

  int Clicks() const { return _clicks; }

  void OnStart() override;
  void OnDestroy() override;
  void OnPointerDown(PointerEventData& e) override;
  void OnEndAnimEvent();

  template <class D>
  static void Describe(D& d) {
    InteractiveObject::Describe(d);
    d.Field("MaxClicks", &InteractiveObject_ChessBoard::MaxClicks);
    d.Method("OnEndAnimEvent", &InteractiveObject_ChessBoard::OnEndAnimEvent);
  }

 private:
  void NotActiveTimeLoop();
  void OnStartSleepState();

  int _clicks = 0;
  bool idle_hint_ = false;  // subscribed to the idle clock
};

// One of the dusty cups on the shelf: a tap flies it to the scratch point before the camera, the
// child rubs its dust off, and it sparkles and flies back to its place, where the story counts
// it. One cup is in use at a time. Its dust layer is shown only at the scratch point.
class InteractiveObject_Cup : public Component {
 public:
  Color MeshColor;
  float PhotoMoveSpeed = 5;  // metres a second
  Ref<Object> ClearCupPoint;
  Ref<mHolePainter2> Mask;
  Ref<Object> particleSyst;
  Ref<ClickableComponent> _clickableComponent;
  // The cup's own look: dusty until it is rubbed clean, then this material.
  Ref<MeshRenderer> CupMesh;
  Material CleanMaterial;
  bool IsCanScratch = false;
  bool ControllEnabled = false;

  bool InClearState() const { return _inClearState; }
  bool IsCleared() const { return _isCleared; }

  void OnCreate() override;
  void OnDestroy() override;

  template <class D>
  static void Describe(D& d) {
    using C = InteractiveObject_Cup;
    d.Field("MeshColor", &C::MeshColor);
    d.Field("PhotoMoveSpeed", &C::PhotoMoveSpeed);
    d.Field("ClearCupPoint", &C::ClearCupPoint);
    d.Field("Mask", &C::Mask);
    d.Field("particleSyst", &C::particleSyst);
    d.Field("_clickableComponent", &C::_clickableComponent);
    d.Field("CupMesh", &C::CupMesh);
    d.Field("CleanMaterial", &C::CleanMaterial);
  }

 private:
  void ControlStateUpdated(bool state);
  void OnPlayedChess();
  void OnShelfClicked();
  void NotActiveTimeLoop();
  void OnClearedCups();
  void OnStartSleepState();
  void OnPress(PointerEventData& e);
  void OnScratchDone();
  void RestartHint();
  bool Free() const { return !_inClearState && !_isCleared; }

  Task MoveToPoint(glm::vec3 target, glm::vec3 euler, void (InteractiveObject_Cup::*on_arrival)());
  Task AfterClear(glm::vec3 target);
  void ArrivedToScratch();
  void ArrivedHome();

  bool _inClearState = false;
  bool _isCleared = false;
  bool idle_hint_ = false;
  glm::vec3 _startPos{0}, _startScale{1}, _startRot{0};
  Ref<TweenAnimation> _hintPulse;
};

// The chess piece that the tiger knocks over; the tiger's clips drive it.
class InteractiveObject_ChessInteract : public Component {
 public:
  template <class D>
  static void Describe(D&) {}
};

// The coffee table: it takes a press and does nothing with it, so that a tap on it is not a tap on
// what lies behind.
class InteractiveObject_CofeeTable : public Component, public PointerDownHandler {
 public:
  void OnPointerDown(PointerEventData&) override {}
  template <class D>
  static void Describe(D&) {}
};

}  // namespace engine
