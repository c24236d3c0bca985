/*
 * Drives the two squirrels from waking to sleep, with the hollow's events and animation events
 * handing control back and forth. The full bucket sends the russet one walking to her bed; some
 * time after she sleeps the hollow is told, and the silver one moves to the pictures. Once the
 * photographs are clean the silver one goes to bed in turn, and her sleep moves the story to its
 * end. OnStartSleepState puts both straight into their sleeping poses.
 */
#include "locations/van_hollow/hollow/squirrels.h"

#include <string>
#include <vector>

#include "content/sound/audio_controller.h"
#include "content/sound/audio_controller_base.h"
#include "engine/core/rotation.h"
#include "engine/core/time.h"
#include "locations/van_hollow/hollow/hollow_story.h"

namespace engine {

namespace {

using Hollow = SceneSquirrelHollowManager;
using Left = GameCharacter_Squirrel_Left;
using Right = GameCharacter_Squirrel_Right;

void Sound(const char* name) { AudioController::PlaySound(name, StreamGroup::FX, 1, false); }

// One snore for the whole hollow: a second request finds the first playing and takes it over.
PlayingSound SnoreRequest(float volume) {
  return AudioControllerBase::Play(std::vector<std::string>{"hare_snore"})
      .Group(static_cast<int>(StreamGroup::FX))
      .Volume(volume)
      .Loop(true)
      .AllowDuplicate(false)
      .Start();
}

// A squirrel's script sits on the child of the root that carries her place and turn.
Transform& RootOf(const Component& c) {
  Object* parent = c.GetObject().Parent();
  // Without a parent she moves her own transform instead.
  return parent ? parent->GetTransform() : c.GetTransform();
}

}  // namespace

// ---- The russet squirrel ----

void Left::OnCreate() {
  if (!_mAnimator) _mAnimator = GetComponent<Animator>();
  // Outside the hollow's story (in a film, say) she only scampers.
  Hollow* hollow = Hollow::Instance();
  // The animator is found before this return, so Play works without a hollow too.
  if (!hollow) return;
  hollow->OnAllItemsOnBucket.Add(this, &Left::OnAllItemsOnBucket);
  hollow->OnStartSleepState.Add(this, &Left::OnStartSleepState);
}

void Left::OnDestroy() {
  StopAllTasks();
  hare_snore.Stop();
}

Transform& Left::Mover() const { return RootOf(*this); }

void Left::Play(const char* state) {
  if (Animator* animator = _mAnimator.Get()) animator->Play(state);
}

void Left::OnAllItemsOnBucket() { Play("Walk"); }

void Left::OnStartWalkAnimEvent() {
  // Walk sets isGoing before its first wait, so an event repeated by a looping clip does not start
  // a second walk pulling on the same transform.
  if (isGoing) return;
  StartTask(Walk());
}

Task Left::Walk() {
  isGoing = true;
  Transform& mover = Mover();
  mover.SetEuler(kRunFacing);
  // The target is checked every frame because it may go away during the walk. If it is missing,
  // the walk ends where she stands, and the camera move and "Up" still follow, so the story isn't
  // held up. _speed must be above zero for her to arrive.
  while (_targetWolkTransform && mover.Position() != _targetWolkTransform->GetTransform().Position()) {
    mover.SetPosition(MoveTowards(mover.Position(), _targetWolkTransform->GetTransform().Position(),
                                  _speed * Time::Delta()));
    co_await NextFrame();
  }
  if (Hollow* hollow = Hollow::Instance()) hollow->SetCameraFirstSleepPos();
  if (_targetWolkTransform) mover.SetEuler(_targetWolkTransform->GetTransform().Euler());
  Play("Up");
}

void Left::OnStepAnimationEvent() { Sound("hare_step"); }
void Left::OnStartShorohAnimationEvent() { Sound("shoroh"); }

// The snore starts at once, while the story waits kStoryDelay seconds in AfterSleep.
void Left::OnSleepedAnimationEvent() {
  StartTask(AfterSleep());
  PlayHareSnore();
}

Task Left::AfterSleep() {
  co_await Seconds(kStoryDelay);
  // Asked for again after the wait, since the hollow may have gone in the meantime.
  if (Hollow* hollow = Hollow::Instance()) {
    hollow->FirstSquirrelSleaped();
    hollow->SetCameraDefault();
  }
}

void Left::PlayHareSnore() {
  // Her old snore is stopped first, so the request starts a fresh one instead of taking over the
  // one she holds.
  hare_snore.Stop();
  hare_snore = SnoreRequest(kSnoreVolume);
}

// Goes straight to "Sleep_Loop" without AfterSleep, so FirstSquirrelSleaped is not reported from
// here and the story does not advance a second time.
void Left::OnStartSleepState() {
  if (_targetWolkTransform) {
    Mover().SetPosition(_targetWolkTransform->GetTransform().Position());
    Mover().SetEuler(_targetWolkTransform->GetTransform().Euler());
  }
  Play("Sleep_Loop");
  PlayHareSnore();
}

// ---- The silver squirrel ----

void Right::OnCreate() {
  if (!_mAnimator) _mAnimator = GetComponent<Animator>();
  Hollow* hollow = Hollow::Instance();
  if (!hollow) return;
  hollow->OnAllItemsOnBucket.Add(this, &Right::OnAllItemsOnBucket);
  hollow->OnFirstSquirrelSleeped.Add(this, &Right::OnFirstSquirrelSleeped);
  hollow->OnAllPhotoCleared.Add(this, &Right::OnAllPhotoCleared);
  hollow->OnStartSleepState.Add(this, &Right::OnStartSleepState);
}

void Right::OnDestroy() {
  StopAllTasks();
  if (hare_snore.IsLive()) hare_snore.Stop();
}

Transform& Right::Mover() const { return RootOf(*this); }

// An empty place leaves her where she is, turn included; the callers still play their animations.
void Right::JumpTo(const Ref<Object>& place) {
  if (!place) return;
  Mover().SetPosition(place->GetTransform().Position());
  Mover().SetEuler(place->GetTransform().Euler());
}

void Right::OnAllItemsOnBucket() {
  // A trigger leaves the moment of change to the state machine's transitions, where Play would
  // switch state directly.
  if (Animator* animator = _mAnimator.Get()) animator->SetTrigger("GoFullIdle");
}

void Right::OnFirstSquirrelSleeped() { JumpTo(_targetTransformPicture); }

void Right::OnAllPhotoCleared() {
  // Back from the pictures to her bed before "Up" plays, so the animation runs in the right place.
  JumpTo(_targetTransform);
  if (Animator* animator = _mAnimator.Get()) animator->Play("Up");
}

void Right::OnStartSleepState() {
  JumpTo(_targetTransform);
  if (Animator* animator = _mAnimator.Get()) animator->Play("Sleep_Loop");
  PlayHareSnore();
}

void Right::OnStepAnimationEvent() { Sound("hare_step"); }
void Right::OnStartShorohAnimationEvent() { Sound("shoroh"); }

void Right::OnSleepedAnimationEvent() {
  PlayHareSnore();
  StartTask(AfterSleep());
}

// The camera is sent to its end position before the hollow hears that she sleeps, the reverse of
// the russet squirrel's order.
Task Right::AfterSleep() {
  co_await Seconds(kStoryDelay);
  if (Hollow* hollow = Hollow::Instance()) {
    hollow->SetCameraEndPos();
    hollow->SecondSquirrelSleaped();
  }
}

// No Stop first, unlike the russet squirrel: if a snore is already playing, this request takes it
// over and it goes on unbroken. Both squirrels may then hold the same sound, and stopping it
// through one silences it for both.
void Right::PlayHareSnore() { hare_snore = SnoreRequest(kSnoreVolume); }

}  // namespace engine
