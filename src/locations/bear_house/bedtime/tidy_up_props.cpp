/*
 * Plays the five night noises that the child hushes by tapping. Each prop waits for its own start
 * event from the story script, then runs a reminder task that starts the noise or the lines,
 * accepts taps after a delay and repeats spoken hints without end. The last needed tap stops the
 * tasks and the noise and reports the step complete, which raises the event of the next prop.
 * enabledClick keeps early and late taps from counting.
 */
#include "locations/bear_house/bedtime/tidy_up_props.h"

#include <string>

#include "content/sound/audio_controller.h"
#include "content/sound/audio_controller_base.h"
#include "engine/core/random.h"
#include "engine/physics/box_collider.h"
#include "engine/tween/transform_tweens.h"
#include "framework/services/delayed_call_handler.h"
#include "game/audio/sound_presets.h"
#include "locations/bear_house/bedtime/bedtime_story.h"

namespace engine {

namespace {

using Sleep = SceneManager_GrumokHouse_FirstFlour_Sleeep;

constexpr float kAgreementDelay = 3;
constexpr float kPulseDuration = 1;

void Sound(const char* name) { AudioController::PlaySound(name, StreamGroup::FX, 1, false); }

// Returns the handle, because the prop has to stop its noise when it is hushed.
PlayingSound Noise(const char* name, float volume, bool loop) {
  return AudioControllerBase::Play(std::vector<std::string>{name}).Volume(volume).Loop(loop).Start();
}

PlayingSound Say(const char* line) { return AudioControllerBase::PlayVoice(line); }

// Stops the line held before and speaks the next.
void SayHeld(PlayingSound& held, const char* line) {
  held.Stop();
  held = Say(line);
}

void DelayedAgreement() {
  // Runs outside the prop's own tasks, so StopAllTasks does not cancel it and the bear may still
  // agree after the prop is done.
  DelayedCallHandler::Invoke([] { SoundPresets::PlayBearAgreeSound(); }, kAgreementDelay);
}

// The endless attention pulse of a prop, made once.
void MakePulse(Ref<Tween>& pulse, Object& object, float scale) {
  // Reminder loops call this on each round; without the check, endless tweens would pile up on one
  // object.
  if (pulse) return;
  ValueTween<glm::vec3>& t = Scale(object, glm::vec3(scale), kPulseDuration);
  t.SetEase(Ease::InOutBack);
  // Yoyo takes one second to the larger scale and one back, and never ends by itself, so the
  // reference is kept for KillPulse.
  t.SetLoops(Tween::kForever, LoopKind::Yoyo);
  pulse = Ref<Tween>(&t);
}

void KillPulse(Ref<Tween>& pulse) {
  if (pulse) pulse->Kill();
  // Emptied so that a later MakePulse can build a new pulse.
  pulse.Reset();
}

}  // namespace

// ---- Plant ----

void InteractiveObject_Plant::OnStart() {
  if (Sleep* sleep = Sleep::Instance()) sleep->OnStart1Step.Add(this, &InteractiveObject_Plant::OnStart1Step);
}

void InteractiveObject_Plant::OnDestroy() {
  StopAllTasks();
  // The pulse is a tween and not a task, so stopping the tasks does not end it.
  KillPulse(anim);
}

void InteractiveObject_Plant::OnStart1Step() {
  // Starts silent; TurnOnFlyingBee brings the volume up.
  _FlyingBee = Noise("Flying bee", 0, true);
  for (const Ref<Animator>& bee : bees)
    if (bee) bee->GetObject().SetActive(true);
  StartTask(Remind());
  StartTask(TurnOnFlyingBee());
}

Task InteractiveObject_Plant::TurnOnFlyingBee() {
  co_await Seconds(kBuzzStart);
  // Stops climbing once the buzz reaches kBuzzTop or is no longer playing. The last step may pass
  // the top by less than one kBuzzStep.
  while (_FlyingBee.IsPlaying() && _FlyingBee.Volume() < kBuzzTop) {
    co_await Seconds(kBuzzWait);
    _FlyingBee.Volume(_FlyingBee.Volume() + kBuzzStep);
  }
}

Task InteractiveObject_Plant::Remind() {
  co_await Seconds(kArmDelay);
  enabledClick = true;
  // Counted from the moment taps are accepted, the lines come at 4 s and 9 s with the bear's
  // agreement at 7 s. The loop starts at 17 s, and the pulse at 19 s.
  co_await Seconds(4);
  SayHeld(held_, "m-63");
  co_await Seconds(3);
  SoundPresets::PlayBearAgreeSound();
  co_await Seconds(2);
  SayHeld(held_, "m-64");
  co_await Seconds(8);
  for (;;) {
    held_.Stop();
    // About even odds between the two lines; only the first gets an answer from the bear, 3 s
    // later.
    if (Random::Range(0, 20) < 10) {
      held_ = Say("m-63");
      DelayedAgreement();
    } else {
      held_ = Say("m-64");
    }
    co_await Seconds(2);
    MakePulse(anim, GetObject(), kPulseScale);
    co_await Seconds(8);
  }
}

void InteractiveObject_Plant::OnPointerDown(PointerEventData&) {
  if (!enabledClick) return;
  Sound("DragSuccess");
  // Each tap sends off the next bee. Taps beyond the number of bees still count towards
  // maxClickCount but play no clip.
  if (clickCount < static_cast<int>(bees.size()) && bees[clickCount])
    bees[clickCount]->Play("beeGoAway", true);
  ++clickCount;
  if (clickCount < maxClickCount) return;
  // Must come before WaitForComplete1Step is started, or it would stop that task as well. It also
  // ends the rise of the buzz.
  StopAllTasks();
  if (auto* box = GetComponent<BoxCollider>()) box->SetEnabled(false);
  enabledClick = false;
  KillPulse(anim);
  // The killed pulse leaves the scale wherever it stood.
  GetTransform().SetLocalScale(glm::vec3(1));
  StartTask(WaitForComplete1Step());
  if (Sleep* sleep = Sleep::Instance())
    sleep->OnStart1Step.Remove(this, &InteractiveObject_Plant::OnStart1Step);
}

Task InteractiveObject_Plant::WaitForComplete1Step() {
  // The buzz lasts a little beyond the final tap, and the story moves on only when it stops.
  co_await Seconds(kCompleteDelay);
  _FlyingBee.Stop();
  if (Sleep* sleep = Sleep::Instance()) sleep->Complete1Step();
}

// ---- Window ----

void InteractiveObject_Window::OnStart() {
  if (Sleep* sleep = Sleep::Instance())
    sleep->OnStart2Step.Add(this, &InteractiveObject_Window::OnStart2Step);
}

void InteractiveObject_Window::OnDestroy() { StopAllTasks(); }

void InteractiveObject_Window::OnStart2Step() {
  if (anim) anim->Play();
  StartTask(Remind());
}

Task InteractiveObject_Window::Remind() {
  // The second shutter starts kCreakDelay after the first, together with the sound, so the two do
  // not swing in step.
  if (shtorka1) shtorka1->Play("Creak", true);
  co_await Seconds(kCreakDelay);
  _WindowCreak = Noise("Windows creak", kCreakVolume, false);
  if (shtorka2) shtorka2->Play("Creak", true);
  co_await Seconds(kArmDelay);
  enabledClick = true;
  if (anim) anim->Play();
  SayHeld(held_, "m-58");
  SoundPresets::PlayBearAgreeSound();
  co_await Seconds(kRemindWait);
  for (;;) {
    SayHeld(held_, "m-67");
    co_await Seconds(kRemindWait);
  }
}

void InteractiveObject_Window::OnPointerDown(PointerEventData&) {
  if (!enabledClick) return;
  ++clickCount;
  // The first tap stills one shutter and leaves the reminders running; the second stills the other
  // and finishes the step.
  if (clickCount == 1) {
    if (shtorka1) shtorka1->SetTrigger("stop");
    Sound("DragBegin");
    return;
  }
  StopAllTasks();
  _WindowCreak.Stop();
  if (shtorka2) shtorka2->SetTrigger("stop");
  Sound("DragSuccess");
  if (anim) {
    anim->Pause();
    // Pausing stops the swing at any angle, so the rotation is set to its resting value.
    anim->GetTransform().SetLocalEuler({0, 0, 180});
  }
  enabledClick = false;
  if (Sleep* sleep = Sleep::Instance()) sleep->Complete2Step();
}

// ---- Washstand ----

void InteractiveObject_Washstand::OnStart() {
  if (Sleep* sleep = Sleep::Instance())
    sleep->OnStart3Step.Add(this, &InteractiveObject_Washstand::OnStart3Step);
}

void InteractiveObject_Washstand::OnDestroy() { StopAllTasks(); }

void InteractiveObject_Washstand::OnStart3Step() { StartTask(Remind()); }

Task InteractiveObject_Washstand::Remind() {
  co_await Seconds(kDripDelay);
  if (SosokAnim) SosokAnim->Play();
  _Water = AudioControllerBase::Play(std::vector<std::string>{"water"})
               .Volume(kDripVolume)
               .Loop(true)
               .Intervals({0, kDripPause})
               .Start();
  if (WaterDrop) {
    WaterDrop->GetObject().SetActive(true);
    WaterDrop->Play("Drop", true);
  }
  co_await Seconds(kArmDelay);
  enabledClick = true;
  Say("m-68");
  SoundPresets::PlayBearAgreeSound();
  DelayedAgreement();
  co_await Seconds(kFirstRemind);
  for (;;) {
    // Two lines take turns, each followed by its own wait. No handle is kept, so the final tap
    // prevents further lines but does not cut off one being spoken.
    Say("m-19");
    co_await Seconds(kSecondRemind);
    Say("m-70");
    co_await Seconds(kThirdRemind);
  }
}

void InteractiveObject_Washstand::OnPointerDown(PointerEventData&) {
  if (!enabledClick) return;
  ++clickCount;
  // The first tap is only counted, with no sound or movement; the second closes the step.
  if (clickCount < 2) return;
  StopAllTasks();
  _Water.Stop();
  Sound("DragSuccess");
  enabledClick = false;
  if (SosokAnim) SosokAnim->Pause();
  if (WaterDrop) WaterDrop->GetObject().SetActive(false);
  if (Sleep* sleep = Sleep::Instance()) sleep->Complete3Step();
}

// ---- Cupboard ----

void InteractiveObject_Cupboard::OnStart() {
  animator = GetComponent<Animator>();
  if (Sleep* sleep = Sleep::Instance())
    sleep->OnStart4Step.Add(this, &InteractiveObject_Cupboard::OnStart4Step);
}

void InteractiveObject_Cupboard::OnDestroy() { StopAllTasks(); }

void InteractiveObject_Cupboard::OnStart4Step() {
  StartTask(Remind());
  if (animator) animator->Play("Idle");
}

Task InteractiveObject_Cupboard::Remind() {
  co_await Seconds(kCreakDelay);
  if (animator) animator->Play("Idle");
  // The handle is kept so that the tap can silence the creak.
  _WindowCreak = AudioController::PlaySound("Windows creak", StreamGroup::FX, 1, true);
  co_await Seconds(kArmDelay);
  enabledClick = true;
  co_await Seconds(kLineDelay);
  Say("m-71");
  DelayedAgreement();
  co_await Seconds(kRemindWait);
  for (;;) {
    Say("m-67");
    co_await Seconds(kRemindWait);
  }
}

void InteractiveObject_Cupboard::OnPointerDown(PointerEventData&) {
  if (!enabledClick) return;
  // One tap is enough here, so there is no counter.
  StopAllTasks();
  _WindowCreak.Stop();
  Sound("DragSuccess");
  enabledClick = false;
  if (animator) animator->Play("Default");
  if (Sleep* sleep = Sleep::Instance()) sleep->Complete4Step();
}

// ---- Metronome ----

void InteractiveObject_Metronome::OnStart() {
  animator = GetComponent<Animator>();
  if (Sleep* sleep = Sleep::Instance())
    sleep->OnStart5Step.Add(this, &InteractiveObject_Metronome::OnStart5Step);
}

void InteractiveObject_Metronome::OnDestroy() {
  StopAllTasks();
  KillPulse(anim);
}

void InteractiveObject_Metronome::OnStart5Step() {
  if (animator) animator->Play("Idle");
  StartTask(Remind());
}

Task InteractiveObject_Metronome::Remind() {
  co_await Seconds(kTickDelay);
  _Metronom = Noise("metronom", kTickVolume, true);
  co_await Seconds(kLineDelay);
  SayHeld(held_, "m-72");
  co_await Seconds(kArmDelay);
  enabledClick = true;
  // The pulse begins in the same moment that taps start to count, so it never invites a tap that
  // would be ignored.
  MakePulse(anim, GetObject(), PulseScale);
  SayHeld(held_, "m-73");
  co_await Seconds(kRemindWait);
  for (;;) {
    SayHeld(held_, "m-74");
    co_await Seconds(kRemindWait);
  }
}

void InteractiveObject_Metronome::OnPointerDown(PointerEventData&) {
  if (!enabledClick) return;
  StopAllTasks();
  _Metronom.Stop();
  Sound("DragSuccess");
  enabledClick = false;
  if (animator) animator->SetEnabled(false);
  KillPulse(anim);  // the scale stays where the pulse stood
  // Last of the five: the story answers with OnComplete5Step instead of the start of another
  // noise.
  if (Sleep* sleep = Sleep::Instance()) sleep->Complete5Step();
}

}  // namespace engine
