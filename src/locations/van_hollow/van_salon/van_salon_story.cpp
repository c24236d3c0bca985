/*
 * Drives the salon scene from the star game to the return to the map. The first visit moves
 * forward through public steps called from outside, each of which sets a flag, raises an event or
 * starts a timed task; the props read those flags and listen to those events. A revisit skips the
 * steps and runs one short task instead. Camera changes around the star game happen behind a fade,
 * and all props find the manager through Instance, which AwakeInit has to fill first.
 */
#include "locations/van_hollow/van_salon/van_salon_story.h"

#include "content/sound/audio_controller_base.h"
#include "engine/animation/animator.h"
#include "framework/scenes/buffer_manager.h"
#include "framework/scenes/scene_loader.h"
#include "framework/services/delayed_call_handler.h"
#include "game/audio/audio_utils.h"
#include "game/audio/sound_presets.h"
#include "game/progress/game_settings_custom.h"
#include "game/scene/fade_camera_sprite.h"
#include "locations/van_hollow/van_salon/count_stars.h"
#include "locations/van_hollow/van_salon/salon_wolf.h"
#include "services/ads/ads_manager.h"

namespace engine {

namespace {

using Salon = SceneManager_UAZ_Salon;

constexpr const char* kMusic = "UAZ_Background_1";

Ref<Salon>& CurrentSalon() {
  static Ref<Salon> salon;
  return salon;
}

void Darken(float value, float speed) {
  if (FadeCameraSprite* darkness = FadeCameraSprite::Instance()) darkness->FadeSetA(value, speed);
}

}  // namespace

Salon* Salon::Instance() { return CurrentSalon().Get(); }

void Salon::AwakeInit() { CurrentSalon() = this; }

void Salon::OnDestroy() {
  GameSceneManager::OnDestroy();
  // Cleared only if it still points here, so that a salon registered in the meantime keeps its
  // entry.
  if (CurrentSalon().Get() == this) CurrentSalon().Reset();
}

void Salon::OnStart() {
  // The music belongs to the scene's creation; its first frame is the earliest the sound
  // library answers when the game starts in this scene.
  AudioControllerBase::PlayMusic(kMusic, kMusicVolume, true);
  // A missing value counts as not completed, so the default is the playable first visit. Only the
  // revisit goes on below.
  if (!BufferManager::GetVar<bool>(BufferManagerVars::IsLevelCompleted, false)) {
    UpdateControllState(true);
    return;
  }
  AudioUtils::HideSimpleMusic();
  ShowBall();
  ActivateCamera(1);
  Darken(kRevisitDarkness, 1);
  DelayedCallHandler::Invoke([] { AudioControllerBase::PlayVoice("m-10"); }, kRevisitLineDelay);
  StartTask(EndGame());
}

void Salon::ShowBall() {
  if (Ball) Ball->SetActive(true);
}

void Salon::ActivateCamera(int index) {
  // The camera to show goes on last, so that the scene never has none.
  for (int i = 0; i < static_cast<int>(SceneCameras.size()); ++i)
    if (i != index && SceneCameras[i]) SceneCameras[i]->SetActive(false);
  if (index >= 0 && index < static_cast<int>(SceneCameras.size()) && SceneCameras[index])
    SceneCameras[index]->SetActive(true);
}

// The two tasks run side by side: GameStart finishes by itself, while StarParticles loops until
// CountAllStars stops it.
void Salon::CountStarsMinigameStarted() {
  if (!SceneCameras.empty() && SceneCameras[0])
    if (Animator* animator = SceneCameras[0]->GetComponent<Animator>()) animator->Play("GoMiniGame");
  IsCountStarsMinigameStarted = true;
  if (GameCharacter_Wolf_UAZ_Salon* wolf = GameCharacter_Wolf_UAZ_Salon::InScene()) wolf->StartCountedStars();
  StartTask(GameStart());
  StartTask(StarParticles());
}

Task Salon::GameStart() {
  Darken(1, 1);
  // The cameras change only after this wait, while the screen is dark; without it the jump between
  // views would show.
  co_await Seconds(kGameDarken);
  ActivateCamera(2);
  if (MiningamesManager* games = MiningamesManager::Instance())
    if (MinigameBase_CountStars* game = games->GetMinigame<MinigameBase_CountStars>()) game->Activate();
  ShowBall();
  Darken(0, 1);
}

Task Salon::StarParticles() {
  for (;;) {
    currentStar = currentStar < static_cast<int>(StarParticle.size()) ? currentStar + 1 : 0;
    for (int i = 0; i < static_cast<int>(StarParticle.size()); ++i)
      if (StarParticle[i]) StarParticle[i]->SetActive(i == currentStar);
    co_await Seconds(kParticleStep);
  }
}

void Salon::CountAllStars() {
  // Ends the endless particle loop. It has to come before AfterCount is started, or it would stop
  // that task too. The particles are then hidden by hand, since the stopped loop leaves its last
  // one showing.
  StopAllTasks();
  for (const Ref<Object>& particle : StarParticle)
    if (particle) particle->SetActive(false);
  StartTask(AfterCount());
}

Task Salon::AfterCount() {
  co_await Seconds(kAfterCountWait);
  Darken(1, 1);
  co_await Seconds(kGameDarken);
  // Listeners are called while IsCountStars is still false and the old camera is still on. The
  // recorder accepts taps only after the flag is set below.
  OnCountStars();
  ActivateCamera(1);
  IsCountStars = true;
  AudioUtils::HideSimpleMusic();
  AdsManager::HideSmallBanner();
  Darken(0, 1);
}

void Salon::SelectNeededChannel() {
  // Set before the event, so listeners already find the lamp step open.
  IsSelectNeededChannel = true;
  OnSelectNeededChannel();
  SoundPresets::PlayLightsOffReminder(kLightsOffDelay, kLightsOffInterval);
  if (FadeCameraSprite* darkness = FadeCameraSprite::Instance())
    darkness->Flick(kFlickDelay, kFlickFrom, kFlickTo);
}

void Salon::CarLampOff() {
  GameSettingsCustom::SetLevelComplete();
  IsCarLampOff = true;
  OnCarLampOff();
  Darken(kEndDarkness, kEndFadeSpeed);
  // The phrase's length sets the moment of leaving: a phrase of 3 seconds plus kAfterFinalPhrase
  // gives 5.
  float length = SoundPresets::PlaySceneFinalPhrase();
  StartTask(LoadSceneLocations(length));
  SoundPresets::StopLigtsOffReminder();
}

Task Salon::LoadSceneLocations(float length) {
  co_await Seconds(length + kAfterFinalPhrase);
  SceneLoader::SwitchToScene(Scenes::SceneLocations, -1);
}

// Puts the props into their sleeping look through the event, then leaves after kRevisitStay
// without waiting for a tap.
Task Salon::EndGame() {
  OnStartSleepState();
  co_await Seconds(kRevisitStay);
  SceneLoader::SwitchToScene(Scenes::SceneLocations, -1);
}

}  // namespace engine
