#pragma once
#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"

namespace engine {

// The click sound of the project settings and a short vibration on a tap on its element; the
// click plays also while the game is paused.
class ButtonClickSound : public Component, public PointerClickHandler {
 public:
  static constexpr int kVibrateMilliseconds = 20;

  void Play();
  void OnPointerClick(PointerEventData& e) override;

  template <class D>
  static void Describe(D& d) {
    d.Method("Play", &ButtonClickSound::Play);
  }
};

}  // namespace engine
