/*
 * Runs the backdrop's fade. Enabling it resets the alpha, joins the ordered views and starts the
 * voice line; updates then step the alpha until it lands on the target.
 */
#include "services/rate_me/panel_script.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "framework/ui/ordered_views_manager.h"
#include "services/rate_me/rate_me_module.h"

namespace engine::rate_me {

void PanelScript::OnCreate() { img = Ref<ui::Image>(GetComponent<ui::Image>()); }

void PanelScript::OnEnable() {
  ShowBackground();
  OrderedViewsManager::AddView(this, order);
  RateMeModule::PlaySound(true);
}

void PanelScript::OnDisable() { OrderedViewsManager::RemoveView(this); }

void PanelScript::OnUpdate() {
  // The exact comparison works because min and max return kTargetAlpha itself at the end. A
  // missing image reports it too, which ends the animation.
  if (animate && SetAlpha(Time::UnscaledDelta()) == kTargetAlpha) animate = false;
}

float PanelScript::SetAlpha(float step) {
  ui::Image* image = img.Get();
  if (!image) return kTargetAlpha;
  float& alpha = image->Tint.a;
  if (step >= 0) {
    alpha =
        alpha < kTargetAlpha ? std::min(alpha + step, kTargetAlpha) : std::max(alpha - step, kTargetAlpha);
  } else {
    alpha = alpha <= kTargetAlpha ? std::max(alpha + step, 0.0f) : std::min(alpha - step, 1.0f);
  }
  return alpha;
}

void PanelScript::ShowBackground() {
  // Stepping by minus the current alpha takes 0.3 to 0, but 0.6 to 1, from where the fade runs
  // downward.
  if (ui::Image* image = img.Get()) SetAlpha(-image->Tint.a);
  animate = true;
}

void PanelScript::ActivatePanel(bool param) {
  GetTransform().SetLocalScale(param ? glm::vec3(1) : glm::vec3(0));
}

}  // namespace engine::rate_me
