/*
 * Shows delayed hint markers for the kitchen story, and holds two small props, a tap-counting bee
 * swarm and a flickering torch. For the markers, a kitchen event typically stops the pending
 * timer, hides the marker it has outdated and starts a timer for the next one. The choice between
 * carrot and bucket rests on the kitchen's two carrot counts, so it depends on when the kitchen
 * raises an event relative to changing them.
 */
#include "locations/bear_house/kitchen/kitchen_help_markers.h"

#include "content/sound/audio_controller.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/core/game_scene_manager.h"
#include "locations/bear_house/kitchen/kitchen_story.h"

namespace engine {

namespace {
using Kitchen = SceneManager_GrumokHouse_FirstFlour_Kitchen;
using Helper = SceneHelper_GrumokHouse_FirstFlour_Kitchen;
}  // namespace

void Helper::OnStart() {
  Kitchen* kitchen = Kitchen::Instance();
  kitchen->OnOpenRefrigirator.Add(this, &Helper::OnOpenRefrigirator);
  kitchen->OnEatCarrot.Add(this, &Helper::OnEatCarrot);
  kitchen->OnMoveToTresh.Add(this, &Helper::OnEatCarrot);
  kitchen->OnDraggedCarrot.Add(this, &Helper::OnDraggedCarrot);
  kitchen->OnCollectedCarrot.Add(this, &Helper::OnCollectedCarrot);
  kitchen->OnCloseRefrigirator.Add(this, &Helper::OnCloseRefrigirator);
  kitchen->OnAllToysCleared.Add(this, &Helper::OnAllToysCleared);
  kitchen->OnCylinderClick.Add(this, &Helper::OnCylinderClick);
  Timer(RefregiratorHelper);
}

void Helper::Hide(const Ref<Object>& marker) {
  if (marker) marker->SetActive(false);
}

void Helper::Timer(const Ref<Object>& target) { StartTask(ActivateHelper(kDelay, target)); }

// The target is taken by value because the task outlives the call that started it. The panel sound
// plays even if no marker is set.
Task Helper::ActivateHelper(float delay, Ref<Object> target) {
  co_await Seconds(delay);
  AudioController::PlaySound("openHelpPanel", StreamGroup::FX, 1, false);
  if (target) target->SetActive(true);
}

void Helper::OnOpenRefrigirator() {
  StopAllTasks();
  Hide(RefregiratorHelper);
  Timer(CarrotHelper);
}

void Helper::OnEatCarrot() {
  Kitchen* kitchen = Kitchen::Instance();
  // This also answers OnMoveToTresh. When the last top goes into the bucket, the kitchen raises
  // OnCollectedCarrot first; returning here at 0 tops keeps the fridge timer which that event has
  // just started.
  if (kitchen->_AllCarrotCount != 0 || kitchen->_EatenCarrotCount <= 0) return;
  StopAllTasks();
  Hide(BucketHelper);
  Hide(CarrotHelper);
  Timer(BucketHelper);
}

void Helper::OnDraggedCarrot(Object*) {
  StopAllTasks();
  Hide(CarrotHelper);
  Kitchen* kitchen = Kitchen::Instance();
  // The bucket is next only when no carrot is left and a top still waits, as with counts 0 and 1.
  // With 0 and 0 a carrot timer starts, but OnCollectedCarrot follows at once and replaces it with
  // the fridge timer.
  if (kitchen->_AllCarrotCount != 0 || kitchen->_EatenCarrotCount == 0) {
    Timer(CarrotHelper);
  } else {
    Timer(BucketHelper);
  }
}

void Helper::OnCollectedCarrot() {
  StopAllTasks();
  Hide(BucketHelper);
  Hide(CarrotHelper);
  Timer(RefregiratorHelper);
}

void Helper::OnCloseRefrigirator() {
  StopAllTasks();
  Hide(RefregiratorHelper);
}

void Helper::OnAllToysCleared() { Timer(HatHelper); }

void Helper::OnCylinderClick() {
  StopAllTasks();
  Hide(HatHelper);
}

// ---- Bee swarm ----

void InteractiveObject_BeeSwarm::Init() {
  InteractiveObject::Init();
  GameSceneManager::ControlStateUpdated().Add(this, &InteractiveObject_BeeSwarm::OnControlState);
}

void InteractiveObject_BeeSwarm::OnDestroy() {
  InteractiveObject::OnDestroy();
  GameSceneManager::ControlStateUpdated().Remove(this, &InteractiveObject_BeeSwarm::OnControlState);
}

void InteractiveObject_BeeSwarm::OnPointerDown(PointerEventData&) {
  Log::Info("Interact");
  if (ControllEnabled) StartInteract();
}

void InteractiveObject_BeeSwarm::StartInteract() {
  ++_tapAmmount;
  // With the default of 3, taps one and two leave the swarm answering and the third switches it
  // off.
  if (_tapAmmount >= TouchCountForSuccess) ControllEnabled = false;
}

// ---- Torch ----

void InteractiveObject_Torch::OnStart() {
  if (_light) base_intensity_ = _light->Intensity;
  StartTask(Flicker(kDelay));
}

Task InteractiveObject_Torch::Flicker(float delay) {
  for (;;) {
    co_await Seconds(delay);
    if (PointLightSource* light = _light.Get()) {
      // Scales the intensity read at start and not the current one, so the draws don't compound. A
      // base of 2 stays between 1.6 and 2.
      light->Intensity = base_intensity_ * Random::Range(kAlphaFrom, kAlphaTo);
    }
  }
}

}  // namespace engine
