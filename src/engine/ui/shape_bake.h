#pragma once
#include <glm/vec4.hpp>

#include "engine/render/image.h"

namespace engine::ui {

enum class FillMethod { kNone, kHorizontal, kVertical, kRadial360 };
// Where a radial fill starts, going round from the middle.
enum class RadialOrigin { kBottom, kRight, kTop, kLeft };

// The shape of an image drawn with rounded corners or a radial fill, at its size in pixels.
struct ShapeSpec {
  int width = 0, height = 0;
  float corner_radius = 0;  // pixels
  bool radial = false;
  RadialOrigin origin = RadialOrigin::kTop;
  bool clockwise = true;
  float amount = 1;
  bool operator==(const ShapeSpec&) const = default;
};

// Paints `out` (resized to the shape's size) white, or with `source` sampled over `source_uv` (u0, v0,
// u1, v1, v0 at the top), with alpha cut to the shape; edges are smoothed over one pixel.
void BakeShape(const ShapeSpec& spec, const engine::Image* source, glm::vec4 source_uv, engine::Image& out);

}  // namespace engine::ui
