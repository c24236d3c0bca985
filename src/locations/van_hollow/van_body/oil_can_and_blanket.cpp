/*
 * Runs the last three steps of the van scene: oiling the wheel, covering the wolf and putting out
 * the lamp. The three objects do not call each other; each reads flags on the shared story object,
 * Body, to know whether its turn has come, reports its step there, and wakes on the story's
 * events. Tap and drag input meet in one method for the can (Use) and one for the plaid (Cover),
 * which check the turn again. Hints are timed tasks on the component, so stopping its tasks
 * cancels the hint. The can also runs its film as such a task, which is why its handlers are
 * careful about what they stop once it is used.
 */
#include "locations/van_hollow/van_body/oil_can_and_blanket.h"

#include <vector>

#include "content/sound/audio_controller.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/render/blob_shadow.h"
#include "engine/scene/world.h"
#include "engine/video/movie_player.h"
#include "game/core/game_scene_manager.h"
#include "game/effects/video_player_manager.h"
#include "game/progress/game_settings_custom.h"
#include "game/scene/fade_camera_sprite.h"
#include "locations/van_hollow/van_body/van_body_story.h"

namespace engine {

namespace {

using Body = SceneManager_UAZ_Body;
using OilCan = InteractiveObject_Dragable_BigEnema;
using Plaid = InteractiveObject_Plaide;
using Lamp = InteractiveObject_UAZBodyLamp;

void Sound(const char* name) { AudioController::PlaySound(name, StreamGroup::FX, 1, false); }

bool Advanced() { return GameSettingsCustom::GetSkill() == Skill::Advanced; }

// Takes null, so callers can pass Get() of a tween that the object may not have.
void Restart(TweenAnimation* tween) {
  if (tween) tween->Restart();
}
void Pause(TweenAnimation* tween) {
  if (tween) tween->Pause();
}

// An object can carry several colliders, so the whole list is switched off and not just the first
// found.
void SwitchOffColliders(Object& object) {
  std::vector<Collider*> colliders;
  object.GetComponents<Collider>(colliders);
  for (Collider* collider : colliders) collider->SetEnabled(false);
}

}  // namespace

// ---- Oil can ----

bool OilCan::IsCanDrag() const {
  // The answer changes with the story, so it is worked out at each call and not stored. Without a
  // story object the can refuses use.
  Body* body = Body::Instance();
  return !used_ && body && body->IsReadyToWheelRepaired;
}

void OilCan::OnCreate() {
  GameSceneManager::ControlStateUpdated().Add(this, &OilCan::OnControlState);
  _tweenAnimComponent = GetComponent<TweenAnimation>();
  _dragableObjectComponent = GetComponent<DragableObjectComponent>();
  _clickableComponent = GetComponent<ClickableComponent>();
  if (Advanced()) {
    if (DragableObjectComponent* drag = _dragableObjectComponent.Get()) {
      drag->OnEndMovingToStartPos.Add(this, &OilCan::OnReturned);
      drag->OnBeginDragEvent.Add(this, &OilCan::OnBeginDrag);
      drag->OnEndDragOverSucsessObjectEvent.Add(this, &OilCan::OnDropOnTarget);
      drag->OnEndDragOverNotSucsessObjectEvent.Add(this, &OilCan::OnDropElsewhere);
    }
  } else {
    // Here dragging is off for good and OnTap is the way to Use.
    if (DragableObjectComponent* drag = _dragableObjectComponent.Get()) drag->IsCanDrag = false;
    if (_clickableComponent) _clickableComponent->OnPointerDownEvent.Add(this, &OilCan::OnTap);
  }
  if (Body* body = Body::Instance()) {
    body->OnWolfEatSouseges.Add(this, &OilCan::OnWolfEatSouseges);
    body->OnStartSleepState.Add(this, &OilCan::OnStartSleepState);
  }
}

void OilCan::OnDestroy() {
  StopAllTasks();
  GameSceneManager::ControlStateUpdated().Remove(this, &OilCan::OnControlState);
  if (DragableObjectComponent* drag = _dragableObjectComponent.Get()) {
    drag->OnEndMovingToStartPos.Remove(this, &OilCan::OnReturned);
    drag->OnBeginDragEvent.Remove(this, &OilCan::OnBeginDrag);
    drag->OnEndDragOverSucsessObjectEvent.Remove(this, &OilCan::OnDropOnTarget);
    drag->OnEndDragOverNotSucsessObjectEvent.Remove(this, &OilCan::OnDropElsewhere);
  }
  if (_clickableComponent) _clickableComponent->OnPointerDownEvent.Remove(this, &OilCan::OnTap);
  if (Body* body = Body::Instance()) body->OnWolfEatSouseges.Remove(this, &OilCan::OnWolfEatSouseges);
}

void OilCan::ShowHelper(bool shown) {
  if (Helper) Helper->SetActive(shown);
}

// The hint shows 40 s after the last start, if no StopAllTasks comes in between.
Task OilCan::DoRestartHelper() {
  ShowHelper(false);
  co_await Seconds(kHintDelay);
  ShowHelper(true);
  Sound("openHelpPanel");
}

void OilCan::OnWolfEatSouseges() {
  Restart(_tweenAnimComponent.Get());
  StartTask(DoRestartHelper());
}

void OilCan::OnBeginDrag(PointerEventData&) {
  DragableObjectComponent* drag = _dragableObjectComponent.Get();
  // Once used, the film task runs on this component: nothing may stop it.
  if (used_) {
    if (drag) drag->IsCanDrag = false;
    return;
  }
  ShowHelper(false);
  StopAllTasks();
  // Copies the story's present answer to the drag component, so a can picked up too early is
  // refused.
  if (drag) drag->IsCanDrag = IsCanDrag();
  if (IsCanDrag()) Pause(_tweenAnimComponent.Get());
}

void OilCan::OnDropOnTarget(const CastHit&) { Use(); }

void OilCan::OnDropElsewhere(const CastHit&) {
  if (!used_) Sound("DragFail");
}

void OilCan::OnReturned(const CastHit&) {
  // A used can must not pulse or start a hint again while its film task is still running.
  if (used_) return;
  Restart(_tweenAnimComponent.Get());
  StartTask(DoRestartHelper());
}

void OilCan::OnTap(PointerEventData&) {
  if (IsCanDrag()) Use();
}

void OilCan::Use() {
  // Drops come here without a check of their own, so the turn is tested here as well as in OnTap.
  if (used_ || !IsCanDrag()) return;
  used_ = true;
  std::vector<MeshRenderer*> renderers;
  GetObject().GetComponentsInChildren<MeshRenderer>(renderers, true);
  // Only the drawing is switched off. The object itself has to live on, because the film task runs
  // on it and destroys it at the end.
  for (MeshRenderer* renderer : renderers) renderer->SetEnabled(false);
  // Its shadow goes with it.
  std::vector<BlobShadow*> shadows;
  GetObject().GetComponentsInChildren<BlobShadow>(shadows, true);
  for (BlobShadow* shadow : shadows) shadow->SetEnabled(false);
  SwitchOffColliders(GetObject());
  if (_clickableComponent) _clickableComponent->SetEnabled(false);
  if (DragableObjectComponent* drag = _dragableObjectComponent.Get()) {
    drag->IsCanDrag = false;
    // Lets go of the can if it is still held, so it does not follow the finger through the film.
    drag->StopDraging();
  }
  if (Wolf) {
    Wolf->ClearCreakingOfWheels();
    Wolf->ClearSadReaction();
  }
  // Clears a waiting hint. It must stay ahead of the start of Film, which it would otherwise stop
  // as well.
  StopAllTasks();
  ShowHelper(false);
  StartTask(Film());
  if (Body* body = Body::Instance()) body->WheelRepaired();
}

// Freezes the wolf, darkens the screen, plays the film and then undoes both. If the film cannot be
// started the wait is skipped, so the screen still clears and the wolf still moves on.
Task OilCan::Film() {
  Animator* wolf_animator = Wolf ? Wolf->MAnimator.Get() : nullptr;
  if (Wolf) {
    Wolf->ClearCreakingOfWheels();
    Wolf->ClearSadReaction();
  }
  if (wolf_animator) wolf_animator->SetSpeed(0);
  if (FadeCameraSprite* darkness = FadeCameraSprite::Instance()) darkness->FadeSetA(1, kDarkenSpeed);
  co_await Seconds(kBeforeFilm);
  VideoPlayerManager* player = VideoPlayerManager::Instance();
  if (player && player->PlayVideo(kFilm)) {
    while (MoviePlayer::Get().IsPlaying()) co_await NextFrame();
  }
  if (FadeCameraSprite* darkness = FadeCameraSprite::Instance()) darkness->FadeSetA(0, kClearSpeed);
  // Looked up again because the wolf or his animator may have gone while the task was waiting.
  wolf_animator = Wolf ? Wolf->MAnimator.Get() : nullptr;
  if (wolf_animator) {
    wolf_animator->SetSpeed(1);
    wolf_animator->Play("WheelIdle");
  }
  // Comes last, since it destroys the object that this task belongs to.
  World::Get().Destroy(GetObject());
}

void OilCan::OnStartSleepState() {
  StopAllTasks();
  GetObject().SetActive(false);
}

// ---- Plaid ----

bool Plaid::IsCanDrag() const {
  Body* body = Body::Instance();
  // The plaid can be used from the moment the wolf is ready for it until the story marks him as
  // covered.
  return body && body->IsReadyToWolfHidePlaid && !body->IsWolfHidePlaid;
}

void Plaid::OnCreate() {
  _tweenAnimComponent = GetComponent<TweenAnimation>();
  if (Body* body = Body::Instance()) {
    body->OnWheelRepaired.Add(this, &Plaid::OnWheelRepaired);
    body->OnStartSleepState.Add(this, &Plaid::OnStartSleepState);
  }
  _dragableObjectComponent = GetComponent<DragableObjectComponent>();
  _clickableComponent = GetComponent<ClickableComponent>();
  if (Advanced()) {
    if (DragableObjectComponent* drag = _dragableObjectComponent.Get()) {
      drag->OnEndMovingToStartPos.Add(this, &Plaid::OnReturned);
      drag->OnBeginDragEvent.Add(this, &Plaid::OnBeginDrag);
      drag->OnDragOverSucsessObjectEvent.Add(this, &Plaid::OnDragOver);
      drag->OnEndDragOverSucsessObjectEvent.Add(this, &Plaid::OnDropOnTarget);
      drag->OnEndDragOverNotSucsessObjectEvent.Add(this, &Plaid::OnDropElsewhere);
    }
  } else {
    if (DragableObjectComponent* drag = _dragableObjectComponent.Get()) drag->IsCanDrag = false;
    if (_clickableComponent) _clickableComponent->OnPointerDownEvent.Add(this, &Plaid::OnTap);
  }
  // The mesh is drawn by this renderer, which may sit on a child; SetMesh swaps the mesh on it.
  currentMesh = GetObject().GetComponentInChildren<MeshRenderer>(true);
  if (Wolf) Wolf->OnStartPledVideo.Add(this, &Plaid::OnStartPledVideo);
}

void Plaid::OnDestroy() {
  StopAllTasks();
  if (Body* body = Body::Instance()) body->OnWheelRepaired.Remove(this, &Plaid::OnWheelRepaired);
  if (DragableObjectComponent* drag = _dragableObjectComponent.Get()) {
    drag->OnEndMovingToStartPos.Remove(this, &Plaid::OnReturned);
    drag->OnBeginDragEvent.Remove(this, &Plaid::OnBeginDrag);
    drag->OnDragOverSucsessObjectEvent.Remove(this, &Plaid::OnDragOver);
    drag->OnEndDragOverSucsessObjectEvent.Remove(this, &Plaid::OnDropOnTarget);
    drag->OnEndDragOverNotSucsessObjectEvent.Remove(this, &Plaid::OnDropElsewhere);
  }
  if (_clickableComponent) _clickableComponent->OnPointerDownEvent.Remove(this, &Plaid::OnTap);
}

void Plaid::ShowHelper(bool shown) {
  if (Helper) Helper->SetActive(shown);
}

Task Plaid::DoRestartHelper() {
  ShowHelper(false);
  co_await Seconds(kHintDelay);
  ShowHelper(true);
  Sound("openHelpPanel");
}

void Plaid::SetMesh(int n) {
  // A number outside the list leaves the present mesh as it is: with two names in Meshs,
  // SetMesh(2) does nothing.
  if (n < 0 || n >= static_cast<int>(Meshs.size())) return;
  if (currentMesh) currentMesh->Mesh = Meshs[n];
}

void Plaid::OnWheelRepaired() {
  Restart(_tweenAnimComponent.Get());
  // Drops any earlier countdown, so the 20 s run from the repair.
  StopAllTasks();
  StartTask(DoRestartHelper());
}

void Plaid::OnBeginDrag(PointerEventData&) {
  ShowHelper(false);
  StopAllTasks();
  if (DragableObjectComponent* drag = _dragableObjectComponent.Get()) drag->IsCanDrag = IsCanDrag();
  Body* body = Body::Instance();
  // The plaid unfolds only when it can really be used; otherwise it keeps its folded mesh and its
  // pulse.
  if (body && body->IsWheelRepaired && body->IsReadyToWolfHidePlaid && !body->IsWolfHidePlaid) {
    SetMesh(1);
    Pause(_tweenAnimComponent.Get());
  }
}

void Plaid::OnDragOver(const CastHit&) {
  // Over the wolf the return flight is switched off, so a drop there leaves the plaid in place for
  // Cover to handle.
  if (DragableObjectComponent* drag = _dragableObjectComponent.Get()) drag->IsAnimMoveToStartPos = false;
}

void Plaid::OnDropOnTarget(const CastHit&) { Cover(); }

void Plaid::OnDropElsewhere(const CastHit&) {
  SetMesh(0);
  // Passed over the wolf and let go elsewhere: it still goes home.
  if (DragableObjectComponent* drag = _dragableObjectComponent.Get()) {
    // The flag is false only if the plaid passed over the wolf during this drag. If it did not,
    // the drag component still has its return switched on and needs no call from here.
    if (!drag->IsAnimMoveToStartPos) {
      drag->IsAnimMoveToStartPos = true;
      drag->MoveToStart();
    }
  }
}

void Plaid::OnReturned(const CastHit&) {
  Restart(_tweenAnimComponent.Get());
  StopAllTasks();
  StartTask(DoRestartHelper());
}

void Plaid::OnTap(PointerEventData&) {
  if (IsCanDrag()) Cover();
}

void Plaid::Cover() {
  // Dropped on the wolf out of turn: OnDragOver has switched the return off, so it is switched on
  // again and the plaid is folded and sent home.
  if (!IsCanDrag()) {
    SetMesh(0);
    if (DragableObjectComponent* drag = _dragableObjectComponent.Get()) {
      drag->IsAnimMoveToStartPos = true;
      drag->MoveToStart();
    }
    return;
  }
  ShowHelper(false);
  StopAllTasks();
  Pause(_tweenAnimComponent.Get());
  SetMesh(2);
  if (Body* body = Body::Instance()) body->WolfHidePlaid();
  if (Wolf) Wolf->WolfHidePlaide();
  // With its colliders and click component off, the plaid takes no more touches and stays on the
  // wolf.
  SwitchOffColliders(GetObject());
  if (_clickableComponent) _clickableComponent->SetEnabled(false);
}

// The values are local, so the plaid lands rightly only under the parent they were measured for.
void Plaid::SleepPose() {
  GetTransform().SetLocalPosition(kSleepPosition);
  GetTransform().SetLocalEuler(kSleepEuler);
}

void Plaid::OnStartPledVideo() { SleepPose(); }

// Brings the plaid straight to its final look, whatever state it was in, so it does not rely on
// Cover having run.
void Plaid::OnStartSleepState() {
  SleepPose();
  ShowHelper(false);
  StopAllTasks();
  Pause(_tweenAnimComponent.Get());
  SetMesh(2);
  SwitchOffColliders(GetObject());
}

// ---- Kerosene lamp ----

void Lamp::OnCreate() {
  _tweenAnimComponent = GetComponent<TweenAnimation>();
  // The lamp must not draw the eye before its turn; OnWolfHidePlaid sets the pulse going.
  Pause(_tweenAnimComponent.Get());
  if (Body* body = Body::Instance()) {
    body->OnStartSleepState.Add(this, &Lamp::OnStartSleepState);
    body->OnWolfHidePlaid.Add(this, &Lamp::OnWolfHidePlaid);
  }
  _clickableComponent = GetComponent<ClickableComponent>();
}

void Lamp::OnStart() {
  if (_clickableComponent) _clickableComponent->OnPointerDownEvent.Add(this, &Lamp::OnTap);
}

void Lamp::OnDestroy() {
  StopAllTasks();
  if (_clickableComponent) _clickableComponent->OnPointerDownEvent.Remove(this, &Lamp::OnTap);
}

void Lamp::ShowHelper(bool shown) {
  if (Helper) Helper->SetActive(shown);
}

Task Lamp::DoRestartHelper() {
  // The light starts to glow at once, while the hint waits its 20 s.
  if (LightOreal) LightOreal->StartTween();
  ShowHelper(false);
  co_await Seconds(kHintDelay);
  ShowHelper(true);
  Sound("openHelpPanel");
}

void Lamp::OnWolfHidePlaid() {
  StartTask(DoRestartHelper());
  Restart(_tweenAnimComponent.Get());
}

void Lamp::OnTap(PointerEventData&) {
  // A tap cancels the waiting hint, so it cannot pop up after the lamp is out.
  StopAllTasks();
  ShowHelper(false);
  Interact();
  Pause(_tweenAnimComponent.Get());
}

void Lamp::Interact() {
  Body* body = Body::Instance();
  // Taps made before the wolf is covered are not counted.
  if (!body || !body->IsWolfHidePlaid) return;
  // The count goes up before the comparison: with TouchCountForSuccess at 1 the first tap gives 1
  // < 1, which is false, and puts the lamp out. At 3, taps one and two return here and the third
  // goes on.
  if (++_tapAmmount < TouchCountForSuccess) return;
  if (FadeCameraSprite* darkness = FadeCameraSprite::Instance())
    darkness->FadeSetA(kEndDarkness, kEndFadeSpeed);
  // Reports the end to the story after the fade has begun; the light is then hidden below.
  body->KeroseneLampOff();
  HideLight();
}

void Lamp::HideLight() {
  if (LightOreal) LightOreal->GetObject().SetActive(false);
}

// Leaves the lamp dark and still without calling KeroseneLampOff, as the story itself announced
// the sleep.
void Lamp::OnStartSleepState() {
  StopAllTasks();
  Pause(_tweenAnimComponent.Get());
  HideLight();
}

}  // namespace engine
