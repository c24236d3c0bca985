/*
 * Drives the TV's lights, its taps and its screen pictures. The shared TV component registers
 * itself, flickers its lights while isOn is set, and adds the living room's behaviour when a Lodge
 * exists. That behaviour listens to the story's events and turns a permitted tap into a call of
 * Lodge::TvClicked, either directly or after a dark pause. The screen component asks for the
 * story's channel counter on each update instead of listening for changes.
 */
#include "locations/bear_house/living_room/living_room_tv.h"

#include <cmath>

#include "content/sound/audio_controller.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/core/game_user_activity_manager.h"
#include "locations/bear_house/living_room/living_room_story.h"

namespace engine {

namespace {
using Lodge = SceneManager_GrumokHouse_FirstFlour_Lodge;
using Tv = InteractiveObject_TV;
using LivingTv = InteractiveObject_TV_LivingRoom;

Ref<Tv>& CurrentTv() {
  static Ref<Tv> tv;
  return tv;
}

// A triangle wave between 0 and a.
float PingPong(float t, float a) {
  // A zero amplitude would make fmod divide by zero. With a = 2 the wave gives 1 at t = 1, 2 at t
  // = 2, 1 at t = 3 and 0 at t = 4.
  if (a <= 0) return 0;
  return a - std::fabs(std::fmod(t, 2 * a) - a);
}
}  // namespace

Tv* Tv::instance() { return CurrentTv().Get(); }

std::function<bool(Object&)>& Tv::OtherEpisodeBehaviour() {
  static std::function<bool(Object&)> behaviour;
  return behaviour;
}

void Tv::OnStart() {
  CurrentTv() = this;
  if (Lodge::Instance()) {
    GetObject().AddComponent<LivingTv>();
    return;
  }
  // An empty std::function throws when called, so it is tested first; with no behaviour set the TV
  // keeps just its lights.
  if (OtherEpisodeBehaviour()) OtherEpisodeBehaviour()(GetObject());
}

void Tv::OnDestroy() {
  if (CurrentTv().Get() == this) CurrentTv().Reset();
}

void Tv::OnUpdate() {
  if (!isOn) return;
  const float time = static_cast<float>(Time::Now());
  if (TvHalo) {
    // An intensity of exactly 0, as TurnOffTvLight leaves it, is the cue to draw a new amplitude;
    // otherwise the last one stays in use.
    if (TvHalo->Intensity == 0) nextIntensity = Random::Range(kHaloFrom, kHaloTo);
    TvHalo->Intensity = PingPong(time, nextIntensity);
  }
  if (TvLight) {
    if (TvLight->Intensity == 0) nextIntensity = Random::Range(kScreenFrom, kScreenTo);
    TvLight->Intensity = PingPong(time, nextIntensity);
  }
}

void Tv::TurnOffTvLight() {
  isOn = false;
  if (TvHalo) TvHalo->Intensity = 0;
  if (TvLight) TvLight->Intensity = 0;
}

void LivingTv::OnStart() {
  helpAnim = GetComponent<TweenAnimation>();
  Lodge* lodge = Lodge::Instance();
  if (!lodge) return;
  lodge->OnClearedCups.Add(this, &LivingTv::OnClearedCups);
  lodge->OnTurnOffTv.Add(this, &LivingTv::OnTurnOffTv);
  lodge->OnTurnOnTv.Add(this, &LivingTv::OnTurnOnTv);
  lodge->OnBearLooksOnTv.Add(this, &LivingTv::OnBearLooksOnTv);
}

void LivingTv::OnDestroy() {
  StopAllTasks();
  LeaveIdleClock();
}

// idle_hint_ mirrors the subscription, so this may run both at the switch-off and at destruction,
// and the second call finds nothing to remove.
void LivingTv::LeaveIdleClock() {
  // The idle clock outlives the scene.
  if (idle_hint_ && GameUserActivityManager::Exists())
    GameUserActivityManager::Instance().NotActiveTimeLoop.Remove(this, &LivingTv::NotActiveTimeLoop);
  idle_hint_ = false;
}

void LivingTv::OnClearedCups() {
  // Keeps a repeated event from subscribing the hint twice.
  if (idle_hint_) return;
  GameUserActivityManager::Instance().NotActiveTimeLoop.Add(this, &LivingTv::NotActiveTimeLoop);
  idle_hint_ = true;
}

void LivingTv::NotActiveTimeLoop() {
  if (helpAnim) helpAnim->Restart();
}

void LivingTv::OnTurnOnTv() {
  if (Lodge* lodge = Lodge::Instance()) lodge->IsTvOn = true;
  if (Tv* tv = GetComponent<Tv>()) tv->isOn = true;
}

void LivingTv::OnBearLooksOnTv() {
  Lodge* lodge = Lodge::Instance();
  if (lodge && (lodge->IsReadyToTv || lodge->IsReadyToTurnOffTv) && helpAnim) helpAnim->Restart();
}

void LivingTv::OnTurnOffTv() {
  StopAllTasks();
  // The stopped FlickTv can no longer clear this itself, and taps would stay blocked.
  flicking_ = false;
  if (Tv* tv = GetComponent<Tv>()) tv->TurnOffTvLight();
  if (Lodge* lodge = Lodge::Instance()) lodge->IsReadyToTv = false;
  LeaveIdleClock();
}

// IsReadyToTurnOffTv separates the two cases: unset, a permitted tap goes through FlickTv; set, it
// reaches TvClicked at once, with no dark pause.
void LivingTv::OnPointerDown(PointerEventData&) {
  Lodge* lodge = Lodge::Instance();
  if (!lodge || flicking_) return;
  Tv* tv = GetComponent<Tv>();
  if (lodge->IsReadyToTv && !lodge->IsReadyToTurnOffTv) {
    AudioController::PlaySound("TapeRecorder", StreamGroup::FX, 1, false);
    lodge->IsReadyToTv = false;
    if (tv) tv->TurnOffTvLight();
    StartTask(FlickTv());
  }
  if (lodge->IsReadyToTurnOffTv) {
    AudioController::PlaySound("TapeRecorder", StreamGroup::FX, 1, false);
    lodge->IsReadyToTv = false;
    if (tv) tv->TurnOffTvLight();
    lodge->TvClicked();
  }
}

// The tap reaches the story 0.8 + 0.3 = 1.1 seconds later. Until then flicking_ holds further taps
// off, and the old channel is already silent.
Task LivingTv::FlickTv() {
  flicking_ = true;
  if (Lodge* lodge = Lodge::Instance()) lodge->DeactivateTvChanel();
  co_await Seconds(kFlickDark);
  if (Tv* tv = GetComponent<Tv>()) tv->isOn = true;
  co_await Seconds(kFlickLit);
  flicking_ = false;
  if (Lodge* lodge = Lodge::Instance()) lodge->TvClicked();
}

void LivingRoomTvScreen::OnUpdate() {
  Lodge* lodge = Lodge::Instance();
  // Counter 0 gives -1 and no picture, 1 gives picture 0, and the news, at 5 with four channels,
  // gives picture 4.
  int shown = -1;
  if (lodge && Tv && Tv->isOn) shown = lodge->TvChanelsChanged() - 1;
  for (size_t i = 0; i < Pictures.size(); ++i)
    if (Pictures[i] && Pictures[i]->ActiveSelf() != (static_cast<int>(i) == shown))
      Pictures[i]->SetActive(static_cast<int>(i) == shown);
}

}  // namespace engine
