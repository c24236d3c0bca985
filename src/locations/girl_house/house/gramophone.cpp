/*
 * Takes the gramophone through two stages on one tap handler: winding and bedtime. In winding,
 * Remind opens it for a tap, the tap locks it and starts a wait task, and that task adjusts speed
 * and pitch and starts Remind again until clickCount reaches maxClicks. At bedtime OnStartSleep
 * plays the soft tune, and after the book ASleepRemind wakes the pig over and over and sets
 * readyToTurnOff, which turns the next tap into the switch-off. The notes are not driven by these
 * steps but follow the tune and speed_ on each update.
 */
#include "locations/girl_house/house/gramophone.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/sound/audio_controller.h"
#include "content/sound/audio_controller_base.h"
#include "framework/services/delayed_call_handler.h"
#include "locations/girl_house/house/pirta_house_story.h"

namespace engine {

namespace {

using House = SceneManager_PirtaHouse;
using Gramophone = InteractiveObject_Gramophone;

void Sound(const char* name) { AudioController::PlaySound(name, StreamGroup::FX, 1, false); }

}  // namespace

void Gramophone::OnCreate() {
  tweenAnim = GetComponent<TweenAnimation>();
  House* house = House::Instance();
  if (!house) return;
  house->OnActivateGramophone.Add(this, &Gramophone::OnActivateGramophone);
  house->OnStartGramophone.Add(this, &Gramophone::OnPirtaStartGramophone);
  house->OnEndTowel.Add(this, &Gramophone::OnEndTowel);
  house->OnStartSleep.Add(this, &Gramophone::OnStartSleep);
  house->OnClickedAllBook.Add(this, &Gramophone::OnClickedAllBook);
  house->OnStartSleepState.Add(this, &Gramophone::OnStartSleepState);
  house->OnTurnOffGramophone.Add(this, &Gramophone::TurnOffGramophone);
}

void Gramophone::Attention() {
  if (tweenAnim) tweenAnim->Restart();
}

// Goes through DelayedCallHandler and not a task of this component, as the tap handler calls
// StopAllTasks right after it.
void Gramophone::Needle() {
  DelayedCallHandler::Invoke([] { Sound("igolka"); }, kNeedleDelay);
}

void Gramophone::PlaceAt(const Ref<Object>& target) {
  if (!target) return;
  GetTransform().SetPosition(target->GetTransform().Position());
  GetTransform().SetEuler(target->GetTransform().Euler());
}

void Gramophone::SetSpeed(float speed) {
  speed_ = speed;
  if (Ruchka) Ruchka->SetSpeed(speed);
  if (PlastinkoRot) PlastinkoRot->SetSpeed(speed);
  // The notes rise quicker and bigger with each winding, so that every turn of the crank shows.
  if (speed > 0 && Notes) {
    // Speed 2 gives 0.75 + 0.25 x 2 = 1.25, speed 4 gives 1.75, and the bedtime 0.5 gives 0.875.
    const float lively = kNotesBaseSpeed + kNotesSpeedPerTurn * speed;
    if (auto* notes = Notes->GetComponent<Animator>()) notes->SetSpeed(lively);
    // The scene's size is saved once and each call scales from it. Scaling the current size would
    // pile up: 1.25 and then 1.5 would make 1.875.
    if (!notes_size_) notes_size_ = Notes->GetTransform().LocalScale();
    Notes->GetTransform().SetLocalScale(*notes_size_ * lively);
    if (Horn) Horn->SetSpeed(lively);
  }
}

void Gramophone::BounceHorn() {
  if (!Horn) return;
  // SetSpeed may have left the horn at the notes' rate; the bounce runs at normal speed.
  Horn->SetSpeed(1);
  Horn->Play("Bob");
}

// Both conditions are needed, since speed_ starts at 1 before there is any tune. SetActive is
// called only when the state changes.
void Gramophone::OnUpdate() {
  const bool playing = music.IsPlaying() && speed_ > 0;
  if (Notes && Notes->ActiveSelf() != playing) Notes->SetActive(playing);
}

void Gramophone::OnActivateGramophone() {
  Sound("clear");
  if (Particle) Particle->SetActive(true);
  Attention();
  StartTask(ChangePlastinko());
}

Task Gramophone::ChangePlastinko() {
  co_await Seconds(kRecordToPlace);
  if (!Plastinko || !TargetPlastinko) co_return;
  // Moves the record's parent, so the record keeps its own pose within it for its animator.
  if (Object* holder = Plastinko->GetObject().Parent()) {
    holder->GetTransform().SetPosition(TargetPlastinko->GetTransform().Position());
    holder->GetTransform().SetEuler(TargetPlastinko->GetTransform().Euler());
  }
}

void Gramophone::OnPirtaStartGramophone() {
  if (Plastinko) Plastinko->Play("InPatifon");
  StartTask(Remind());
}

// Taps count from kFirstRemind on, not from the start of this task.
Task Gramophone::Remind() {
  co_await Seconds(kFirstRemind);
  Attention();
  clickable = true;
  for (;;) {
    co_await Seconds(kRemindPeriod);
    Attention();
  }
}

void Gramophone::OnPointerDown(PointerEventData&) {
  if (!clickable) {
    // While it winds down between turns a tap does nothing but make the horn bob, so that the
    // child sees it was touched.
    if (clickCount > 0 && clickCount < maxClicks && Horn) Horn->Play("Bob");
    return;
  }
  // Checked before the winding steps, so the switch-off tap does not raise clickCount.
  if (readyToTurnOff) {
    clickable = false;
    StopAllTasks();
    // StopAllTasks has already ended the reminder; clearing its id keeps TurnOffGramophone from
    // stopping it again when the manager raises that event.
    voice_reminder = 0;
    if (House* house = House::Instance()) house->TurnOffGramophone();
    SetSpeed(0);
    if (Horn) Horn->Play("Idle");
    Sound("pictureComplete");
    music.Stop(kMusicFade);
    return;
  }
  if (music.IsPlaying()) music.Pause(true);
  Sound("DragSuccess");
  Needle();
  GetTransform().SetLocalScale(glm::vec3(1));
  if (tweenAnim) tweenAnim->Pause();
  StopAllTasks();
  clickable = false;
  ++clickCount;
  // There is no tune to pause or speed up at the first tap, so it goes to WaitForEndAnim, which
  // starts one and only then reports the turn. Later turns are reported at once.
  if (clickCount == 1) {
    BounceHorn();
    StartTask(WaitForEndAnim());
    return;
  }
  SetSpeed(0);  // the record stands while the tune is paused
  BounceHorn();
  StartTask(WaitForNextIteraction());
  if (House* house = House::Instance()) house->ClickOnGramopone(clickCount);
}

Task Gramophone::WaitForEndAnim() {
  co_await Seconds(kFirstTapWait);
  if (House* house = House::Instance()) house->ClickOnGramopone(clickCount);
  // The record that was put on gives way to a separate spinning one.
  if (Plastinko) Plastinko->GetObject().SetActive(false);
  if (PlastinkoRot) {
    PlastinkoRot->GetObject().SetActive(true);
    PlastinkoRot->Play("Rotate");
  }
  if (Ruchka) Ruchka->Play("Ruchka");
  music = AudioControllerBase::Play(std::vector<std::string>{"kovboy"})
              .Group(static_cast<int>(StreamGroup::MUSIC))
              .Loop(true)
              .Pitch(kPitchStep)
              .Volume(kWindingVolume)
              .Start();
  // With this wait and Remind's own two seconds, the next tap counts 2 + 5 + 2 = 9 seconds after
  // the first; between later turns it is 1 + 5 + 2 = 8.
  co_await Seconds(kAfterWindWait);
  StartTask(Remind());
}

// Raises the record's speed to the tap count and the pitch by one step: taps 2, 3 and 4 bring the
// pitch from 0.25 to 0.5, 0.75 and 1. The clamp keeps it at 1 if maxClicks is set higher.
Task Gramophone::WaitForNextIteraction() {
  co_await Seconds(kNextTapWait);
  SetSpeed(static_cast<float>(clickCount));
  if (music.IsPlaying()) {
    music.Pitch(std::clamp(music.Pitch() + kPitchStep, 0.0f, 1.0f));
    music.Pause(false);
  }
  if (clickCount != maxClicks) {
    co_await Seconds(kAfterWindWait);
    StartTask(Remind());
    co_return;
  }
  // The last turn does not start Remind, so the gramophone stays locked until bedtime. The story
  // moves on one second after the record speeds up, the closing effect follows a second later, and
  // the tune fades six seconds after that.
  co_await Seconds(kCompleteStep);
  if (House* house = House::Instance()) house->EndGramophone();
  co_await Seconds(kCompleteStep);
  Attention();
  if (Particle) {
    // The effect has been active since OnActivateGramophone, so it is switched off first for
    // switching on to have an effect.
    Particle->SetActive(false);
    Particle->SetActive(true);
  }
  Sound("pictureComplete");
  co_await Seconds(kFadeAfterComplete);
  music.Stop(kMusicFade);
}

void Gramophone::OnStartSleep() {
  PlaceAt(TargetSleep);
  music = AudioControllerBase::PlayMusic("kovboy", kBedtimeVolume, true);
  if (Horn) Horn->Play("Sway");
  SetSpeed(kBedtimeSpeed);
}

// The id is kept so that TurnOffGramophone can stop this task alone.
void Gramophone::OnClickedAllBook() { voice_reminder = StartTask(ASleepRemind()); }

// The first waking comes 8 seconds after the pig falls asleep, and only then can the gramophone be
// tapped off. Later wakings come every 10 seconds, the 8 of the period and the 2 before the line.
Task Gramophone::ASleepRemind() {
  co_await Seconds(kRemindPeriod);
  Needle();
  if (House* house = House::Instance()) house->TovelinoAwake();
  DelayedCallHandler::Invoke([] { AudioControllerBase::PlayVoice("m-40"); }, kFirstWakeLine);
  clickable = true;
  readyToTurnOff = true;
  Attention();
  BounceHorn();
  for (;;) {
    co_await Seconds(kRemindPeriod);
    Needle();
    if (House* house = House::Instance()) house->TovelinoAwake();
    Attention();
    BounceHorn();
    co_await Seconds(kWakeLinePause);
    DelayedCallHandler::Invoke([] { AudioControllerBase::PlayVoice("m-41"); }, kWakeLineDelay);
  }
}

void Gramophone::TurnOffGramophone() {
  if (voice_reminder != 0) StopTask(voice_reminder);
  voice_reminder = 0;
}

// Sets the bedtime look, with the spinning record in place of the still one, but starts no tune
// and does not open it for taps.
void Gramophone::OnStartSleepState() {
  PlaceAt(TargetSleep);
  if (Plastinko) Plastinko->GetObject().SetActive(false);
  if (PlastinkoRot) PlastinkoRot->GetObject().SetActive(true);
}

}  // namespace engine
