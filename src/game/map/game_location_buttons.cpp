/*
 * Sets the starting look of three map locations and answers taps on two of them. The dog and the
 * UAZ take their awake state from CheckScene() and keep it in isEnabled, while the home location
 * skips that check and asks for the awake look outright. A tap on the dog ends in a scene change
 * or a voice line, and a tap on the home opens its window.
 */
#include "game/map/game_location_buttons.h"

#include "content/sound/audio_controller_base.h"
#include "engine/animation/animator.h"
#include "engine/animation/simple_animation.h"
#include "framework/scenes/buffer_manager.h"
#include "framework/scenes/scene_loader.h"
#include "game/map/game_location_window.h"
#include "game/progress/game_settings_custom.h"

namespace engine {

void GameLocation_PirtaHome_Dog::OnStart() {
  // The dog's look is its figure alone, in view awake or asleep; its glow is left as it is.
  isEnabled = CheckScene();
  Object* character = Character.Get();
  if (!character) return;
  character->SetActive(true);
  if (!isEnabled)
    if (Animator* animator = character->GetComponent<Animator>()) animator->Play(kSleepState);
}

void GameLocation_PirtaHome_Dog::OnCliked() {
  ClickFeedback();
  if (!isClickable) return;
  if (isEnabled) {
    BufferManager::SetVar(BufferManagerVars::IsLevelCompleted, false);
    SceneLoader::SwitchToScene(targetScene, -1);
    return;
  }
  BufferManager::SetVar(BufferManagerVars::IsLevelCompleted, true);
  isClickable = false;
  // Taps during the line still give click feedback, but the cleared isClickable stops them from
  // starting it again. The callback tests self first, since the line may end after the dog is
  // gone.
  AudioControllerBase::PlayVoice(kAsleepLine, 1, false)
      .OnComplete([this, self = Ref<GameLocation_PirtaHome_Dog>(this)] {
        if (self) isClickable = true;
      });
}

void GameLocation_PirtaHome_Location::OnStart() {
  anim = GetComponent<Animation>();
  SetLook(true);
  StartIdle();
}

void GameLocation_PirtaHome_Location::OnCliked() {
  ClickFeedback();
  if (GameLocation_BaseWindow* window = LocationWindow.Get()) window->ActiveWindow();
}

void GameLocation_UAZ::OnStart() {
  isTutorialLevel = false;
  isTutorialFinger = false;
  Subscribe();
  anim = GetComponent<Animation>();
  const bool awake = CheckScene();
  isEnabled = awake;
  if (SpriteRenderer* light = Light.Get()) light->Colour.a = awake ? kAwakeLight : 0;
  if (awake) StartIdle();
  // The wolf goes to bed only once both halves of the van have been played within the lock time.
  const auto played_lately = [](audio::Scene scene) {
    // A stamp of 0 counts as not played. If BlockedTime() is 3600, a stamp 3600 seconds old still
    // counts and one of 3601 does not.
    const int64_t stamp = GameSettingsCustom::LockStamp(EnumName(scene));
    return stamp != 0 && NowUnixSeconds() - stamp <= GameSettingsCustom::BlockedTime();
  };
  if (Object* character = Character.Get())
    character->SetActive(!(played_lately(audio::Scene::UAZ_Body) && played_lately(audio::Scene::UAZ_Salon)));
}

}  // namespace engine
