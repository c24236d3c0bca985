#pragma once
#include <algorithm>
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine::ui {

// An axis-aligned rectangle, y up from the bottom left: in screen pixels or in a canvas's units.
struct UiRect {
  float x = 0, y = 0, width = 0, height = 0;

  float Right() const { return x + width; }
  float Top() const { return y + height; }
  glm::vec2 Min() const { return {x, y}; }
  glm::vec2 Size() const { return {width, height}; }
  bool Contains(glm::vec2 p) const { return p.x >= x && p.x < Right() && p.y >= y && p.y < Top(); }
  glm::vec4 Vec() const { return {x, y, width, height}; }
  bool operator==(const UiRect&) const = default;
};

// Screen pixels that drawing may touch; none means the whole screen.
using ClipRect = std::optional<glm::ivec4>;

inline glm::ivec4 PixelBounds(const UiRect& r) {
  const int x0 = static_cast<int>(r.x + 0.5f), y0 = static_cast<int>(r.y + 0.5f);
  const int x1 = static_cast<int>(r.Right() + 0.5f), y1 = static_cast<int>(r.Top() + 0.5f);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

inline ClipRect Intersect(const ClipRect& clip, const glm::ivec4& box) {
  if (!clip) return box;
  const int x0 = std::max(clip->x, box.x), y0 = std::max(clip->y, box.y);
  const int x1 = std::min(clip->x + clip->z, box.x + box.z), y1 = std::min(clip->y + clip->w, box.y + box.w);
  return glm::ivec4(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

inline bool ClipContains(const ClipRect& clip, glm::vec2 p) {
  return !clip || (p.x >= clip->x && p.x < clip->x + clip->z && p.y >= clip->y && p.y < clip->y + clip->w);
}

}  // namespace engine::ui
