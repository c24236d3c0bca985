/*
 * Runs the hurdle game: a looping tween carries the goat round the track while her trigger box
 * reports the zones she enters. Each report goes first to the runner, which keeps the lives and
 * the jump state, and then to the barrier that owns the zone. Clip events hand control back after
 * a jump or a hit and bring the track to a halt after the last one. Stopping and restarting reach
 * the barriers through the yard's events, so the runner needs no list of them. A camera rig
 * follows her x within fixed limits.
 */
#include "locations/girl_house/goat_yard/goat_run.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/sound/audio_controller.h"
#include "content/sound/vibration.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "game/scene/fade_camera_sprite.h"
#include "locations/girl_house/goat_yard/goat.h"
#include "locations/girl_house/goat_yard/goat_run_panels.h"
#include "locations/girl_house/goat_yard/goat_story.h"

namespace engine {

namespace {

using Yard = SceneManager_PirtaHome_Goat;
using Runner = GameCharacter_Goat_TESTJUMP;
using Barrier = InteractiveObject_Barrier;

void Sound(const char* name) { AudioController::PlaySound(name, StreamGroup::FX, 1, false); }

void Enable(const Ref<BoxCollider>& zone, bool enabled) {
  if (BoxCollider* c = zone.Get()) c->SetEnabled(enabled);
}

// The barrier a zone belongs to: on the zone's own object or one of its parents.
Barrier* OwnerOf(Collider& zone) { return zone.GetObject().GetComponentInParent<Barrier>(); }

}  // namespace

// ---- Mover ----

void GOAT_RUN::RestartRunning() {
  // The old tween has to go first, or two tweens would move the same object. With an empty track
  // the method ends here, leaving no tween at all.
  KillTWEEN();
  std::vector<glm::vec3> points = PathPoints(ToBigBucketWaypoint.Get());
  if (points.empty()) return;
  GetTransform().SetPosition(points.front());
  time_scale_ = kRunning;
  tween = &MovePath(GetObject(), points, kSpeed, {.closed = true, .world = true, .by_speed = true})
               .SetLoops(Tween::kForever);
}

void GOAT_RUN::SetTimeScale(float scale) {
  // The scale is kept even when there is no tween, so TimeScale still answers. At kJumping the
  // goat covers 2.2 * 1.6 = 3.52 units a second.
  time_scale_ = scale;
  if (Tween* t = tween.Get()) t->SetTimeScale(scale);
}

void GOAT_RUN::KillTWEEN() {
  Tweens::Get().KillTarget(&GetObject());
  tween.Reset();
}

glm::vec3 GOAT_RUN::GetStartPosition() const {
  std::vector<glm::vec3> points = PathPoints(ToBigBucketWaypoint.Get());
  return points.empty() ? glm::vec3(0) : points.front();
}

// ---- The goat's trigger box ----

void GameCharacter_Goat_Collider::OnTriggerEnter(Collider& other) {
  const std::string& tag = other.GetObject().Tag();
  if (tag == "Block") {
    // Without a listener the barrier is left alone too. With one, the runner counts the hit before
    // the barrier breaks.
    if (BrokenCollider.Empty()) return;
    BrokenCollider();
    if (Barrier* b = OwnerOf(other)) b->OnBrokenZoneEnter();
  } else if (tag == "Jump") {
    if (JumpCollider.Empty()) return;
    JumpCollider();
    if (Barrier* b = OwnerOf(other)) b->OnJumpZoneEnter();
  } else if (tag == "Light") {
    if (Barrier* b = OwnerOf(other)) b->OnLightZoneEnter();
  } else if (tag == "RailwayBarrier") {
    if (Animator* a = other.GetObject().GetComponent<Animator>()) a->Play("Open");
  }
}

// ---- Barrier ----

void Barrier::OnStart() {
  if (Yard* yard = Yard::Instance()) {
    yard->OnRestartRunner.Add(this, &Barrier::OnRestartRunner);
    yard->OnStopRunner.Add(this, &Barrier::OnStopRunner);
  }
}

void Barrier::OnDestroy() {
  StopAllTasks();
  if (Yard* yard = Yard::Instance()) {
    yard->OnRestartRunner.Remove(this, &Barrier::OnRestartRunner);
    yard->OnStopRunner.Remove(this, &Barrier::OnStopRunner);
  }
}

void Barrier::OnLightZoneEnter() {
  // A zone that has been used stays off until OnRestartRunner, so it cannot report twice in one
  // run.
  Enable(LightZone, false);
  if (Object* light = HightLight.Get()) light->SetActive(true);
  // A stopped run cancels this task while the light may still be on, which is why OnRestartRunner
  // switches the light off itself.
  StartTask(HideLight());
}

Task Barrier::HideLight() {
  co_await Seconds(kLightTime);
  if (Object* light = HightLight.Get()) light->SetActive(false);
}

void Barrier::OnJumpZoneEnter() { Enable(Jump, false); }

void Barrier::OnBrokenZoneEnter() {
  if (Animator* a = MyAnimator.Get()) {
    // OnRestartRunner leaves the animator at speed 0, so without this the breaking clip would
    // stand still.
    a->SetSpeed(1);
    a->Play("Broken", true);
  }
  Enable(Block, false);
}

void Barrier::OnRestartRunner() {
  Enable(Jump, true);
  Enable(Block, true);
  Enable(LightZone, true);
  if (Animator* a = MyAnimator.Get()) {
    // The standing hurdle is the Broken clip held at speed 0; OnBrokenZoneEnter lets it run.
    a->Play("Broken", true);
    a->SetSpeed(0);
  }
  if (Object* light = HightLight.Get()) light->SetActive(false);
}

// ---- The running goat ----

void Runner::OnStart() {
  myAnimator = GetComponent<Animator>();
  Reload();
  if (GameCharacter_Goat_Collider* c = Collider.Get()) {
    c->JumpCollider.Add(this, &Runner::OnJumpCollider);
    c->BrokenCollider.Add(this, &Runner::OnBrokenCollider);
  }
  if (GoatGameOverPanel* panel = GameOverPanel.Get()) {
    panel->OnButtonContinue.Add(this, &Runner::OnButtonContinue);
    panel->OnButtonReload.Add(this, &Runner::OnButtonReload);
  }
}

void Runner::OnDestroy() { StopAllTasks(); }

void Runner::SetTimeScale(float scale) {
  if (GOAT_RUN* mover = TWEEN_MOVER.Get()) mover->SetTimeScale(scale);
}

void Runner::SetAnimationSpeed(float speed) {
  if (Animator* a = myAnimator.Get()) a->SetSpeed(speed);
}

void Runner::ClearTriggers() {
  Animator* a = myAnimator.Get();
  if (!a) return;
  for (const char* trigger : {"Jump", "Broken", "Stop"}) a->ResetTrigger(trigger);
}

void Runner::ShowHelper(bool shown) {
  if (Object* hint = TutorialHelper.Get()) hint->SetActive(shown);
}

// Puts the runner's whole state back for a fresh run, both at scene start and from the reload
// button. The barriers are not touched here; OnButtonReload resets them through the yard
// afterwards.
void Runner::Reload() {
  if (FadeCameraSprite* darkness = FadeCameraSprite::Instance()) {
    darkness->SetA(1);
    darkness->FadeSetA(0, kFadeInSpeed);
  }
  GetTransform().SetLocalPosition({0, 0, 0});
  allLives = kLives;
  isCanJump = true;
  isWaitJump = false;
  if (GoatHeadPanel* heads = HeadPanel.Get()) heads->SetAllActive();
  if (GOAT_RUN* mover = TWEEN_MOVER.Get()) mover->RestartRunning();
  // A run lost in mid-jump stopped with the jump's slow top.
  SetAnimationSpeed(1);
  ClearTriggers();
  if (Animator* a = myAnimator.Get()) a->Play("Run", true);
}

void Runner::OnUpdate() {
  if (!isCanJump) return;
  const Input& input = Input::Get();
  const Input::Pointer* primary = input.Primary();
  if (primary && primary->pressed) GoatJump();
  const std::vector<Input::Pointer>& pointers = input.Pointers();
  // One press may pass both tests. The second call then does nothing, because the first has
  // cleared isCanJump.
  if (pointers.size() == 1 && pointers.front().pressed) GoatJump();
}

void Runner::GoatJump() {
  if (!isCanJump) return;
  // Only a jump made after entering a jump zone earns the sound; a jump anywhere else still
  // happens, silently.
  if (isWaitJump) {
    isWaitJump = false;
    Sound("complete_sound");
  }
  // Stays false until a clip event sets it again, so taps in the first part of a jump are ignored.
  isCanJump = false;
  SetTimeScale(GOAT_RUN::kJumping);
  ShowHelper(false);
  if (Animator* a = myAnimator.Get()) a->SetTrigger("Jump");
}

void Runner::OnJumpTopAnimEvent() {
  if (allLives > 0) SetAnimationSpeed(kTopAnimationSpeed);
}

void Runner::OnJumpMiddleAnimEvent() {
  // A jump cut short by the last hit may still send its events: the stopped goat stays stopped.
  if (allLives <= 0) return;
  // The track speed and the clip speed were changed separately, by GoatJump and
  // OnJumpTopAnimEvent, so both are put back. Jumping is allowed from here on, before the clip has
  // ended.
  SetTimeScale(GOAT_RUN::kRunning);
  SetAnimationSpeed(1);
  isCanJump = true;
}

void Runner::OnJumpEndAnimEvent() {
  if (allLives > 0) isCanJump = true;
}

void Runner::OnJumpCollider() {
  // Stopping, she may still slide into a jump zone: no hint over the game-over panel.
  if (allLives <= 0) return;
  ShowHelper(true);
  isWaitJump = true;
}

// Takes one life and picks between stumbling and stopping. From 3 lives the first hit leaves 2,
// hides the third head and sets Broken; the third hit leaves 0, sets Stop and starts the wait for
// the panel. The guard on allLives keeps the count from going below 0 and the panel from being
// asked for twice.
void Runner::OnBrokenCollider() {
  // Once the run is lost, nothing more counts until it starts again.
  if (allLives <= 0) return;
  isCanJump = false;
  isWaitJump = false;
  ShowHelper(false);
  // A hit at the top of a jump would otherwise play its clip at the slowed 0.7.
  SetAnimationSpeed(1);
  --allLives;
  if (GoatHeadPanel* heads = HeadPanel.Get()) heads->SetActiveLivesCount(allLives);
  if (allLives <= 0) {
    Vibration::Vibrate(kLastHitVibration);
    // A tap or a bump of the same moment must not lift her out of the stop.
    ClearTriggers();
    if (Animator* a = myAnimator.Get()) a->SetTrigger("Stop");
    // This stops the barriers' tasks, not the goat: she moves on until the stopping clip calls
    // OnStopSpeedAnimEvent.
    if (Yard* yard = Yard::Instance()) yard->StopRunner();
    StartTask(ShowGameOver());
    return;
  }
  Vibration::Vibrate(kHitVibration);
  if (Animator* a = myAnimator.Get()) a->SetTrigger("Broken");
  SetTimeScale(GOAT_RUN::kRunning);
}

Task Runner::ShowGameOver() {
  co_await Seconds(kGameOverDelay);
  if (GoatGameOverPanel* panel = GameOverPanel.Get()) panel->GetObject().SetActive(true);
}

void Runner::OnBrokenEndAnimEvent() {
  if (allLives <= 0) return;
  SetTimeScale(GOAT_RUN::kRunning);
  isCanJump = true;
}

void Runner::OnStopSpeedAnimEvent() {
  Sound("lose_sound");
  isCanJump = false;
  SetTimeScale(GOAT_RUN::kStopped);
}

void Runner::OnButtonReload() {
  Reload();
  if (Yard* yard = Yard::Instance()) yard->RestartRunner();
}

// Goes on from where the run stopped: the mover's tween is kept and only its time scale is raised
// from 0, whereas Reload builds a new tween from the first point. With one life, the next block
// ends the run again.
void Runner::OnButtonContinue() {
  if (FadeCameraSprite* darkness = FadeCameraSprite::Instance()) {
    darkness->SetA(1);
    darkness->Flick(kFlickDelay, 0, kFlickTo);
  }
  // Forces the darkness to 0 after 0.2 seconds, whatever alpha the flick has reached.
  StartTask(ClearFlash());
  GetTransform().SetLocalPosition({0, 0, 0});
  allLives = 1;
  isCanJump = true;
  isWaitJump = false;
  if (GoatHeadPanel* heads = HeadPanel.Get()) heads->ShowOne();
  SetAnimationSpeed(1);
  ClearTriggers();
  if (Animator* a = myAnimator.Get()) a->Play("Run", true);
  SetTimeScale(GOAT_RUN::kRunning);
}

Task Runner::ClearFlash() {
  co_await Seconds(kFlashTime);
  if (FadeCameraSprite* darkness = FadeCameraSprite::Instance()) darkness->SetA(0);
}

}  // namespace engine

namespace engine {

// ---- Camera ----

float GoatRunCamera::Wanted() const {
  const Object* target = Target.Get();
  const float x = target ? target->GetTransform().Position().x : GetTransform().Position().x;
  // Without a target the rig keeps its own x, still held within the limits. std::clamp requires
  // MinX to be no greater than MaxX.
  return std::clamp(x, MinX, MaxX);
}

void GoatRunCamera::OnStart() {
  glm::vec3 p = GetTransform().Position();
  // Starts at the wanted place at once, so the scene does not open with a glide.
  p.x = Wanted();
  GetTransform().SetPosition(p);
}

void GoatRunCamera::OnLateUpdate() {
  glm::vec3 p = GetTransform().Position();
  // The exponential makes the glide independent of frame rate: two short frames close as much of
  // the gap as one of their combined length. With Glide 0.6, a 0.02 second frame closes about 3
  // percent and 0.6 seconds about 63 percent. A Glide of 0 or less jumps straight there and avoids
  // the division.
  const float share = Glide > 0 ? 1 - std::exp(-Time::Delta() / Glide) : 1;
  p.x += (Wanted() - p.x) * share;
  GetTransform().SetPosition(p);
}

}  // namespace engine
