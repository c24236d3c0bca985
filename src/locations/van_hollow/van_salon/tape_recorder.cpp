/*
 * Runs the recorder half of the salon story and the lamp that ends it, plus a toy that squeaks. A
 * tap on the recorder only counts the channel and tells the wolf; his clip then calls Activate,
 * which plays the tune and starts the prompt that allows the next tap. At the last channel control
 * passes to the wolf's sleep. After that the scene manager's flag and events decide when the lamp
 * answers, and the lamp hands the ending back to the manager.
 */
#include "locations/van_hollow/van_salon/tape_recorder.h"

#include <algorithm>

#include "content/sound/audio_controller.h"
#include "content/sound/audio_controller_base.h"
#include "engine/core/random.h"
#include "framework/services/delayed_call_handler.h"
#include "locations/van_hollow/van_salon/salon_wolf.h"
#include "locations/van_hollow/van_salon/van_salon_story.h"

namespace engine {

namespace {

using Salon = SceneManager_UAZ_Salon;
using Recorder = InteractiveObject_TapeRecorder;
using CarLamp = InteractiveObject_CarLamp;

}  // namespace

// ---- Tape recorder ----

void Recorder::OnStart() {
  _wolf = GameCharacter_Wolf_UAZ_Salon::InScene();
  _clickableComponent = GetComponent<ClickableComponent>();
  if (_clickableComponent) _clickableComponent->OnPointerDownEvent.Add(this, &Recorder::OnTap);
}

void Recorder::OnDestroy() {
  StopAllTasks();
  if (_clickableComponent) _clickableComponent->OnPointerDownEvent.Remove(this, &Recorder::OnTap);
}

// The place must be a valid index of channelsMusics. Channels may be shorter or empty, because it
// is only compared with the place: for place 2, Channels[2] is shown and the rest are hidden.
void Recorder::PlayTune(int place) {
  _musicItem = AudioControllerBase::Play(std::vector<std::string>{channelsMusics[static_cast<size_t>(place)]})
                   .Group(static_cast<int>(StreamGroup::FX))
                   .Volume(kTuneVolume)
                   .Loop(true)
                   .AllowDuplicate(true)
                   .Start();
  if (Object* playing = Playing.Get()) playing->SetActive(true);
  for (size_t i = 0; i < Channels.size(); ++i)
    if (Object* look = Channels[i].Get()) look->SetActive(i == static_cast<size_t>(place));
}

void Recorder::Activate() {
  // With the default lists, four accepted taps take _curCliks from 0 to 4, which is both MaxCliks
  // and the last index, "TapeRecorder_5". The clamp holds the index inside a shorter list.
  const int place = std::clamp(_curCliks, 0, static_cast<int>(channelsMusics.size()) - 1);
  if (_curCliks == 0) {
    PlayTune(place);
  } else if (_musicItem.IsPlaying()) {
    // Stop the looping tune before PlayTune overwrites _musicItem, the handle this class stops it
    // by.
    _musicItem.Stop();
    PlayTune(place);
  }
  // The test for more than 0 keeps a MaxCliks of 0 from ending the story at the first switch-on.
  // This branch returns without starting Prompt, so _isCanChangeChannel stays false and later taps
  // are ignored.
  if (_curCliks > 0 && _curCliks >= MaxCliks) {
    StopAllTasks();
    DelayedCallHandler::Invoke([] { AudioControllerBase::PlayVoice("m-22"); }, kRemarkDelay);
    if (_wolf) _wolf->ActiveSleep();
    return;
  }
  if (!randPharses.empty()) {
    std::string remark = randPharses[Random::Range(0, static_cast<int>(randPharses.size()))];
    DelayedCallHandler::Invoke([remark] { AudioControllerBase::PlayVoice(remark); }, kRemarkDelay);
  }
  StartTask(Prompt());
}

// Counted from Activate, the hint shows after 1 second and the spoken prompt comes after 5. Taps
// are refused until then.
Task Recorder::Prompt() {
  co_await Seconds(kHintDelay);
  if (ControllHelper) ControllHelper->SetActive(true);
  co_await Seconds(kPromptDelay);
  _isCanChangeChannel = true;
  _mLisenOtherChannel = AudioControllerBase::PlayVoice("m-23");
}

void Recorder::OnTap(PointerEventData&) {
  Salon* salon = Salon::Instance();
  if (!salon || !salon->IsCountStars || !_isCanChangeChannel) return;
  StopAllTasks();
  if (ControllHelper) ControllHelper->SetActive(false);
  _mLisenOtherChannel.Stop();
  _curCliks = std::min(_curCliks + 1, MaxCliks);
  // Lowered before the wolf is told, so a second tap does nothing until Prompt raises the flag
  // again.
  _isCanChangeChannel = false;
  // Its key goes down under the finger: the recorder hops.
  if (TweenAnimation* press = GetComponent<TweenAnimation>()) press->Restart();
  if (_wolf) _wolf->ActiveNewChannel();
}

// ---- Car lamp ----

void CarLamp::OnCreate() {
  _clickableComponent = GetComponent<ClickableComponent>();
  if (_clickableComponent) _clickableComponent->OnPointerDownEvent.Add(this, &CarLamp::OnTap);
  _tween = GetComponent<TweenAnimation>();
  if (_tween) _tween->Pause();
  // The lamp hears the story only if the manager has registered itself by now; otherwise it stays
  // unsubscribed.
  if (Salon* salon = Salon::Instance()) {
    salon->OnSelectNeededChannel.Add(this, &CarLamp::OnSelectNeededChannel);
    salon->OnStartSleepState.Add(this, &CarLamp::OnStartSleepState);
  }
}

void CarLamp::OnDestroy() {
  StopAllTasks();
  if (_clickableComponent) _clickableComponent->OnPointerDownEvent.Remove(this, &CarLamp::OnTap);
}

void CarLamp::OnSelectNeededChannel() {
  if (Highlighter) Highlighter->StartTween();
  if (_tween) _tween->Restart();
}

void CarLamp::OnTap(PointerEventData&) {
  Salon* salon = Salon::Instance();
  if (!salon || !salon->IsSelectNeededChannel) return;
  Interact();
  AudioController::PlaySound("TapeRecorder", StreamGroup::FX, 1, false);
}

// Relies on OnTap having checked that the salon exists. With TouchCountForSuccess at 1, the first
// tap already passes. Clearing the flag makes OnTap refuse later taps, so the ending is not
// started twice.
void CarLamp::Interact() {
  if (++_tapAmmount < TouchCountForSuccess) return;
  Salon* salon = Salon::Instance();
  salon->IsSelectNeededChannel = false;
  if (_tween) _tween->Pause();
  // The lamp goes out: its glow and its light with it, as on a revisit.
  if (Highlighter) Highlighter->GetObject().SetActive(false);
  salon->CarLampOff();
}

void CarLamp::OnStartSleepState() {
  StopAllTasks();
  if (Highlighter) Highlighter->GetObject().SetActive(false);
  if (_tween) _tween->Pause();
}

// ---- Duck ----

void InteractiveObject_Duck::OnPointerDown(PointerEventData&) {
  if (!_duckVoice.IsPlaying())
    _duckVoice = AudioController::PlaySound("EnemaPush", StreamGroup::FX, 1, false);
  if (TweenAnimation* wiggle = GetComponent<TweenAnimation>()) wiggle->Restart();
}

}  // namespace engine
