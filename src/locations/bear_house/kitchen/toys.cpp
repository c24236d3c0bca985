/*
 * Lets toys hint at themselves, and puts them away by a tap on the Easy skill or by a drag on the
 * Advanced one. Shutting the fridge starts the hints and enables dragging. Putting a toy away
 * reports it to the kitchen at once, then a task shrinks it, places it at its target and grows it
 * again. The toys share the kitchen's CanToyRemindHelper as a token, so that one hints at a time.
 * The drum follows the same path but moves its parent and plays on arrival.
 */
#include "locations/bear_house/kitchen/toys.h"

#include <glm/gtx/norm.hpp>

#include "content/sound/audio_controller.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/progress/game_settings_custom.h"
#include "locations/bear_house/kitchen/kitchen_story.h"

namespace engine {

namespace {

using Kitchen = SceneManager_GrumokHouse_FirstFlour_Kitchen;
using Toy = InteractiveObject_Toy;
using Drum = InteractiveObject_Drum;

// Compares squared lengths: 1e-10 stands for a distance of 1e-5, below which two scales count as
// equal.
bool Differs(glm::vec3 a, glm::vec3 b) { return glm::length2(a - b) >= 1e-10f; }

void Place(Object& o, const Object& at) {
  o.GetTransform().SetPosition(at.GetTransform().Position());
  o.GetTransform().SetRotation(at.GetTransform().Rotation());
}

}  // namespace

void Toy::OnCreate() {
  InteractiveObject::OnCreate();
  InteractionEnable = true;
  // Joined here and not in StartStep, because on a revisit the kitchen starts the task that raises
  // this event from its own OnStart.
  Kitchen::Instance()->OnStartSleepState.Add(this, &Toy::OnStartSleepState);
}

void Toy::OnStart() { StartStep(); }

void Toy::StartStep() {
  Kitchen::Instance()->OnCloseRefrigirator.Add(this, &Toy::OnCloseRefrigirator);
  _animationHelp = GetComponent<TweenAnimation>();
  _dragable = GetComponent<DragableObjectComponent>();
  // Dragging stays off until OnCloseRefrigirator turns it on for the Advanced skill.
  if (_dragable) _dragable->SetEnabled(false);
  // The marker's own scale is the size the toy grows to at its target.
  if (TargetTransform) TargetScale = TargetTransform->GetTransform().LocalScale();
}

void Toy::OnDestroy() {
  StopHinting();
  InteractiveObject::OnDestroy();
}

void Toy::ShowMarker(bool shown) {
  if (TargetTransform) TargetTransform->SetActive(shown);
}

void Toy::ShowShadow(bool shown) {
  if (Shadow) Shadow->SetActive(shown);
}

void Toy::KillHint() {
  if (_animationHelp) _animationHelp->Kill();
}

// Every stop of the toy's tasks gives the hint token back if it held it, so that another toy may
// hint when this one is picked up or put away in the middle of its hint.
void Toy::StopHinting() {
  StopAllTasks();
  if (!holds_token_) return;
  holds_token_ = false;
  ShowMarker(false);
  if (Kitchen* kitchen = Kitchen::Instance()) kitchen->CanToyRemindHelper = true;
}

void Toy::OnCloseRefrigirator() {
  // Dragging opens as soon as the fridge is shut, while the camera may still be moving. Taps on
  // the Easy skill wait for IsRefrigeratorClosed, which comes with the end of that move.
  if (GameSettingsCustom::GetSkill() == Skill::Advanced && _dragable) {
    _dragable->SetEnabled(true);
    _dragable->IsCanDrag = true;
    _dragable->OnBeginDragEvent.Add(this, &Toy::OnBeginDrag);
    _dragable->OnEndDragEvent.Add(this, &Toy::OnEndDrag);
    _dragable->OnDragOverSucsessObjectEvent.Add(this, &Toy::OnDragOver);
    _dragable->OnEndDragOverSucsessObjectEvent.Add(this, &Toy::OnEndDragOverSucsessObjectEvent);
  }
  StartTask(StartAnim());
}

Task Toy::StartAnim() {
  co_await Seconds(kHintFirstWait);
  if (!_animationHelp) co_return;
  co_await Seconds(kHintWait);
  for (;;) {
    Kitchen* kitchen = Kitchen::Instance();
    // If another toy holds the token, this one waits kHintWait and tries again.
    if (kitchen && kitchen->CanToyRemindHelper) {
      kitchen->CanToyRemindHelper = false;
      holds_token_ = true;
      _animationHelp->Restart();
      co_await Seconds(kMarkerAfter);
      ShowMarker(true);
      co_await Seconds(kMarkerShown);
      ShowMarker(false);
      // Instance is asked again because the kitchen may have gone during the waits above.
      if (Kitchen* k = Kitchen::Instance()) k->CanToyRemindHelper = true;
      holds_token_ = false;
    }
    co_await Seconds(kHintWait);
  }
}

void Toy::OnPointerDown(PointerEventData&) { PointerDown(); }

void Toy::PointerDown() {
  Kitchen* kitchen = Kitchen::Instance();
  if (GameSettingsCustom::GetSkill() != Skill::Easy || !kitchen || !kitchen->IsRefrigeratorClosed() ||
      !InteractionEnable)
    return;
  // Must come before StartTask below: StopHinting ends all of the toy's tasks and would end the
  // move as well.
  StopHinting();
  AudioController::PlaySound("DragSuccess", StreamGroup::FX, 1, false);
  // Blocks a second tap while the toy is moving, so that ClearToy counts it once.
  InteractionEnable = false;
  kitchen->ClearToy();
  ShowShadow(false);
  ShowMarker(false);
  KillHint();
  StartTask(MoveToStartPos(Ref<Object>(&GetObject()), TargetTransform));
}

void Toy::OnBeginDrag(PointerEventData&) {
  StopHinting();
  if (_animationHelp) _animationHelp->Pause();
  // Off and on again, so that the marker's own animation starts over.
  ShowMarker(false);
  ShowMarker(true);
  ShowShadow(false);
}

void Toy::OnDragOver(const CastHit&) {
  if (_dragable) _dragable->IsAnimMoveToStartPos = false;
}

void Toy::OnEndDrag(PointerEventData&) {
  // A toy that is let go begins its hints afresh, first wait included.
  StartTask(StartAnim());
  ShowMarker(false);
  ShowShadow(true);
}

void Toy::OnEndDragOverSucsessObjectEvent(const CastHit&) {
  if (_dragable) _dragable->SetEnabled(false);
  InteractionEnable = false;
  Kitchen::Instance()->ClearToy();
  ShowShadow(false);
  StopHinting();
  KillHint();
  StartTask(MoveToStartPos(Ref<Object>(&GetObject()), TargetTransform));
}

Task Toy::ShrinkOwn() {
  for (;;) {
    Transform& t = GetTransform();
    glm::vec3 s = t.LocalScale();
    // The shrink takes a share of what is left, so it nears 0 without quite reaching it; kShrunkZ
    // ends it. With a share of 0.1 the scale goes 1, 0.9, 0.81.
    if (!Differs(s, glm::vec3(0)) || s.z <= kShrunkZ) co_return;
    // The cap of 1 keeps a long frame from overshooting into negative scales.
    t.SetLocalScale(glm::mix(s, glm::vec3(0), glm::min(1.0f, kShrinkRate * Time::Delta())));
    co_await NextFrame();
  }
}

Task Toy::MoveToStartPos(Ref<Object> target, Ref<Object> move_to) {
  co_await ShrinkOwn();
  if (!target) co_return;
  // The toy changes place while it is shrunk, so the jump isn't seen.
  if (move_to) Place(*target, *move_to);
  co_await NextFrame();
  for (;;) {
    Transform& t = target->GetTransform();
    glm::vec3 s = t.LocalScale();
    if (!Differs(s, TargetScale) || s.z >= kGrownZ) break;
    t.SetLocalScale(glm::mix(s, TargetScale, glm::min(1.0f, kShrinkRate * Time::Delta())));
    co_await NextFrame();
  }
  // The loop may stop at kGrownZ, short of the goal, so the exact scale is set here.
  target->GetTransform().SetLocalScale(TargetScale);
  OnMoveTo();
}

void Toy::OnStartSleepState() {
  StopHinting();
  // On a revisit the toy is put in its place at once, without the shrink and growth.
  if (TargetTransform) Place(GetObject(), *TargetTransform);
}

// ---- Drum ----

void Drum::StartStep() {
  Log::Info(GetObject().Name() + "InteractiveObject_Drum");
  Toy::StartStep();
  mAnimator = GetObject().GetComponentInParent<Animator>();
  Object* o = &GetObject();
  _animationHelp.Reset();
  // Toy::StartStep looks for the hint animation on the object itself; the drum takes the nearest
  // one on itself or its ancestors.
  for (; o && !_animationHelp; o = o->Parent()) _animationHelp = o->GetComponent<TweenAnimation>();
  // Stays off until OnMoveTo enables it to play the drum.
  if (GameSettingsCustom::GetSkill() == Skill::Advanced && mAnimator) mAnimator->SetEnabled(false);
}

void Drum::PointerDown() {
  Kitchen* kitchen = Kitchen::Instance();
  if (GameSettingsCustom::GetSkill() != Skill::Easy || !kitchen || !kitchen->IsRefrigeratorClosed() ||
      !InteractionEnable)
    return;
  kitchen->ClearToy();
  AudioController::PlaySound("DragSuccess", StreamGroup::FX, 1, false);
  InteractionEnable = false;
  StopHinting();
  KillHint();
  StartTask(MoveDrum(TargetTransform));
}

void Drum::OnEndDragOverSucsessObjectEvent(const CastHit&) {
  if (_dragable) _dragable->SetEnabled(false);
  InteractionEnable = false;
  Kitchen::Instance()->ClearToy();
  ShowShadow(false);
  StopHinting();
  KillHint();
  StartTask(MoveDrum(TargetTransform));
}

// The drum shrinks and grows its own scale, back to 1, while its parent is what gets placed and
// finally takes TargetScale. OnMoveTo comes before the growth here, where a plain toy calls it
// afterwards.
Task Drum::MoveDrum(Ref<Object> move_to) {
  co_await ShrinkOwn();
  Object* parent = GetObject().Parent();
  if (!parent) co_return;
  if (move_to) Place(*parent, *move_to);
  co_await NextFrame();
  OnMoveTo();
  for (;;) {
    Transform& t = GetTransform();
    glm::vec3 s = t.LocalScale();
    if (!Differs(s, glm::vec3(1)) || s.z >= kGrownZ) break;
    t.SetLocalScale(glm::mix(s, glm::vec3(1), glm::min(1.0f, kShrinkRate * Time::Delta())));
    co_await NextFrame();
  }
  parent->GetTransform().SetLocalScale(TargetScale);
}

void Drum::OnMoveTo() {
  // MoveDrum can run more than once, since OnMoveToTargetPos starts it too; the drum still sounds
  // only the first time.
  if (drumPlayed) return;
  drumPlayed = true;
  if (mAnimator) {
    mAnimator->SetEnabled(true);
    mAnimator->Play("Drum");
  }
  // Raises OnDrum, which the hare answers with his own drumming state and sound.
  Kitchen::Instance()->Drum();
}

void Drum::OnMoveToTargetPos() {
  if (Object* parent = GetObject().Parent()) parent->GetTransform().SetLocalScale(glm::vec3(0));
  StartTask(MoveDrum(RabbitTargetTransform));
  Kitchen::Instance()->ClearToy();
}

void Drum::OnStartSleepState() {
  StopHinting();
  // For the sleeping scene the drum goes to the hare's spot, not to TargetTransform as other toys
  // do.
  if (RabbitTargetTransform) Place(GetObject(), *RabbitTargetTransform);
}

}  // namespace engine
