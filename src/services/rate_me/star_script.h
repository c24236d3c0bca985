#pragma once
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "framework/core/safe_event.h"

namespace engine::rate_me {

// One star of the rate-me dialogue: a touch lights it and every star to its left, and tells
// whether it counts as a positive rating.
class StarScript : public Component, public PointerDownHandler {
 public:
  static constexpr float kDimAlpha = 100.0f / 255;

  bool positive = false;
  Ref<ui::Image> starImage;  // its own, taken at creation

  // (positive, the touched star's x on the screen)
  static SafeEvent<bool, float>& OnStarClicked();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPointerDown(PointerEventData& e) override;
  void CheckIfActive(bool positive, float x);
  void SetActive(bool active);

  template <class D>
  static void Describe(D& d) {
    d.Field("positive", &StarScript::positive);
  }

 private:
  float ScreenX() const;
};

}  // namespace engine::rate_me
