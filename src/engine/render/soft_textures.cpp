#include "engine/render/soft_textures.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace engine {
namespace {

constexpr int kSize = 64;  // texels across; the shapes are smooth enough to scale far

// Alpha over the distance from the centre, 0 at the middle and 1 at the edge.
template <class Falloff>
Image MakeRound(Falloff falloff) {
  Image image(kSize, kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const float r = glm::length(glm::vec2(float(x) + 0.5f, float(y) + 0.5f) / float(kSize) * 2.0f - 1.0f);
      const float a = r >= 1 ? 0 : falloff(r);
      image.Set(x, y, {255, 255, 255, std::uint8_t(std::lround(a * 255))});
    }
  return image;
}

// A twinkle: a small soft core with four thin rays along the axes that taper to nothing.
Image MakeSparkle() {
  constexpr float kCore = 0.32f;       // radius of the round core, of the half-width
  constexpr float kRayWidth = 0.065f;  // a ray's half-width at the core, of the half-width
  Image image(kSize, kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const glm::vec2 p = glm::vec2(float(x) + 0.5f, float(y) + 0.5f) / float(kSize) * 2.0f - 1.0f;
      const float r = glm::length(p);
      const float core = r >= kCore ? 0 : std::pow(1 - r / kCore, 1.5f);
      auto ray = [&](float along, float across) {
        const float width = kRayWidth * (1 - std::fabs(along));
        if (width <= 0) return 0.0f;
        const float t = std::fabs(across) / width;
        return t >= 1 ? 0.0f : (1 - t * t) * std::pow(1 - std::fabs(along), 1.5f);
      };
      const float a = std::fmin(1.0f, core + ray(p.x, p.y) + ray(p.y, p.x));
      image.Set(x, y, {255, 255, 255, std::uint8_t(std::lround(a * 255))});
    }
  return image;
}

}  // namespace

TextureRef SoftTexture(std::string_view name) {
  static const Image blob = MakeRound([](float r) { return std::pow(1 - std::pow(r, 2.6f), 2.0f); });
  static const Image glow = MakeRound([](float r) { return std::pow(1 - r, 2.0f); });
  if (name == "blob") return &blob;
  static const Image sparkle = MakeSparkle();
  if (name == "glow") return &glow;
  if (name == "sparkle") return &sparkle;
  return {};
}

}  // namespace engine
