/*
 * Handles clicks on story circles and plays their wobble. The click handlers leave settings for
 * the next scene in BufferManager before they switch to it; the kitchen and lodge circles add an
 * episode number and hand over to the base click, while the second-floor circle runs its own
 * sequence. The wobble goes round through a random wait, an animator trigger and the clip's end
 * event, which starts the next wait.
 */
#include "game/map/game_location_circle.h"

#include "engine/core/random.h"
#include "framework/scenes/buffer_manager.h"
#include "framework/scenes/scene_loader.h"
#include "game/map/game_location_base.h"
#include "game/map/locations_scene_manager.h"
#include "game/progress/game_settings_custom.h"

namespace engine {

void GameLocation_BaseCircle::OnClick() {
  if (GameLocation_Base::SceneChangeRuns()) return;
  // The tutorial step advances only if it stands at this circle's scene, so a click on another
  // circle leaves it alone.
  if (const LocationsSceneManager* map = LocationsSceneManager::Instance())
    if (map->GetCurrentTutorialScene() == audioConfigScene) GameSettingsCustom::SetNextTutorialStep();
  BufferManager::SetVar(BufferManagerVars::IsLevelCompleted, !isEnabled);
  GameLocation_Base::ClickFeedback();
  SceneLoader::SwitchToScene(targetScene, -1);
}

void GameLocation_KitchenCircle::OnClick() {
  // The base click makes the same test, but too late for the write below: a second click during a
  // scene change would overwrite the episode number.
  if (GameLocation_Base::SceneChangeRuns()) return;
  BufferManager::SetVar(BufferManagerVars::LevelGrumokHouse, kKitchen);
  GameLocation_BaseCircle::OnClick();
}

void GameLocation_LodgeCircle::OnClick() {
  if (GameLocation_Base::SceneChangeRuns()) return;
  BufferManager::SetVar(BufferManagerVars::LevelGrumokHouse, Level);
  GameLocation_BaseCircle::OnClick();
}

void GameLocation_SecondFlourCircle::OnClick() {
  if (GameLocation_Base::SceneChangeRuns()) return;
  GameLocation_Base::ClickFeedback();
  if (isEnabled) {
    BufferManager::SetVar(BufferManagerVars::SecondFlourPictureStep,
                          TEST_END_PICTURES ? kEndPictures : kFirstPicture);
    BufferManager::SetVar(BufferManagerVars::IsLevelCompleted, false);
    SceneLoader::SwitchToScene(targetScene, -1);
    return;
  }
  BufferManager::SetVar(BufferManagerVars::IsLevelCompleted, true);
  BufferManager::SetVar(BufferManagerVars::LevelGrumokHouse, kBedtime);
  SceneLoader::SwitchToScene(Scenes::SceneLocationGrumokHouseFirstFlour, -1);
}

void GameLocation_BaseCircleAnim::OnStart() {
  myAnimator = GetComponent<Animator>();
  StartTask(Wobble());
}

void GameLocation_BaseCircleAnim::OnEnable() {
  Animator* animator = myAnimator.Get();
  // Before OnStart() has filled myAnimator nothing is started here; OnStart() begins the first
  // wait itself.
  if (!animator) return;
  StopAllTasks();
  animator->SetTrigger(kRest);
  StartTask(Wobble());
}

// One wait and one trigger, not a loop: the next round depends on OnEndJallyAnimEvent() being
// called.
Task GameLocation_BaseCircleAnim::Wobble() {
  co_await Seconds(Random::Range(0.0f, kWobbleDelayMax));
  if (Animator* animator = myAnimator.Get()) animator->SetTrigger(kWobble);
}

void GameLocation_BaseCircleAnim::OnEndJallyAnimEvent() {
  if (!myAnimator) return;
  StopAllTasks();
  StartTask(Wobble());
}

void GameLocation_BaseCircleAnim::OnPointerDown(PointerEventData& /*e*/) {
  // Drops the pending wait, so that its trigger does not follow shortly after the one from this
  // press.
  StopAllTasks();
  if (Animator* animator = myAnimator.Get()) animator->SetTrigger(kWobble);
}

}  // namespace engine
