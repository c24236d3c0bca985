#pragma once
#include <string>

#include "engine/scene/field_codec.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text/text_layout.h"

namespace engine::ui {

enum class TextAnchor {
  kUpperLeft,
  kUpperCenter,
  kUpperRight,
  kMiddleLeft,
  kMiddleCenter,
  kMiddleRight,
  kLowerLeft,
  kLowerCenter,
  kLowerRight,
};

// UTF-8 text set by the text engine in the rectangle: a font by name from the font set's table,
// a size in canvas units, alignment, wrapping, best fit, rich tags and an outline. It lays out
// again only when its text, style, box or the glyph atlas changes.
class Text : public Graphic {
 public:
  Text() { RaycastTarget = false; }

  std::string Value;
  std::string Font = "default";
  float FontSize = 24;
  TextAnchor Alignment = TextAnchor::kUpperLeft;
  bool Wrap = true;
  bool BestFit = false;
  float MinSize = 10;
  float MaxSize = 48;
  bool RichText = true;
  Color OutlineColor = Color::Black();
  float OutlineWidth = 0;  // canvas units
  float LineSpacing = 1;

  void Prepare(const DrawPlace& place, UiPaint& paint) override;
  void Emit(const DrawPlace& place, UiPaint& paint) override;
  glm::vec2 PreferredSize(float width, glm::vec2 units_to_pixels, UiPaint& paint) override;
  // The layout last prepared, in screen pixels.
  const TextLayout& Layout() const { return layout_; }

  template <class D>
  static void Describe(D& d) {
    d.Field("Text", &Text::Value);
    d.Field("Font", &Text::Font);
    d.Field("FontSize", &Text::FontSize);
    d.Field("Color", &Text::Tint);
    d.Field("Alignment", &Text::Alignment);
    d.Field("Wrap", &Text::Wrap);
    d.Field("BestFit", &Text::BestFit);
    d.Field("MinSize", &Text::MinSize);
    d.Field("MaxSize", &Text::MaxSize);
    d.Field("RichText", &Text::RichText);
    d.Field("OutlineColor", &Text::OutlineColor);
    d.Field("OutlineWidth", &Text::OutlineWidth);
    d.Field("LineSpacing", &Text::LineSpacing);
    d.Field("RaycastTarget", &Text::RaycastTarget);
  }

 private:
  struct Cached {
    std::string text;
    TextStyle style;
    glm::vec2 box{-1};
    std::uint64_t generation = ~0ull;
    bool valid = false;
  };
  TextStyle StyleFor(float pixels_per_unit) const;
  static bool Same(const Cached& cached, const std::string& text, const TextStyle& style, glm::vec2 box,
                   std::uint64_t generation);
  static void Remember(Cached& cached, const std::string& text, const TextStyle& style, glm::vec2 box,
                       std::uint64_t generation);

  TextLayout layout_;
  Cached drawn_;
  TextLayout measured_;
  Cached measured_key_;
};

}  // namespace engine::ui

namespace engine {
template <>
struct EnumNames<ui::TextAnchor> {
  using A = ui::TextAnchor;
  static constexpr std::pair<const char*, A> kNames[] = {
      {"UpperLeft", A::kUpperLeft},   {"UpperCenter", A::kUpperCenter},   {"UpperRight", A::kUpperRight},
      {"MiddleLeft", A::kMiddleLeft}, {"MiddleCenter", A::kMiddleCenter}, {"MiddleRight", A::kMiddleRight},
      {"LowerLeft", A::kLowerLeft},   {"LowerCenter", A::kLowerCenter},   {"LowerRight", A::kLowerRight}};
};
}  // namespace engine
