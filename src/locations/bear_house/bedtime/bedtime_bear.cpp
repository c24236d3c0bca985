/*
 * Drives two bears from story events and from callbacks in their clips. The sleeping bear
 * subscribes to the story, answers its events with clips, and reports back when certain clips
 * reach their marks. The candle bear starts his clip by himself; its callbacks light the flames,
 * clear the darkness and at last hand the story on.
 */
#include "locations/bear_house/bedtime/bedtime_bear.h"

#include "content/sound/audio_controller.h"
#include "game/scene/fade_camera_sprite.h"
#include "locations/bear_house/bedtime/bedtime_story.h"

namespace engine {

namespace {
using Sleep = SceneManager_GrumokHouse_FirstFlour_Sleeep;
using Bear = GameCharacter_Bear_Sleep;
using FireBear = GameCharacter_Bear_FireCandles;

void Sound(const char* name, float volume = 1) {
  AudioController::PlaySound(name, StreamGroup::FX, volume, false);
}
}  // namespace

void Bear::OnCreate() {
  animator = GetComponent<Animator>();
  // The story must exist before this bear is created, because its events are subscribed to here.
  Sleep* sleep = Sleep::Instance();
  sleep->OnGameStart.Add(this, &Bear::OnGameStart);
  sleep->OnPirtaAskingBear.Add(this, &Bear::OnPirtaAskingBear);
  sleep->OnStart1Step.Add(this, &Bear::OnStart1Step);
  sleep->OnStart2Step.Add(this, &Bear::OnStart2Step);
  sleep->OnStart3Step.Add(this, &Bear::OnStart3Step);
  // Steps 4 and 5 reuse the reactions of steps 2 and 3: wonder, then yawn.
  sleep->OnStart4Step.Add(this, &Bear::OnStart2Step);
  sleep->OnStart5Step.Add(this, &Bear::OnStart3Step);
  sleep->OnComplete5Step.Add(this, &Bear::OnComplete5Step);
  sleep->OnStartSleepState.Add(this, &Bear::OnStartSleepState);
}

void Bear::Play(const char* state) {
  if (animator) animator->Play(state, true);
}

void Bear::OnGameStart() { Play("TV_Sleep_Loop"); }
void Bear::OnPirtaAskingBear() { Play("Where_is_light"); }
void Bear::OnStart1Step() { Play("Sitting_Chair"); }
void Bear::OnStart2Step() { StartTask(WhatIsIt()); }
void Bear::OnStart3Step() { Play("Zevok"); }
void Bear::OnComplete5Step() { StartTask(StartTv()); }
void Bear::OnStartSleepState() { Play("Pirta_Sleep_Loop"); }

// The pause lets the noise be heard before he reacts to it.
Task Bear::WhatIsIt() {
  co_await Seconds(kReactionDelay);
  Play("What_is_this");
}

Task Bear::StartTv() {
  co_await Seconds(kReactionDelay);
  Play("TV_Skazka");
}

void Bear::OnEndWhereIsLightAnimEvent() {
  Sleep::Instance()->EndAskingBear();
  // Started after the story has been told, so this clip follows whatever EndAskingBear sets off.
  Play("Awake");
}

void Bear::OnWakeUpAnimEvent() { Sound("BearWakeUp"); }
void Bear::OnEndWakeUpAnimEvent() { Sleep::Instance()->EndWakeUpAnimEvent(); }
void Bear::OnZevokAnimEvent() { Sound("bear_asleep_sound"); }
void Bear::GrumaTurnOnTv() { Sleep::Instance()->GrumokTurnOnTv(); }

void FireBear::OnCreate() { animator = GetComponent<Animator>(); }

void FireBear::OnStart() {
  if (animator) animator->Play("GrumaFireCandles", true);
  Sound("bear_fire_canles_sound", kSoundVolume);
}

void FireBear::OnTouchFirstTorchAniEvent() {
  StartTask(TurnOnLight());
  // The fade runs as the sprite's own task, so it does not depend on this bear staying switched
  // on.
  if (FadeCameraSprite* darkness = FadeCameraSprite::Instance()) darkness->FadeSetA(0, 1);
  if (Torch1) Torch1->SetActive(true);
}

void FireBear::OnTouchSecondTorchAniEvent() {
  if (Torch2) Torch2->SetActive(true);
}

void FireBear::OnTouchThirdTorchAniEvent() {
  if (Torch3) Torch3->SetActive(true);
}

void FireBear::OnEndGrumaFireCandlesAnimEvent() { StartTask(EndFireCandles()); }

Task FireBear::TurnOnLight() {
  // From 0 the glow takes about eight steps of 0.1, the first at once. The light is checked again
  // after each wait, so the loop ends if it has gone.
  while (CaminLight && CaminLight->Intensity < kGlowTop) {
    CaminLight->Intensity += kGlowStep;
    co_await Seconds(kGlowWait);
  }
}

Task FireBear::EndFireCandles() {
  co_await Seconds(kHandOver);
  // The story is handed on before the bear switches himself off, which is the last thing this task
  // does.
  if (Sleep* sleep = Sleep::Instance()) sleep->EndFireCandles();
  GetObject().SetActive(false);
}

}  // namespace engine
