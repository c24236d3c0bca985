#pragma once
#include <glm/vec3.hpp>

#include "engine/scene/component.h"

namespace engine {

// An endless pulse of a menu control: up to 1.2 times its scale and back, duration seconds each.
class AnimationButton : public Component {
 public:
  static constexpr float kGrowth = 1.2f;

  glm::vec3 m_StartScale{1, 1, 1};
  float duration = 0.5f;  // seconds of one half of the pulse

  void OnStart() override;
  // One half of the pulse: true grows, false shrinks; each half starts the other when done.
  void Scale(bool direction);

  template <class D>
  static void Describe(D& d) {
    d.Field("duration", &AnimationButton::duration);
  }
};

// The scene script of a preload scene; it does nothing.
class PreloadSceneManager : public Component {
 public:
  template <class D>
  static void Describe(D&) {}
};

}  // namespace engine
