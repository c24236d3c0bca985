/*
 * Plays the girl's part in the bedtime story: she runs in, asks the bear for light, sits down,
 * reacts to the noises and watches television. Story events start her clips, and callbacks in
 * those clips play her voice lines, move her or push the story on. Her parent object, the holder,
 * carries her place and scale, while her own transform is reset to it. Delayed reactions and
 * reminders are tasks, which several handlers stop before changing her state.
 */
#include "locations/bear_house/bedtime/bedtime_girl.h"

#include "content/sound/audio_controller.h"
#include "content/sound/audio_controller_base.h"
#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "game/audio/audio_utils.h"
#include "game/scene/fade_camera_sprite.h"
#include "locations/bear_house/bedtime/bedtime_story.h"

namespace engine {

namespace {
using Sleep = SceneManager_GrumokHouse_FirstFlour_Sleeep;
using Girl = GameCharacter_Pirta_FirstFlour;
}  // namespace

void Girl::OnCreate() {
  animator = GetComponent<Animator>();
  // The story must exist before she is created, because its events are subscribed to here.
  Sleep* sleep = Sleep::Instance();
  sleep->OnGameStart.Add(this, &Girl::OnGameStart);
  sleep->OnStartSleepState.Add(this, &Girl::OnStartSleepState);
  sleep->OnStart1Step.Add(this, &Girl::OnStart1Step);
  sleep->OnStart2Step.Add(this, &Girl::OnStart2Step);
  sleep->OnStart3Step.Add(this, &Girl::OnStart3Step);
  // Steps 4 and 5 reuse the reactions of steps 2 and 3.
  sleep->OnStart4Step.Add(this, &Girl::OnStart2Step);
  sleep->OnStart5Step.Add(this, &Girl::OnStart3Step);
  sleep->OnComplete5Step.Add(this, &Girl::OnComplete5Step);
  sleep->OnTurnOnTv.Add(this, &Girl::TurnOnTv);
  sleep->OnTvClicked.Add(this, &Girl::OnTvClicked);
  sleep->OnTurnOffTv.Add(this, &Girl::OnTurnOffTv);
}

void Girl::Play(const char* state, bool restart) {
  if (animator) animator->Play(state, restart);
}

// Takes the target's position and rotation but not its scale; without a parent or a target she
// stays where she is.
void Girl::MoveHolderTo(const Ref<Object>& target) {
  Object* holder = GetObject().Parent();
  if (!holder || !target) return;
  holder->GetTransform().SetPosition(target->GetTransform().Position());
  holder->GetTransform().SetEuler(target->GetTransform().Euler());
}

// Clears her own offset from the holder, so that she stands exactly where the holder was put.
void Girl::ResetSelf() {
  GetTransform().SetLocalPosition(glm::vec3(0));
  GetTransform().SetLocalEuler(glm::vec3(0));
}

void Girl::OnGameStart() { StartTask(StartGame()); }

Task Girl::StartGame() {
  co_await Seconds(kStairsDelay);
  Play("Run_Stares", true);
}

void Girl::OnStartSleepState() {
  // Stops pending reactions, which could otherwise start their clip over the sleeping one.
  StopAllTasks();
  if (Object* holder = GetObject().Parent()) holder->GetTransform().SetLocalScale(glm::vec3(kSeatedScale));
  MoveHolderTo(TargetTvPirtaPos);
  Play("TV_Sleep_Loop", true);
}

void Girl::OnStart1Step() {
  Play("Sitting_Chair", true);
  AudioController::PlaySound("BearSeatChair", StreamGroup::FX, kVolume, false);
}

void Girl::OnStart2Step() { StartTask(WhatIsIt()); }

Task Girl::WhatIsIt() {
  co_await Seconds(kReactionDelay);
  Play("What_is_this", true);
}

void Girl::OnStart3Step() { Play("Zevok", true); }

void Girl::OnComplete5Step() { StartTask(PlayTv()); }

Task Girl::PlayTv() {
  co_await Seconds(kReactionDelay);
  Play("TV_Skazka", true);
  // The story is looked up after the wait, and Pult is switched on only once the television clip
  // has been started.
  if (Sleep* sleep = Sleep::Instance(); sleep && sleep->Pult) sleep->Pult->SetActive(true);
}

void Girl::OnTvClicked() {
  // Ends the reminder loop that an earlier switch may have started, so that it does not talk over
  // what follows.
  StopAllTasks();
  Play("TV_Switch", true);
  Sleep* sleep = Sleep::Instance();
  if (sleep && sleep->IsReadyToTurnOffTv) {
    AudioControllerBase::PlayVoice("m-22");
    // The condition is always true, so it never ends these reminders; OnTurnOffTv calls StopRemind
    // for that.
    AudioUtils::Remind(
        "m-8", kSleepyRemind, kSleepyRemind, [] { return true; }, StreamGroup::VOICE);
  }
}

void Girl::OnTurnOffTv() {
  StopAllTasks();
  AudioUtils::StopRemind();
}

void Girl::OnPirtaRunStares() {
  pirtaScared = AudioControllerBase::PlayVoice("m-54");
  AudioController::PlaySound("PirtaRun", StreamGroup::FX, kVolume, false);
}

void Girl::OnEndRun_Stares() {
  // The delayed call holds a Ref and tests it, so nothing happens if she has gone by then.
  Ref<Girl> self(this);
  Tweens::Get()
      .DelayedCall(this, kAskDelay,
                   [self] {
                     if (self) self->AskBear();
                   })
      .SetRealTime(true);
}

void Girl::AskBear() {
  if (FadeCameraSprite* darkness = FadeCameraSprite::Instance()) darkness->SetA(1);
  // The frightened line is cut here so that it does not overlap the question played at the end.
  pirtaScared.Stop();
  if (Sleep* sleep = Sleep::Instance()) sleep->PirtaAskingBear();
  Play("Where_is_light", true);
  MoveHolderTo(TargetWhereLightPirtaPos);
  ResetSelf();
  AudioControllerBase::PlayVoice("m-55");
}

void Girl::OnEndWhereIsLightAnimEvent() { StartTask(PreparingForSitting()); }

Task Girl::PreparingForSitting() {
  co_await Seconds(kSeatDelay);
  MoveHolderTo(TargetSleepPirtaPos);
  if (Object* holder = GetObject().Parent()) holder->GetTransform().SetLocalScale(glm::vec3(kSeatedScale));
  ResetSelf();
}

void Girl::OnStartWhat_is_thisAnimEvent() {
  // The flag flips on each call, so the two lines alternate from one noise to the next.
  AudioControllerBase::PlayVoice(isScared ? "m-65" : "m-66");
  isScared = !isScared;
}

void Girl::OnEndWhat_is_thisAnimEvent() {
  if (Sleep* sleep = Sleep::Instance()) sleep->GoToSound();
}

void Girl::OnScazkaAnimEvent() { AudioControllerBase::PlayVoice("m-59"); }

void Girl::TVSKAZKASTART() { MoveHolderTo(TargetTvPirtaPos); }

// Until the story is ready for the television to go off, each switch starts the reminders at once;
// when it is ready, she falls asleep and her tasks stop.
void Girl::OnSwitchAnimEvent() {
  Sleep* sleep = Sleep::Instance();
  if (!sleep || !sleep->IsReadyToTurnOffTv) {
    StartTask(Remind(0));
  } else {
    Play("TV_Asleep", true);
    StopAllTasks();
  }
}

Task Girl::Remind(float start_delay) {
  co_await Seconds(start_delay);
  // Needs at least one phrase in the list.
  AudioControllerBase::PlayVoice(randPharses[Random::Range(0, static_cast<int>(randPharses.size()))]);
  // After the random phrase come m-60, m-61, m-60 and so on, one per interval, until the task is
  // stopped from outside.
  for (bool odd = false;; odd = !odd) {
    co_await Seconds(kRemindInterval);
    AudioControllerBase::PlayVoice(odd ? "m-61" : "m-60");
  }
}

}  // namespace engine
