/*
 * Keeps at most one looping finger per target in the fingers map and changes the camera's depth
 * with the pause state. TapObject() adds an entry and StopTaping() removes it, until Complate()
 * sets isCompleted and both return at once. A finger is dressed for the map after Play() and
 * dressed back before Stop().
 */
#include "game/map/location_scene_tutorial.h"

#include "framework/pause/pause_manager.h"
#include "game/hints/tap.h"

namespace engine {

void LocationSceneTutorial::OnStart() {
  isCompleted = false;
  fingers.clear();
  tutorialCamera = GetComponent<Camera>();
  PauseManager::OnPause().Add(this, &LocationSceneTutorial::OnPause);
}

void LocationSceneTutorial::OnDestroy() {
  // The pause event is held outside this component, so a listener left there would outlive it.
  PauseManager::OnPause().Remove(this, &LocationSceneTutorial::OnPause);
  for (auto& [target, finger] : fingers) {
    Dress(*finger, false);
    finger->Stop();
  }
}

void LocationSceneTutorial::Dress(tutorials::FingerTutorial& finger, bool for_map) const {
  tutorials::Finger* hand = finger.GetFinger();
  if (!hand) return;
  hand->GetObject().SetLayer(for_map ? kFingerLayer : 0);
  hand->GetTransform().SetLocalScale(glm::vec3(for_map ? FingerScale : 1));
}

void LocationSceneTutorial::TapObject(Object* target) {
  if (isCompleted || !target || fingers.count(target)) return;
  auto tap = std::make_shared<tutorials::Tap>(target->GetTransform().Position(), false);
  tap->SetLoops(-1).SetParent(target);
  auto finger = std::make_unique<tutorials::FingerTutorial>(tap);
  pirtaTap = finger.get();
  finger->Play();
  Dress(*finger, true);
  fingers.emplace(target, std::move(finger));
}

void LocationSceneTutorial::StopTaping(Object* target) {
  if (isCompleted || !target) return;
  auto found = fingers.find(target);
  if (found == fingers.end()) return;
  Dress(*found->second, false);
  found->second->Stop();
  // pirtaTap does not own the finger, so it is cleared before erase() frees the object. If it
  // points to another target's finger, it stays.
  if (pirtaTap == found->second.get()) pirtaTap = nullptr;
  fingers.erase(found);
}

void LocationSceneTutorial::Complate() {
  isCompleted = true;
  for (auto& [target, finger] : fingers) {
    // The entries stay in the map, so HasFinger() still answers true for these targets.
    Dress(*finger, false);
    finger->Stop();
  }
}

bool LocationSceneTutorial::HasFinger(const Object* target) const { return fingers.count(target) != 0; }

void LocationSceneTutorial::OnPause(bool paused) {
  if (tutorialCamera) tutorialCamera->Depth = paused ? kPausedDepth : kDepth;
}

}  // namespace engine
