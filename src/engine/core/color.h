#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <string_view>

namespace engine {

// A colour with alpha, components 0 to 1 (not squared: the renderer squares for lighting).
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  glm::vec4 Vec() const { return {r, g, b, a}; }
  static Color FromVec(glm::vec4 v) { return {v.x, v.y, v.z, v.w}; }
  // "#RRGGBB" or "#RRGGBBAA"; none when malformed.
  static std::optional<Color> FromHex(std::string_view hex);
  bool operator==(const Color&) const = default;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

inline Color Lerp(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace engine
