#pragma once
#include <glm/vec3.hpp>

#include "engine/core/ref.h"
#include "engine/render/scene_look.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"

namespace engine {

// The scene's darkness: a full-screen sprite before the camera whose alpha is 1 for dark and 0
// for clear. Set at once, faded toward a value or flickered; every change stops the running one.
//
// Named with the scene's `Look`, the darkness is the lamp going out rather than a veil: alpha a
// leaves 1 - a of the lamp's light and of the warm key, and veils the picture by only `Veil` x a,
// so that the night's own light (the fill, the moonlight, a window's sky) stays. A story that also
// fades to black to change its set gives `CurtainFrom`: from that alpha up to 1 the sprite closes
// from the veil to fully dark, so a fade to 1 hides the set's change while a lamp put out to a
// lower alpha leaves the night.
class FadeCameraSprite : public Component {
 public:
  Ref<SceneLook> Look;
  float Veil = 1;         // share of the alpha that the sprite itself shows
  float CurtainFrom = 1;  // alpha from which the sprite closes to fully dark at 1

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
  static void Describe(D& d) {
    d.Field("Look", &FadeCameraSprite::Look);
    d.Field("Veil", &FadeCameraSprite::Veil);
    d.Field("CurtainFrom", &FadeCameraSprite::CurtainFrom);
  }

 private:
  void StopSequence();
  void WriteA(float a);
  Task Fade(float value, float speed);
  Task Flicker(float delay, float from, float to);

  Ref<SpriteRenderer> renderer_;
  TaskScheduler::TaskId sequence_ = 0;
  float alpha_ = 0;
  // The look's lamp and key as the scene set them, taken at the first change.
  bool lit_taken_ = false;
  float lamp_lit_ = 1;
  glm::vec3 key_lit_{1};
};

}  // namespace engine
