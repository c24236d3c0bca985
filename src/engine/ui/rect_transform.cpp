/*
 * Resolves anchors, pivot and offsets into a rectangle, and carries the last laid-out rectangle
 * along with later movement.
 */
#include "engine/ui/rect_transform.h"

#include <glm/common.hpp>

namespace engine::ui {

UiRect RectTransform::Place(const UiRect& parent) const {
  const glm::vec2 span = (AnchorMax - AnchorMin) * parent.Size();
  return Place(parent, span + SizeDelta);
}

UiRect RectTransform::Place(const UiRect& parent, glm::vec2 size) const {
  const glm::vec2 anchor_min = parent.Min() + AnchorMin * parent.Size();
  const glm::vec2 anchor_max = parent.Min() + AnchorMax * parent.Size();
  // Pivot also picks the point between the anchors that AnchoredPosition is measured from.
  const glm::vec2 pivot_at = glm::mix(anchor_min, anchor_max, Pivot) + AnchoredPosition;
  const glm::vec2 corner = pivot_at - Pivot * size;
  return {corner.x, corner.y, size.x, size.y};
}

UiRect RectTransform::CurrentScreenRect() const {
  // A move of 5 units at 2 pixels per unit shifts the rectangle 10 pixels.
  const glm::vec2 moved = (AnchoredPosition - laid_out_at_) * units_to_pixels_;
  return {screen_rect_.x + moved.x, screen_rect_.y + moved.y, screen_rect_.width, screen_rect_.height};
}

}  // namespace engine::ui
