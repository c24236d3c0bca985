#pragma once
#include <map>
#include <memory>

#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/hints/finger.h"
#include "game/hints/finger_tutorial.h"

namespace engine {

// The map tutorial's fingers: one endlessly tapping finger on each target that asks for one,
// and a lower drawing order for its camera while the game is paused.
class LocationSceneTutorial : public Component {
 public:
  static constexpr int kPausedDepth = 5;
  static constexpr int kDepth = 11;
  static constexpr int kFingerLayer = 1;  // TransparentFX, which only the tutorial camera draws over all

  // The map lies far off: its fingers are this much larger than a story's.
  float FingerScale = 4.5f;

  void OnStart() override;
  void OnDestroy() override;
  void TapObject(Object* target);
  void StopTaping(Object* target);
  // Ends the tutorial: every finger stops and no request is heard any more.
  void Complate();
  bool HasFinger(const Object* target) const;
  bool IsCompleted() const { return isCompleted; }

  template <class D>
  static void Describe(D& d) {
    d.Field("FingerScale", &LocationSceneTutorial::FingerScale);
    d.Method("Complate", &LocationSceneTutorial::Complate);
  }

 private:
  void OnPause(bool paused);
  // Dresses a pooled finger for the map, or back as the pool lent it, before it is given back.
  void Dress(tutorials::FingerTutorial& finger, bool for_map) const;

  tutorials::FingerTutorial* pirtaTap = nullptr;
  bool isCompleted = false;
  std::map<const Object*, std::unique_ptr<tutorials::FingerTutorial>> fingers;
  Ref<Camera> tutorialCamera;
};

}  // namespace engine
