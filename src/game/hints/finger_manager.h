#pragma once
#include <memory>
#include <string_view>

namespace engine {
class Object;
}

namespace engine::tutorials {

class Finger;
class FingerTutorial;

// The pool of hint fingers, all copies of one template that is loaded before the first scene.
class FingerManager {
 public:
  static constexpr std::string_view kFingerPrefab = "FingerTutorial/Prefabs/FingerPrefab";

  // Loads the template and the clip lengths; without the template it logs why and makes no fingers.
  static void Init();
  // The same with a template at hand.
  static void Init(const Object& prefab);
  // A free finger, marked occupied; a new hidden copy when none is free. Null before Init.
  static Finger* GetAvaliableFinger();
  static void Add(const std::shared_ptr<FingerTutorial>& tutorial);
  // Stops every tutorial added and forgets them.
  static void KillAll();
  // Fingers the pool holds, destroyed ones included until the next take.
  static size_t Count();
  static void Reset();
};

}  // namespace engine::tutorials
