#pragma once
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "framework/ui/ordered_view.h"

namespace engine::rate_me {

// The rate-me dialogue's dimmed backdrop: fades in by real time to 100/255, plays the voice line
// and vanishes while a higher overlay view covers it.
class PanelScript : public Component, public IOrderedView {
 public:
  static constexpr float kTargetAlpha = 100.0f / 255;

  bool animate = false;
  Ref<ui::Image> img;  // its own, taken at creation
  int order = 0;
  float target_alpha = 0;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnVisibilityChanged(bool visible) override { ActivatePanel(visible); }

  // Moves the alpha toward 100/255 by at most `step` (away from it for a negative one).
  float SetAlpha(float step);
  // From nothing (or from twice a brighter alpha) toward 100/255.
  void ShowBackground();
  void ActivatePanel(bool param);

  template <class D>
  static void Describe(D& d) {
    d.Field("order", &PanelScript::order);
    d.Field("target_alpha", &PanelScript::target_alpha);
  }
};

}  // namespace engine::rate_me
