/*
 * Lays text out in pixels and keeps the result until something it depends on changes. Prepare
 * refreshes the layout for drawing and has to run before Emit, which copies it into the overlay at
 * the current position. PreferredSize measures through a second cache, so measuring against
 * another box does not discard the drawn layout.
 */
#include "engine/ui/text.h"

#include <cmath>

#include "engine/render/overlay.h"
#include "engine/ui/text/text_overlay.h"

namespace engine::ui {
namespace {

constexpr float kUnbounded = 1e6f;  // pixels: a box nothing reaches

// A style field left out of this comparison could change without causing a new layout.
bool SameStyle(const TextStyle& a, const TextStyle& b) {
  return a.font == b.font && a.size == b.size && a.best_fit == b.best_fit && a.min_size == b.min_size &&
         a.max_size == b.max_size && a.horizontal == b.horizontal && a.vertical == b.vertical &&
         a.wrap == b.wrap && a.overflow == b.overflow && a.line_spacing == b.line_spacing &&
         a.rich_text == b.rich_text && a.color == b.color && a.outline_color == b.outline_color &&
         a.outline_width == b.outline_width;
}

}  // namespace

TextStyle Text::StyleFor(float pixels_per_unit) const {
  TextStyle style;
  style.font = Font;
  // Font sizes are whole pixels and at least 1: FontSize 14 at 1.5 pixels per unit gives 21.
  style.size = std::max(1.0f, std::round(FontSize * pixels_per_unit));
  style.best_fit = BestFit;
  style.min_size = std::max(1.0f, std::round(MinSize * pixels_per_unit));
  style.max_size = std::max(style.min_size, std::round(MaxSize * pixels_per_unit));
  // Alignment counts row by row in threes, so 7 is column 1, row 2. The casts rely on both align
  // enums following that order.
  const int column = static_cast<int>(Alignment) % 3;
  const int row = static_cast<int>(Alignment) / 3;
  style.horizontal = static_cast<HorizontalAlign>(column);
  style.vertical = static_cast<VerticalAlign>(row);
  style.wrap = Wrap;
  style.line_spacing = LineSpacing;
  style.rich_text = RichText;
  style.color = Tint;
  style.outline_color = OutlineColor;
  style.outline_width = OutlineWidth * pixels_per_unit;
  return style;
}

bool Text::Same(const Cached& cached, const std::string& text, const TextStyle& style, glm::vec2 box,
                std::uint64_t generation) {
  return cached.valid && cached.generation == generation && cached.box == box && cached.text == text &&
         SameStyle(cached.style, style);
}

void Text::Remember(Cached& cached, const std::string& text, const TextStyle& style, glm::vec2 box,
                    std::uint64_t generation) {
  cached = {text, style, box, generation, true};
}

void Text::Prepare(const DrawPlace& place, UiPaint& paint) {
  if (!paint.fonts || !paint.atlas) return;
  const TextStyle style = StyleFor(place.units_to_pixels.y);
  const glm::vec2 box = place.rect.Size();
  // Only the size of the place is compared, so text that merely moves keeps its layout.
  if (Same(drawn_, Value, style, box, paint.atlas->Generation())) return;
  layout_ = LayoutText(*paint.fonts, *paint.atlas, Value, style, box.x, box.y);
  // Stores the generation the layout reports; once the atlas moves on from it, the next Prepare
  // lays the text out again.
  Remember(drawn_, Value, style, box, layout_.atlas_generation);
}

void Text::Emit(const DrawPlace& place, UiPaint& paint) {
  if (!paint.fonts || !paint.text || !drawn_.valid) return;
  // Marks where this text's quads begin, so that the tint below leaves those of earlier elements
  // alone.
  const std::size_t first = paint.overlay->quads.size();
  paint.text->Add(layout_, place.rect.Min(), *paint.overlay, place.clip);
  // Tag colours stay; the selectable's tint and the groups' alpha go over everything.
  const Color tint = TransitionTint();
  const glm::vec4 over{tint.r, tint.g, tint.b, tint.a * place.alpha};
  for (std::size_t i = first; i < paint.overlay->quads.size(); ++i) paint.overlay->quads[i].colour *= over;
}

glm::vec2 Text::PreferredSize(float width, glm::vec2 units_to_pixels, UiPaint& paint) {
  if (!paint.fonts || !paint.atlas) return {0, 0};
  const TextStyle style = StyleFor(units_to_pixels.y);
  // A width of zero or less means no limit, which measures the text without wrapping to a box.
  const glm::vec2 box{width > 0 ? width * units_to_pixels.x : kUnbounded, kUnbounded};
  if (!Same(measured_key_, Value, style, box, paint.atlas->Generation())) {
    measured_ = LayoutText(*paint.fonts, *paint.atlas, Value, style, box.x, box.y);
    Remember(measured_key_, Value, style, box, measured_.atlas_generation);
  }
  // Rounds up in pixels before converting back, so the box is not a fraction too small: 100.2
  // pixels at 2 per unit becomes 101, or 50.5 units.
  return {std::ceil(measured_.preferred_width) / units_to_pixels.x,
          std::ceil(measured_.preferred_height) / units_to_pixels.y};
}

}  // namespace engine::ui
