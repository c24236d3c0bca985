#pragma once
#include "engine/core/color.h"
#include "engine/input/pointer_events.h"
#include "engine/scene/field_codec.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

enum class Transition { kNone, kColorTint, kScale };

// Something the child presses: it answers a press by tinting its target graphic or by shrinking
// a little, and greys out when it, or a canvas group above it, is not interactable. The answer
// moves in real time, so it works while the game is paused under its panel.
class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
 public:
  bool Interactable = true;
  Transition Answer = Transition::kColorTint;
  Ref<Graphic> Target;  // the graphic on this object when unset
  Color NormalColor = Color::White();
  Color PressedColor{0.85f, 0.82f, 0.78f, 1};
  Color DisabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float PressedScale = 0.92f;
  float FadeSeconds = 0.08f;  // real seconds from rest to fully pressed

  bool IsInteractable() const;
  bool IsPressed() const { return pressed_ && inside_; }

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 protected:
  template <class T, class D>
  static void DescribeSelectable(D& d) {
    d.Field("Interactable", &T::Interactable);
    d.Field("Transition", &T::Answer);
    d.Field("Target", &T::Target);
    d.Field("NormalColor", &T::NormalColor);
    d.Field("PressedColor", &T::PressedColor);
    d.Field("DisabledColor", &T::DisabledColor);
    d.Field("PressedScale", &T::PressedScale);
    d.Field("FadeSeconds", &T::FadeSeconds);
  }
  Graphic* TargetGraphic() const;
  // Shows the current state at once, without the fade.
  void Settle();

 private:
  void Show();

  bool pressed_ = false;
  bool inside_ = false;
  float pressedness_ = 0;  // 0 at rest, 1 fully pressed
  glm::vec3 rest_scale_{1};
};

}  // namespace engine::ui

namespace engine {
template <>
struct EnumNames<ui::Transition> {
  static constexpr std::pair<const char*, ui::Transition> kNames[] = {
      {"None", ui::Transition::kNone},
      {"ColorTint", ui::Transition::kColorTint},
      {"Scale", ui::Transition::kScale}};
};
}  // namespace engine
