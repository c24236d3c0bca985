/*
 * Rasterises a rounded rectangle, optionally cut to a radial sector, into an image's alpha. Each
 * pixel centre gets a signed distance to the shape's edges, Coverage turns that into alpha, and
 * the colour comes from white or from the filtered source.
 */
#include "engine/ui/shape_bake.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace engine::ui {
namespace {

// A pixel centred on the edge is half covered; the ramp ends half a pixel either side.
float Coverage(float signed_distance_inside) { return std::clamp(signed_distance_inside + 0.5f, 0.0f, 1.0f); }

// Pixels inside the rounded rectangle's edge, negative outside.
float RoundedInside(glm::vec2 p, glm::vec2 half, float radius) {
  // q is measured from the box left after insetting by the radius. With half (50, 20) and radius
  // 10, the point (50, 0) gives q (10, -20) and distance 0, while the centre gives 20, its
  // distance to the top edge.
  const glm::vec2 q = glm::abs(p) - (half - radius);
  return radius - glm::length(glm::max(q, glm::vec2(0))) - std::min(std::max(q.x, q.y), 0.0f);
}

// Pixels inside the swept sector's straight edges, negative outside, as arc lengths.
float SectorInside(glm::vec2 p, const ShapeSpec& spec) {
  constexpr float kTurn = 2 * std::numbers::pi_v<float>;
  const float sweep = std::clamp(spec.amount, 0.0f, 1.0f) * kTurn;
  // A full turn has no straight edges; measuring them would draw a faint seam at the start angle.
  if (sweep >= kTurn) return 1e6f;
  if (sweep <= 0) return -1e6f;
  // Indexed by RadialOrigin, so the order must match that enum. Angles run counterclockwise from
  // the right.
  static constexpr float kOriginAngle[] = {-std::numbers::pi_v<float> / 2, 0, std::numbers::pi_v<float> / 2,
                                           std::numbers::pi_v<float>};
  float angle = std::atan2(p.y, p.x) - kOriginAngle[static_cast<int>(spec.origin)];
  if (spec.clockwise) angle = -angle;
  angle = std::fmod(angle, kTurn);
  if (angle < 0) angle += kTurn;
  const float r = glm::length(p);
  // Multiplying by the radius turns angles into pixels, which keeps the smoothing equally wide
  // near the middle and at the rim.
  if (angle <= sweep) return std::min(angle, sweep - angle) * r;
  return -std::min(angle - sweep, kTurn - angle) * r;
}

engine::Image::Texel Sample(const engine::Image& source, float u, float v) {
  // Texel centres lie at half positions, so the shift makes a centre return its own texel
  // unblended. Neighbours past the border repeat the edge texel.
  const float fx = u * static_cast<float>(source.Width()) - 0.5f;
  const float fy = v * static_cast<float>(source.Height()) - 0.5f;
  const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
  auto at = [&](int x, int y) {
    return glm::vec4(source.Get(std::clamp(x, 0, source.Width() - 1), std::clamp(y, 0, source.Height() - 1)));
  };
  const glm::vec4 top = glm::mix(at(x0, y0), at(x0 + 1, y0), tx);
  const glm::vec4 bottom = glm::mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), tx);
  return engine::Image::Texel(glm::mix(top, bottom, ty) + 0.5f);
}

}  // namespace

void BakeShape(const ShapeSpec& spec, const engine::Image* source, glm::vec4 source_uv, engine::Image& out) {
  if (out.Width() != spec.width || out.Height() != spec.height) out = engine::Image(spec.width, spec.height);
  const glm::vec2 half = glm::vec2(spec.width, spec.height) * 0.5f;
  // A 100 by 40 shape asking for radius 50 gets 20, which makes its ends semicircles.
  const float radius = std::clamp(spec.corner_radius, 0.0f, std::min(half.x, half.y));
  const bool textured = source && !source->Empty();
  // Fetched after the possible reassignment above, which replaces the image's contents.
  std::uint8_t* texels = out.MutableData();
  for (int y = 0; y < spec.height; ++y) {
    for (int x = 0; x < spec.width; ++x) {
      // Centred, y up, so that the radial origins read as on screen.
      const glm::vec2 p(static_cast<float>(x) + 0.5f - half.x, half.y - static_cast<float>(y) - 0.5f);
      float alpha = radius > 0 ? Coverage(RoundedInside(p, half, radius)) : 1.0f;
      if (spec.radial && alpha > 0) alpha *= Coverage(SectorInside(p, spec));
      engine::Image::Texel texel(255);
      if (textured && alpha > 0) {
        const float u = source_uv.x + (source_uv.z - source_uv.x) * (static_cast<float>(x) + 0.5f) /
                                          static_cast<float>(spec.width);
        const float v = source_uv.y + (source_uv.w - source_uv.y) * (static_cast<float>(y) + 0.5f) /
                                          static_cast<float>(spec.height);
        texel = Sample(*source, u, v);
      }
      // Only alpha is scaled; the colour is not premultiplied. Pixels cut away entirely stay white
      // with alpha 0.
      texel.a = static_cast<std::uint8_t>(static_cast<float>(texel.a) * alpha + 0.5f);
      std::uint8_t* t = texels + (static_cast<std::size_t>(y) * static_cast<std::size_t>(spec.width) + x) * 4;
      t[0] = texel.r;
      t[1] = texel.g;
      t[2] = texel.b;
      t[3] = texel.a;
    }
  }
}

}  // namespace engine::ui
