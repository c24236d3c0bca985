#pragma once
#include <glm/vec2.hpp>

#include "engine/input/pointer_events.h"
#include "engine/scene/field_codec.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

enum class MovementType { kUnrestricted, kElastic, kClamped };

// A view onto content larger than it: dragging moves the content (a child of the viewport,
// which should carry a RectMask) along the allowed axes. Clamped content never leaves the
// viewport's edges; elastic content follows past them at a fraction and springs back in real
// time once released.
class ScrollRect : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
 public:
  Ref<RectTransform> Content;
  Ref<RectTransform> Viewport;  // this object's rectangle when unset
  bool Horizontal = false;
  bool Vertical = true;
  MovementType Movement = MovementType::kElastic;
  float Elasticity = 0.1f;  // real seconds the spring takes to settle most of the way

  // How far (canvas units) the content lies outside the allowed range: add it to come back in.
  glm::vec2 Overshoot() const;
  // Moves the content by screen pixels, as a drag would.
  void ScrollBy(glm::vec2 pixels);

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnUpdate() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("Content", &ScrollRect::Content);
    d.Field("Viewport", &ScrollRect::Viewport);
    d.Field("Horizontal", &ScrollRect::Horizontal);
    d.Field("Vertical", &ScrollRect::Vertical);
    d.Field("Movement", &ScrollRect::Movement);
    d.Field("Elasticity", &ScrollRect::Elasticity);
  }

 private:
  const RectTransform* ViewRect() const;
  glm::vec2 raw_{0};  // where the finger alone has taken the content, in canvas units
  bool dragging_ = false;
};

}  // namespace engine::ui

namespace engine {
template <>
struct EnumNames<ui::MovementType> {
  static constexpr std::pair<const char*, ui::MovementType> kNames[] = {
      {"Unrestricted", ui::MovementType::kUnrestricted},
      {"Elastic", ui::MovementType::kElastic},
      {"Clamped", ui::MovementType::kClamped}};
};
}  // namespace engine
