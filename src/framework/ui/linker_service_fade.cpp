/*
 * Keeps the curtain's opacity and colour on the object's own components, looked up again at each
 * call. When the component is missing, reads give 0 and black, and writes are dropped.
 */
#include "framework/ui/linker_service_fade.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine::Linker {

float ServiceFade::Opacity() const {
  const auto* group = GetComponent<ui::CanvasGroup>();
  return group ? group->Alpha : 0.f;
}

void ServiceFade::SetOpacity(float alpha) {
  if (auto* group = GetComponent<ui::CanvasGroup>()) group->Alpha = alpha;
}

Color ServiceFade::SurfaceColor() const {
  const auto* graphic = GetComponent<ui::Graphic>();
  return graphic ? graphic->Tint : Color::Black();
}

void ServiceFade::SetSurfaceColor(Color color) {
  if (auto* graphic = GetComponent<ui::Graphic>()) graphic->Tint = color;
}

}  // namespace engine::Linker
