#pragma once
#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "framework/core/safe_event.h"

namespace engine::rate_me {

// The rate-me dialogue's rate button: it wakes (and starts its animation) once a star is chosen,
// unless it ignores the stars and counts its own press as a positive rating.
class RateButtonScript : public Component {
 public:
  bool ignoreStars = false;
  Ref<Animator> animator;  // optional
  Ref<ui::Button> btn;     // its own, taken at creation

  static SafeEvent<>& OnRateClicked();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStarClicked(bool positive, float x);
  void Click();

  template <class D>
  static void Describe(D& d) {
    d.Field("ignoreStars", &RateButtonScript::ignoreStars);
    d.Field("animator", &RateButtonScript::animator);
  }
};

}  // namespace engine::rate_me
