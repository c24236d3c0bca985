#pragma once
#include <glm/vec2.hpp>

#include "engine/scene/component.h"
#include "engine/ui/ui_rect.h"

namespace engine::ui {

// Where a UI element sits inside its parent's rectangle: anchors (fractions of the parent),
// a pivot (fraction of itself), the pivot's offset from the anchors and the size beyond the
// anchors' span, in canvas units. The UI pass works out its rectangle each frame and drives
// the object's Transform (local position = pivot relative to the parent's pivot).
class RectTransform : public Component {
 public:
  glm::vec2 AnchorMin{0.5f};
  glm::vec2 AnchorMax{0.5f};
  glm::vec2 Pivot{0.5f};
  glm::vec2 AnchoredPosition{0};
  glm::vec2 SizeDelta{100};

  // This element's rectangle in its parent's units for a parent rectangle in those units.
  UiRect Place(const UiRect& parent) const;
  UiRect Place(const UiRect& parent, glm::vec2 size) const;  // a fitter's or group's size

  // Results of the last UI pass.
  const UiRect& ScreenRect() const { return screen_rect_; }
  glm::vec2 UnitsToPixels() const { return units_to_pixels_; }
  void SetLaidOut(const UiRect& screen_rect, glm::vec2 units_to_pixels) {
    screen_rect_ = screen_rect;
    units_to_pixels_ = units_to_pixels;
    laid_out_at_ = AnchoredPosition;
  }
  // The last layout's rectangle moved by any change of AnchoredPosition since (a drag's).
  UiRect CurrentScreenRect() const;

  template <class D>
  static void Describe(D& d) {
    d.Field("AnchorMin", &RectTransform::AnchorMin);
    d.Field("AnchorMax", &RectTransform::AnchorMax);
    d.Field("Pivot", &RectTransform::Pivot);
    d.Field("AnchoredPosition", &RectTransform::AnchoredPosition);
    d.Field("SizeDelta", &RectTransform::SizeDelta);
  }

 private:
  UiRect screen_rect_;
  glm::vec2 units_to_pixels_{1};
  glm::vec2 laid_out_at_{0};
};

}  // namespace engine::ui
