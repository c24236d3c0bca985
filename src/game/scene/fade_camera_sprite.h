#pragma once
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"

namespace engine {

// The scene's darkness: a full-screen sprite before the camera whose alpha is 1 for dark and 0
// for clear. Set at once, faded toward a value or flickered; every change stops the running one.
class FadeCameraSprite : public Component {
 public:
  // The sprite of the current scene: the one created last.
  static FadeCameraSprite* Instance();

  void OnCreate() override;
  void OnDestroy() override;

  void SetA(float a);
  float GetA() const;
  // Alpha minus a, unclamped.
  void ChangeA(float a);
  // Eases toward value by min(1, speed x frame time) of the distance a frame, until within 0.01.
  void FadeSetA(float value, float speed);
  // A random alpha in [from, to] every delay seconds, until the next call.
  void Flick(float delay, float from, float to);

  template <class D>
  static void Describe(D&) {}

 private:
  void StopSequence();
  void WriteA(float a);
  Task Fade(float value, float speed);
  Task Flicker(float delay, float from, float to);

  Ref<SpriteRenderer> renderer_;
  TaskScheduler::TaskId sequence_ = 0;
};

}  // namespace engine
