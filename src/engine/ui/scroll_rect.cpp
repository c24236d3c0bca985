#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/core/time.h"

namespace engine::ui {
namespace {

constexpr float kRubber = 0.35f;         // how much of a drag past the edge the content follows
constexpr float kSettledUnits = 0.01f;   // overshoot below this is done with
constexpr float kSpringSettling = 3.0f;  // e-foldings within Elasticity: 95% of the way

// What to add to the content's edges on one axis so that it covers the view, or lines up with
// its start edge (top, or left) when smaller. `start_is_max` is the vertical case.
float AxisOvershoot(float view_min, float view_max, float content_min, float content_max, bool start_is_max) {
  if (content_max - content_min < view_max - view_min)
    return start_is_max ? view_max - content_max : view_min - content_min;
  if (content_min > view_min) return view_min - content_min;
  if (content_max < view_max) return view_max - content_max;
  return 0;
}

}  // namespace

const RectTransform* ScrollRect::ViewRect() const {
  if (const RectTransform* v = Viewport.Get()) return v;
  return GetComponent<RectTransform>();
}

glm::vec2 ScrollRect::Overshoot() const {
  const RectTransform* content = Content.Get();
  const RectTransform* view = ViewRect();
  if (!content || !view) return {0, 0};
  const UiRect v = view->ScreenRect();
  const UiRect c = content->CurrentScreenRect();
  glm::vec2 pixels{0};
  if (Horizontal) pixels.x = AxisOvershoot(v.x, v.Right(), c.x, c.Right(), false);
  if (Vertical) pixels.y = AxisOvershoot(v.y, v.Top(), c.y, c.Top(), true);
  return pixels / content->UnitsToPixels();
}

void ScrollRect::ScrollBy(glm::vec2 pixels) {
  RectTransform* content = Content.Get();
  if (!content) return;
  if (!Horizontal) pixels.x = 0;
  if (!Vertical) pixels.y = 0;
  const glm::vec2 units = pixels / content->UnitsToPixels();
  if (Movement == MovementType::kUnrestricted) {
    content->AnchoredPosition += units;
    return;
  }
  // Work from where the finger has taken it, then give back what lies past the edge.
  if (!dragging_) raw_ = content->AnchoredPosition;
  raw_ += units;
  content->AnchoredPosition = raw_;
  const glm::vec2 over = Overshoot();
  content->AnchoredPosition += Movement == MovementType::kClamped ? over : over * (1 - kRubber);
  if (Movement == MovementType::kClamped) raw_ = content->AnchoredPosition;
}

void ScrollRect::OnBeginDrag(PointerEventData&) {
  dragging_ = true;
  if (RectTransform* content = Content.Get()) raw_ = content->AnchoredPosition;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_) OnBeginDrag(e);
  ScrollBy(e.delta);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnUpdate() {
  RectTransform* content = Content.Get();
  if (!content || dragging_ || Movement == MovementType::kUnrestricted) return;
  const glm::vec2 over = Overshoot();
  if (std::abs(over.x) < kSettledUnits && std::abs(over.y) < kSettledUnits) return;
  if (Movement == MovementType::kClamped || Elasticity <= 0) {
    content->AnchoredPosition += over;
    return;
  }
  const float k = 1 - std::exp(-kSpringSettling * Time::UnscaledDelta() / Elasticity);
  const bool last_step =
      std::abs(over.x * (1 - k)) < kSettledUnits && std::abs(over.y * (1 - k)) < kSettledUnits;
  content->AnchoredPosition += last_step ? over : over * k;
}

}  // namespace engine::ui
