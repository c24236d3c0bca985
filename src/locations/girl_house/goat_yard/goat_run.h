#pragma once
#include <glm/vec3.hpp>

#include "engine/animation/animator.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/trigger_handler.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {

class GoatHeadPanel;
class GoatGameOverPanel;

// Carries the running goat round the closed track of the goat run. How fast it goes is set only
// through its tween's time scale.
class GOAT_RUN : public Component {
 public:
  static constexpr float kSpeed = 2.2f;  // units a second
  static constexpr float kRunning = 1;
  static constexpr float kJumping = 1.6f;
  static constexpr float kStopped = 0;

  Ref<Object> ToBigBucketWaypoint;  // the track: a path object
  Ref<Tween> tween;

  void RestartRunning();
  void SetTimeScale(float scale);
  float TimeScale() const { return time_scale_; }
  void MakeJump() { SetTimeScale(kJumping); }
  void EndJump() { SetTimeScale(kRunning); }
  void MakeBroken() { SetTimeScale(kRunning); }
  void EndBroken() { SetTimeScale(kRunning); }
  void ContinueRunning() { SetTimeScale(kRunning); }
  void Stop() { SetTimeScale(kStopped); }
  void KillTWEEN();
  glm::vec3 GetStartPosition() const;

  template <class D>
  static void Describe(D& d) {
    d.Field("ToBigBucketWaypoint", &GOAT_RUN::ToBigBucketWaypoint);
  }

 private:
  float time_scale_ = kRunning;
};

// The goat's trigger box in the run: tells what it ran into, by the other box's tag.
class GameCharacter_Goat_Collider : public Component, public TriggerHandler {
 public:
  using OnBrokenCollider = Event<>;

  OnBrokenCollider BrokenCollider;  // ran into a barrier's block
  OnBrokenCollider JumpCollider;    // entered the place to jump from

  void OnTriggerEnter(Collider& other) override;
};

// A hurdle on the track, with three zones the goat meets in turn: the warning light comes on, then
// the place to jump from, then the block that breaks it if she has not jumped.
class InteractiveObject_Barrier : public Component {
 public:
  static constexpr float kLightTime = 4;  // seconds the warning light stays on

  Ref<BoxCollider> Jump;
  Ref<BoxCollider> Block;
  Ref<BoxCollider> LightZone;
  Ref<Animator> MyAnimator;  // "Broken"
  Ref<Object> HightLight;
  Ref<BoxCollider> myCollider;  // not used

  void OnStart() override;
  void OnDestroy() override;
  void OnLightZoneEnter();
  void OnJumpZoneEnter();
  void OnBrokenZoneEnter();

  template <class D>
  static void Describe(D& d) {
    using B = InteractiveObject_Barrier;
    d.Field("Jump", &B::Jump);
    d.Field("Block", &B::Block);
    d.Field("LightZone", &B::LightZone);
    d.Field("MyAnimator", &B::MyAnimator);
    d.Field("HightLight", &B::HightLight);
    d.Field("myCollider", &B::myCollider);
  }

 private:
  void OnStopRunner() { StopAllTasks(); }
  void OnRestartRunner();
  Task HideLight();
};

// The running goat: a tap makes her jump; a block costs a life; after the last the game-over panel
// offers to close, to start again, or to go on with one life.
class GameCharacter_Goat_TESTJUMP : public Component {
 public:
  static constexpr int kLives = 3;
  static constexpr float kTopAnimationSpeed = 0.7f;  // hangs a little at the top of a jump
  static constexpr int kHitVibration = 10;           // milliseconds
  static constexpr int kLastHitVibration = 30;
  static constexpr float kGameOverDelay = 4;
  static constexpr float kFadeInSpeed = 3;
  static constexpr float kFlickDelay = 0.01f;
  static constexpr float kFlickTo = 0.8f;
  static constexpr float kFlashTime = 0.2f;

  Ref<GameCharacter_Goat_Collider> Collider;
  Ref<GoatGameOverPanel> GameOverPanel;
  Ref<Object> TutorialHelper;  // the jump hint
  Ref<GoatHeadPanel> HeadPanel;
  Ref<GOAT_RUN> TWEEN_MOVER;

  bool isCanJump = false;
  bool isWaitJump = false;
  int allLives = kLives;

  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void GoatJump();

  void OnJumpTopAnimEvent();
  void OnJumpMiddleAnimEvent();
  void OnJumpEndAnimEvent();
  void OnBrokenEndAnimEvent();
  void OnStopSpeedAnimEvent();
  void OnEndStopAnimEvent() {}

  template <class D>
  static void Describe(D& d) {
    using G = GameCharacter_Goat_TESTJUMP;
    d.Field("Collider", &G::Collider);
    d.Field("GameOverPanel", &G::GameOverPanel);
    d.Field("TutorialHelper", &G::TutorialHelper);
    d.Field("HeadPanel", &G::HeadPanel);
    d.Field("TWEEN_MOVER", &G::TWEEN_MOVER);
    d.Method("OnJumpTopAnimEvent", &G::OnJumpTopAnimEvent);
    d.Method("OnJumpMiddleAnimEvent", &G::OnJumpMiddleAnimEvent);
    d.Method("OnJumpEndAnimEvent", &G::OnJumpEndAnimEvent);
    d.Method("OnBrokenEndAnimEvent", &G::OnBrokenEndAnimEvent);
    d.Method("OnStopSpeedAnimEvent", &G::OnStopSpeedAnimEvent);
    d.Method("OnEndStopAnimEvent", &G::OnEndStopAnimEvent);
  }

 private:
  void Reload();
  void OnJumpCollider();
  void OnBrokenCollider();
  void OnButtonReload();
  void OnButtonContinue();
  void SetTimeScale(float scale);
  void SetAnimationSpeed(float speed);
  void ShowHelper(bool shown);
  void ClearTriggers();  // what was asked of the clips before a stop or a new start
  Task ShowGameOver();
  Task ClearFlash();

  Ref<Animator> myAnimator;
};

}  // namespace engine

namespace engine {

// The goat run's camera rig: it glides sideways after the running goat, so that she stays near
// the middle of the picture however narrow the screen, and stops at the ends of the track. Only
// its x moves; its height, distance and turn are its own.
class GoatRunCamera : public Component {
 public:
  Ref<Object> Target;  // the running goat
  float Glide = 0.6f;  // seconds in which the rig closes most of the way to the goat
  float MinX = -2;     // world x the rig keeps between
  float MaxX = 2;

  void OnStart() override;
  void OnLateUpdate() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("Target", &GoatRunCamera::Target);
    d.Field("Glide", &GoatRunCamera::Glide);
    d.Field("MinX", &GoatRunCamera::MinX);
    d.Field("MaxX", &GoatRunCamera::MaxX);
  }

 private:
  float Wanted() const;
};

}  // namespace engine
