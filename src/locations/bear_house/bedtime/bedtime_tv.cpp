/*
 * Shows the television's picture, light and music and animates the remote. A tap on the set goes
 * to the story script, which answers with an event for either a new channel or the end, and the
 * set and the remote react to that event and not to the tap itself. One tap counter picks both the
 * picture and the track.
 */
#include "locations/bear_house/bedtime/bedtime_tv.h"

#include <cmath>

#include "content/sound/audio_controller.h"
#include "content/sound/audio_controller_base.h"
#include "engine/core/time.h"
#include "locations/bear_house/bedtime/bedtime_story.h"

namespace engine {

namespace {
using Sleep = SceneManager_GrumokHouse_FirstFlour_Sleeep;
using Tv = InteractiveObject_TV_Sleep;

void Click() { AudioController::PlaySound("TapeRecorder", StreamGroup::FX, 1, false); }
}  // namespace

// ---- Screen ----

void BedtimeTvLights::OnStart() { TurnOffTvLight(); }

// A channel of -1 matches no index, so every picture goes off and the dark screen comes on.
void BedtimeTvLights::Show(int channel) {
  for (size_t i = 0; i < Channels.size(); ++i)
    if (Channels[i]) Channels[i]->SetActive(static_cast<int>(i) == channel);
  if (DarkScreen) DarkScreen->SetActive(channel < 0);
}

void BedtimeTvLights::SetOn(int channel) {
  on_ = true;
  // Channels wrap round: with three pictures, channel 3 shows picture 0. An empty list gives -1,
  // which also avoids a division by zero.
  Show(Channels.empty() ? -1 : channel % static_cast<int>(Channels.size()));
}

void BedtimeTvLights::TurnOffTvLight() {
  on_ = false;
  if (Halo) Halo->Intensity = 0;
  if (ScreenLight) ScreenLight->Intensity = 0;
  Show(-1);
}

void BedtimeTvLights::OnUpdate() {
  if (!on_) return;
  phase_ += Time::Delta() * kFlickerRate;
  // Two slow waves: the light of a picture that changes, never a blink.
  float wave = 0.85f + 0.1f * std::sin(phase_ * 2.1f) + 0.05f * std::sin(phase_ * 5.3f);
  // The wave stays between 0.70 and 1.00, so a ScreenIntensity of 1.4 moves between 0.98 and 1.4
  // and never exceeds its setting.
  if (Halo) Halo->Intensity = HaloIntensity * wave;
  if (ScreenLight) ScreenLight->Intensity = ScreenIntensity * wave;
}

// ---- Television ----

void Tv::OnStart() {
  helpAnim = GetComponent<TweenAnimation>();
  lights_ = GetComponent<BedtimeTvLights>();
  Sleep* sleep = Sleep::Instance();
  if (!sleep) return;
  sleep->OnReadyTurnOnTv.Add(this, &Tv::OnReadyTurnOnTv);
  sleep->OnTvClicked.Add(this, &Tv::OnTvClicked);
  sleep->OnTurnOnTv.Add(this, &Tv::OnTurnOnTv);
  sleep->OnTurnOffTv.Add(this, &Tv::OnTurnOffTv);
}

void Tv::PlayChannelMusic(int index) {
  // The old loop is stopped before its handle is overwritten. The index must be 0 to 3; the
  // story's limit of 4 taps keeps it there, as the fourth plays no track.
  _musicItem.Stop();
  _musicItem = AudioControllerBase::Play(std::vector<std::string>{channelsMusics[index]})
                   .Volume(kMusicVolume)
                   .Loop(true)
                   .Start();
}

void Tv::OnTurnOnTv() {
  if (lights_) lights_->SetOn(_curCliks);
  Click();
  PlayChannelMusic(_curCliks);
}

void Tv::OnReadyTurnOnTv() {
  if (helpAnim) helpAnim->Restart();
  StartTask(TvHelper());
}

Task Tv::TvHelper() {
  // The first pulse was already started by the caller; this loop repeats it after 10 s and then
  // every 12 s, until a tap stops all tasks.
  co_await Seconds(kHintFirst);
  for (;;) {
    if (helpAnim) helpAnim->Restart();
    co_await Seconds(kHintEvery);
  }
}

void Tv::OnTvClicked() { StartTask(FlickTv()); }

Task Tv::FlickTv() {
  // The screen goes dark at 0.2 s, the new picture and track come at 1.0 s and the click at 1.3 s.
  // The old track plays on through the dark part.
  co_await Seconds(kFlickDark);
  if (lights_) lights_->TurnOffTvLight();
  co_await Seconds(kFlickLit);
  if (lights_) lights_->SetOn(_curCliks);
  PlayChannelMusic(_curCliks);
  co_await Seconds(kFlickClick);
  Click();
}

void Tv::OnPointerDown(PointerEventData&) {
  Sleep* sleep = Sleep::Instance();
  if (!sleep || !sleep->IsReadyToTv) return;
  ++_curCliks;
  // Hint tasks are stopped before the story is told, because its event starts FlickTv on this same
  // object. The counter is raised first, since FlickTv reads it.
  StopAllTasks();
  sleep->TvClicked();
}

void Tv::OnTurnOffTv() {
  _musicItem.Stop();
  Click();
  if (Sleep* sleep = Sleep::Instance()) sleep->IsReadyToTv = false;
  StopAllTasks();
  if (helpAnim) helpAnim->Kill();
  // A killed hint may leave the set at a size in between, so the resting scale is put back.
  GetTransform().SetLocalScale(glm::vec3(kRestingScale));
  if (lights_) lights_->TurnOffTvLight();
}

// ---- Remote ----

void InteractiveObject_Pult::OnCreate() {
  animator = GetComponent<Animator>();
  Sleep* sleep = Sleep::Instance();
  sleep->OnTvClicked.Add(this, &InteractiveObject_Pult::OnTvClicked);
  sleep->OnStartSleepState.Add(this, &InteractiveObject_Pult::OnStartSleepState);
}

void InteractiveObject_Pult::OnTvClicked() {
  if (animator) animator->Play("Switch", true);
}

void InteractiveObject_Pult::OnStartSleepState() { GetObject().SetActive(false); }

void InteractiveObject_Pult::OnSwitchAnimEvent() {
  Sleep* sleep = Sleep::Instance();
  if (sleep && sleep->IsReadyToTurnOffTv && animator) animator->Play("Asleep", true);
}

}  // namespace engine
