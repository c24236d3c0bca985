/*
 * Opens the first-aid kit and feeds sausages to the wolf, with the skill deciding at startup
 * whether taps or drags lead there. Opening the kit runs a timed task that frees the sausage
 * inside and then tells the story object, Body. A tap and a drop both end in Sausage::Eat, which
 * passes the sausage to the wolf and destroys it. The sausages share the story's
 * IsWolfEaingSouseges flag, so one is refused while another is being eaten. Countdowns are
 * restarted by stopping the component's tasks first, so two of them do not overlap.
 */
#include "locations/van_hollow/van_body/med_kit_and_sausages.h"

#include "content/sound/audio_controller.h"
#include "engine/animation/settle_after_jump.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/world.h"
#include "framework/services/delayed_call_handler.h"
#include "game/core/game_scene_manager.h"
#include "game/progress/game_settings_custom.h"
#include "locations/van_hollow/van_body/van_body_story.h"

namespace engine {

namespace {

using Body = SceneManager_UAZ_Body;
using Kit = InteractiveObject_MedKit;
using Sausage = InteractiveObject_Sausages;

void Sound(const char* name) { AudioController::PlaySound(name, StreamGroup::FX, 1, false); }

// Advanced is the skill played by dragging; any other value is played by tapping.
bool Advanced() { return GameSettingsCustom::GetSkill() == Skill::Advanced; }

}  // namespace

// ---- First-aid kit ----

void Kit::OnStart() {
  _animator = GetComponent<Animator>();
  _clickableComponent = GetComponent<ClickableComponent>();
  if (Advanced()) {
    _dragableObjectComponent = GetComponent<DragableComponent>();
    if (DragableComponent* drag = _dragableObjectComponent.Get())
      drag->OnBeginDragEvent.Add(this, &Kit::OnBeginDrag);
    if (_clickableComponent) _clickableComponent->OnPointerDownEvent.Add(this, &Kit::OnWiggleTap);
    StartTask(WiggleLoop());
    // Sausage::OnCreate switches dragging on, so this call has to come after it for the sausage to
    // stay shut in.
    if (Sausages) Sausages->SetHiden();
  } else if (_clickableComponent) {
    _clickableComponent->OnPointerDownEvent.Add(this, &Kit::OnOpenTap);
  }
}

void Kit::OnDestroy() {
  StopAllTasks();
  if (_clickableComponent) {
    // OnStart added just one of these two, according to the skill; removing both saves asking for
    // the skill again.
    _clickableComponent->OnPointerDownEvent.Remove(this, &Kit::OnOpenTap);
    _clickableComponent->OnPointerDownEvent.Remove(this, &Kit::OnWiggleTap);
  }
  if (_dragableObjectComponent) _dragableObjectComponent->OnBeginDragEvent.Remove(this, &Kit::OnBeginDrag);
}

void Kit::Wiggle() {
  if (_animator) _animator->Play("ClickOpen", true);
  // The lambda captures nothing, so the late click does not depend on the kit still being there.
  DelayedCallHandler::Invoke([] { Sound("MedBox_Click"); }, kClickDelay);
}

Task Kit::WiggleLoop() {
  for (;;) {
    co_await Seconds(kWigglePeriod);
    Wiggle();
  }
}

void Kit::OnWiggleTap(PointerEventData&) {
  // Without this check a tap while the lid rises would stop the Opening task, and the sausage
  // would stay locked in.
  if (_isOpen) return;
  // Restarting the loop counts the 10 s from this tap: a tap at 9 s puts the next wiggle of the
  // loop at 19 s, not at 10 s.
  StopAllTasks();
  StartTask(WiggleLoop());
  Wiggle();
}

void Kit::OnOpenTap(PointerEventData&) { Open(); }
void Kit::OnBeginDrag(PointerEventData&) { Open(); }

void Kit::Open() {
  if (_isOpen) return;
  // Ends the wiggle loop. It has to come before Opening is started, since it stops whatever task
  // runs on this component.
  StopAllTasks();
  if (_animator) _animator->Play("Open");
  DelayedCallHandler::Invoke([] { Sound("MedBox_Open"); }, kClickDelay);
  StartTask(Opening());
  _isOpen = true;
  // The open kit no longer covers its sausage.
  if (BoxCollider* lid = GetComponent<BoxCollider>()) lid->SetEnabled(false);
  if (Wolf) {
    Wolf->ChangeSousegesReaction();
    // The sausage may already be eaten (in the tap skill nothing shuts it in): the kit opens all
    // the same.
    if (Sausages) Sausages->StartHelpAnim();
  }
}

Task Kit::Opening() {
  // As long as the lid's clips take: one second for each playing on the first layer.
  co_await Seconds(_animator && _animator->Controller() ? 1.0f : 0.0f);
  // The sausage is freed before the story hears of the opening, so code that answers OpenMedKit
  // finds it ready to be taken.
  if (Sausages) Sausages->OnHidenObjectActivate();
  if (Body* body = Body::Instance()) body->OpenMedKit();
}

// ---- Sausage ----

void Sausage::OnCreate() {
  GameSceneManager::ControlStateUpdated().Add(this, &Sausage::OnControlState);
  _tweenAnimComponent = GetComponent<TweenAnimation>();
  if (_tweenAnimComponent) _tweenAnimComponent->Restart();
  _dragableObjectComponent = GetComponent<DragableObjectComponent>();
  _clickableComponent = GetComponent<ClickableComponent>();
  if (Advanced()) {
    if (DragableObjectComponent* drag = _dragableObjectComponent.Get()) {
      drag->OnEndMovingToStartPos.Add(this, &Sausage::OnReturned);
      drag->OnBeginDragEvent.Add(this, &Sausage::OnBeginDrag);
      drag->OnEndDragOverSucsessObjectEvent.Add(this, &Sausage::OnDropOnTarget);
      drag->IsCanDrag = true;
    }
  } else {
    // Here the drag component stays off and OnTap alone leads to Eat.
    if (DragableObjectComponent* drag = _dragableObjectComponent.Get()) drag->IsCanDrag = false;
    if (_clickableComponent) _clickableComponent->OnPointerDownEvent.Add(this, &Sausage::OnTap);
  }
  if (Body* body = Body::Instance()) {
    body->OnWolfEatSousege.Add(this, &Sausage::OnWolfEatSousege);
    body->OnOpenMedKit.Add(this, &Sausage::OnOpenMedKit);
    body->OnStartSleepState.Add(this, &Sausage::OnStartSleepState);
  }
}

void Sausage::OnDestroy() {
  StopAllTasks();
  GameSceneManager::ControlStateUpdated().Remove(this, &Sausage::OnControlState);
  if (DragableObjectComponent* drag = _dragableObjectComponent.Get()) {
    drag->OnEndMovingToStartPos.Remove(this, &Sausage::OnReturned);
    drag->OnBeginDragEvent.Remove(this, &Sausage::OnBeginDrag);
    drag->OnEndDragOverSucsessObjectEvent.Remove(this, &Sausage::OnDropOnTarget);
  }
  if (_clickableComponent) _clickableComponent->OnPointerDownEvent.Remove(this, &Sausage::OnTap);
}

void Sausage::ShowHelper(bool shown) {
  if (Helper) Helper->SetActive(shown);
}

// The hint appears only if the wait runs out; StopAllTasks during the 20 s cancels it, along with
// its sound.
Task Sausage::DoRestartHelper() {
  ShowHelper(false);
  co_await Seconds(kHintDelay);
  ShowHelper(true);
  Sound("openHelpPanel");
}

void Sausage::SetHiden() {
  StopAllTasks();
  if (_tweenAnimComponent) _tweenAnimComponent->Pause();
  // OnTap reads these two flags, while dragging is ruled by the flag on the drag component, so
  // both places are set.
  _isHiden = true;
  _isCanDrag = false;
  if (Advanced() && _dragableObjectComponent) _dragableObjectComponent->IsCanDrag = false;
}

void Sausage::OnHidenObjectActivate() {
  if (eaten_) return;  // eaten before the lid was up
  _isHiden = false;
  _isCanDrag = true;
  if (Advanced() && _dragableObjectComponent) {
    _dragableObjectComponent->IsCanDrag = true;
    // A drop that misses sends the sausage back to StartPos, so it must be where the sausage lies
    // now.
    _dragableObjectComponent->StartPos = GetTransform().Position();  // lifted out of the kit
  }
}

void Sausage::StartHelpAnim() {
  if (eaten_) return;
  if (_tweenAnimComponent) _tweenAnimComponent->Restart();
  StopAllTasks();
  StartTask(DoRestartHelper());
}

// Another sausage was eaten, so the wait for this one's hint begins again from zero.
void Sausage::OnWolfEatSousege() {
  StopAllTasks();
  StartTask(DoRestartHelper());
}

void Sausage::OnBeginDrag(PointerEventData&) {
  Body* body = Body::Instance();
  if (body && !body->IsWolfEaingSouseges) {
    if (Wolf) Wolf->Feed();
    ShowHelper(false);
  }
  StopAllTasks();
  // The pulse rests while the sausage is carried; OnReturned starts it again.
  if (_tweenAnimComponent && !_isHiden && _isCanDrag) _tweenAnimComponent->Pause();
}

void Sausage::OnDropOnTarget(const CastHit&) {
  Body* body = Body::Instance();
  if (body && !body->IsWolfEaingSouseges) Eat();
}

void Sausage::OnReturned(const CastHit&) {
  if (_tweenAnimComponent) _tweenAnimComponent->Restart();
}

void Sausage::OnTap(PointerEventData&) {
  Body* body = Body::Instance();
  if (!_isHiden && _isCanDrag && body && !body->IsWolfEaingSouseges) Eat();
}

void Sausage::Eat() {
  if (eaten_) return;
  // Set before anything else, so a second call ends above and the kit's later calls leave this
  // sausage alone.
  eaten_ = true;
  Body* body = Body::Instance();
  if (body) {
    // The sausage stops listening before the wolf starts eating, so its own meal cannot start a
    // new hint on it.
    body->OnWolfEatSousege.Remove(this, &Sausage::OnWolfEatSousege);
    body->OnOpenMedKit.Remove(this, &Sausage::OnOpenMedKit);
    body->IsWolfEaingSouseges = true;
  }
  ShowHelper(false);
  StopAllTasks();
  const Transform& seen = GetTransform();
  // The world pose is read while the object still exists; FlyFrom needs it as the starting point,
  // and the object is destroyed at the end.
  const glm::vec3 position = seen.Position(), scale = seen.LossyScale();
  const glm::quat rotation = seen.Rotation();
  if (Wolf) {
    Wolf->EatSouseges();
    // The sausage in his paws is seen to come from where this one lay.
    if (Wolf->Souseges)
      if (auto* settle = Wolf->Souseges->GetObject().GetComponentInChildren<SettleAfterJump>())
        settle->FlyFrom(position, rotation, scale);
  }
  World::Get().Destroy(GetObject());
}

// Once the wolf sleeps there is nothing left to feed, so the hint is cancelled and the sausage
// hidden.
void Sausage::OnStartSleepState() {
  StopAllTasks();
  GetObject().SetActive(false);
}

}  // namespace engine
