/*
 * Keeps one process-wide pool of hint fingers and a list of weak links to tutorials. Init stores
 * the template and has the clip lengths read, and GetAvaliableFinger hands out a free finger or a
 * new copy of the template. A finger becomes free again through Finger::Release, not through a
 * call on this class.
 */
#include "game/hints/finger_manager.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_file.h"
#include "game/hints/finger.h"
#include "game/hints/finger_tutorial.h"
#include "game/hints/finger_utils.h"

namespace engine::tutorials {
namespace {

struct State {
  Ref<Object> prefab;
  std::vector<Ref<Finger>> fingers;
  std::vector<std::weak_ptr<FingerTutorial>> tutorials;
};

State& S() {
  static State state;
  static const bool registered = (AddProcessReset(&FingerManager::Reset), true);
  (void)registered;
  return state;
}

Finger* CreateNewFinger() {
  const Object* prefab = S().prefab.Get();
  if (!prefab) return nullptr;
  Object* copy = Instantiate(*prefab);
  auto* finger = copy->GetComponent<Finger>();
  if (!finger) finger = copy->AddComponent<Finger>();
  S().fingers.emplace_back(finger);
  // Release hides the copy but also marks it free, so Ocupy must follow, or the next caller would
  // be given the same finger.
  finger->Release();
  finger->Ocupy();
  return finger;
}

}  // namespace

void FingerManager::Init() {
  std::vector<SceneError> errors;
  const Object* prefab = SceneFile::Template(kFingerPrefab, errors);
  for (const auto& e : errors) Log::Error(e.Text());
  if (prefab) Init(*prefab);
}

void FingerManager::Init(const Object& prefab) {
  S().prefab = Ref<Object>(const_cast<Object*>(&prefab));
  S().tutorials.clear();
  FingerUtils::Init();
}

Finger* FingerManager::GetAvaliableFinger() {
  auto& fingers = S().fingers;
  // Destroyed fingers are dropped first, since the loop below dereferences each entry.
  std::erase_if(fingers, [](const Ref<Finger>& f) { return !f || f->GetObject().IsDestroying(); });
  for (auto& f : fingers) {
    if (f->IsAvaliable()) {
      f->Ocupy();
      return f.Get();
    }
  }
  return CreateNewFinger();
}

void FingerManager::Add(const std::shared_ptr<FingerTutorial>& tutorial) {
  S().tutorials.push_back(tutorial);
}

void FingerManager::KillAll() {
  // The list is moved out first, so a tutorial added while the others stop does not disturb this
  // loop. One that is already gone fails the lock and is passed over.
  auto tutorials = std::move(S().tutorials);
  S().tutorials.clear();
  for (auto& weak : tutorials)
    if (auto t = weak.lock()) t->Stop();
}

size_t FingerManager::Count() { return S().fingers.size(); }

void FingerManager::Reset() { S() = State{}; }

}  // namespace engine::tutorials
