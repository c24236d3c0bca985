/*
 * Measures how far a model-space point lies from one primitive, and the box that primitive fills
 * in its own frame. Distance carries the point through to_local, LocalDistance picks the formula
 * by kind, and the result is multiplied by scale, so Place has to run first for a shape that is
 * moved, turned or scaled. LocalBounds answers in the shape's own frame, before placement.
 * CatmullRom stands apart: it turns a few control points into the dense list that a tube walks
 * segment by segment.
 */
#include "bake/shape.h"

#include "bake/field.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace bake {
namespace {

// Signed distance of a 2D rounded profile given the per-axis excess.
float Profile(glm::vec2 q) {
  // Inside, both excesses are negative and the larger one, toward the nearest side, counts;
  // outside, the positive parts form a corner distance. (-1, -3) gives -1 and (3, 4) gives 5.
  return std::min(std::max(q.x, q.y), 0.0f) + glm::length(glm::max(q, glm::vec2(0)));
}

// The outline closes itself, because j starts at the last point. An empty outline runs no loop and
// reads as far outside.
float PolygonDistance(glm::vec2 p, const std::vector<glm::vec2>& outline) {
  float nearest = std::numeric_limits<float>::max();
  bool inside = false;
  for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
    const glm::vec2 a = outline[i];
    const glm::vec2 edge = outline[j] - a;
    const glm::vec2 w = p - a;
    // The floor keeps a repeated point from dividing by zero: t becomes 0 and the distance is to
    // that point.
    const float t = std::clamp(glm::dot(w, edge) / std::max(glm::dot(edge, edge), 1e-12f), 0.0f, 1.0f);
    const glm::vec2 off = w - edge * t;
    nearest = std::min(nearest, glm::dot(off, off));
    // Even-odd crossing of a ray toward +x.
    if ((a.y > p.y) != (outline[j].y > p.y) && p.x < a.x + (p.y - a.y) * edge.x / edge.y) inside = !inside;
  }
  return (inside ? -1.0f : 1.0f) * std::sqrt(nearest);
}

}  // namespace

void Shape::Place(const glm::mat4& to_model) {
  to_local = glm::inverse(to_model);
  // The columns' lengths are the scales along the axes. With 2 along x and 1 along y, a point one
  // local unit beyond the x side is 2 away but reads as 1, which errs on the short side.
  scale = std::min({glm::length(glm::vec3(to_model[0])), glm::length(glm::vec3(to_model[1])),
                    glm::length(glm::vec3(to_model[2]))});
}

float Shape::Distance(glm::vec3 model_point) const {
  return LocalDistance(glm::vec3(to_local * glm::vec4(model_point, 1))) * scale;
}

float Shape::LocalDistance(glm::vec3 p) const {
  switch (kind) {
    case Kind::kEllipsoid: {
      // A first-order distance that is exact on the surface and never far off near it.
      const float k0 = glm::length(p / radii);
      const float k1 = glm::length(p / (radii * radii));
      // At the centre the quotient below would be 0 / 0; the nearest surface there is one smallest
      // radius away.
      if (k1 < 1e-6f) return -std::min({radii.x, radii.y, radii.z});
      // For a ball of radius 2 and a point 3 from its centre, k0 is 1.5 and k1 is 0.75, so this
      // gives 1.5 * 0.5 / 0.75 = 1.
      return k0 * (k0 - 1) / k1;
    }
    case Kind::kRoundedBox: {
      // The box shrinks by the rounding here and grows back by it below, so flat faces stay at
      // half_size and only edges and corners lose material.
      const glm::vec3 q = glm::abs(p) - half_size + rounding;
      return glm::length(glm::max(q, glm::vec3(0))) + std::min(std::max({q.x, q.y, q.z}), 0.0f) - rounding;
    }
    case Kind::kCylinder: {
      // Runs from 0 at the bottom to 1 at the top; the clamp holds the end radius beyond the caps.
      const float t = std::clamp(p.y / half_height * 0.5f + 0.5f, 0.0f, 1.0f);
      const float r = radius_bottom + (radius_top - radius_bottom) * t;
      const glm::vec2 q(std::hypot(p.x, p.z) - r, std::abs(p.y) - half_height);
      return Profile(q + rounding) - rounding;
    }
    case Kind::kTorus:
      return std::hypot(std::hypot(p.x, p.z) - ring_radius, p.y) - thickness;
    case Kind::kTube: {
      float d = std::numeric_limits<float>::max();
      // One point has no segment to walk, so it is a plain ball.
      if (points.size() == 1) return glm::length(p - glm::vec3(points[0])) - points[0].w;
      for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        // A cone segment between two balls: shift the closest-point parameter by the radius slope.
        const glm::vec3 a(points[i]);
        const glm::vec3 e = glm::vec3(points[i + 1]) - a;
        const glm::vec3 q = p - a;
        const float length2 = std::max(glm::dot(e, e), 1e-12f);
        const float dr = points[i + 1].w - points[i].w;
        float h = glm::dot(q, e) / length2;
        // With a segment 5 long, a radius growing by 3 and a point 4 off the axis, the shift is 4
        // * 3 / 20 = 0.6 of the segment toward the larger ball. The inner floor keeps the root
        // real when one ball swallows the other.
        h += glm::length(q - e * h) * dr / std::sqrt(length2 * std::max(length2 - dr * dr, 1e-9f));
        h = std::clamp(h, 0.0f, 1.0f);
        d = std::min(d, glm::length(q - e * h) - points[i].w - dr * h);
      }
      return d;
    }
    case Kind::kExtrusion: {
      // Only z takes the rounding back beforehand, so the depth stays at half_height while the
      // outline moves outwards.
      const glm::vec2 q(PolygonDistance({p.x, p.y}, outline), std::abs(p.z) - half_height + rounding);
      return Profile(q) - rounding;
    }
    case Kind::kStripes: {
      // floor keeps f in one period for negative y too. The band is centred half a period up: with
      // period 0.1 and width 0.05, y = 0.05 gives -0.025 and y = 0 gives 0.025.
      const float f = p.y / period - std::floor(p.y / period);
      return std::abs(f - 0.5f) * period - width * 0.5f;
    }
    case Kind::kSkin:
      // This kind needs skin to be set, here and in LocalBounds.
      return skin->Distance(p) - grow;
  }
  return std::numeric_limits<float>::max();
}

// Kinds symmetric about their origin set only high and break, and the last line mirrors it into
// low; the others set both and return.
void Shape::LocalBounds(glm::vec3& low, glm::vec3& high) const {
  switch (kind) {
    case Kind::kEllipsoid:
      high = radii;
      break;
    case Kind::kRoundedBox:
      high = half_size;
      break;
    case Kind::kCylinder: {
      const float r = std::max(radius_bottom, radius_top);
      high = {r, half_height, r};
      break;
    }
    case Kind::kTorus:
      high = {ring_radius + thickness, thickness, ring_radius + thickness};
      break;
    case Kind::kTube: {
      low = glm::vec3(std::numeric_limits<float>::max());
      high = -low;
      for (const glm::vec4& q : points) {
        low = glm::min(low, glm::vec3(q) - q.w);
        high = glm::max(high, glm::vec3(q) + q.w);
      }
      return;
    }
    case Kind::kExtrusion: {
      glm::vec2 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
      for (const glm::vec2& q : outline) lo = glm::min(lo, q), hi = glm::max(hi, q);
      // The rounding swells the outline by its own width.
      low = {lo - rounding, -half_height};
      high = {hi + rounding, half_height};
      return;
    }
    case Kind::kStripes:
      high = glm::vec3(1e4f);
      break;
    case Kind::kSkin:
      // A negative grow leaves the box at the skin's full size, which still encloses the shrunken
      // surface.
      low = skin->Low() - std::max(grow, 0.0f);
      high = skin->High() + std::max(grow, 0.0f);
      return;
  }
  low = -high;
}

// Fewer than three points come back unchanged. Otherwise n points give (n - 1) * steps + 1
// samples: 4 points at 8 steps make 25.
std::vector<glm::vec4> CatmullRom(const std::vector<glm::vec4>& control, int steps) {
  if (control.size() < 3) return control;
  std::vector<glm::vec4> ends;
  // Each span needs a neighbour on both sides, so the ends are extended by mirroring: 0 followed
  // by 1 puts -1 in front.
  ends.push_back(2.0f * control[0] - control[1]);
  ends.insert(ends.end(), control.begin(), control.end());
  ends.push_back(2.0f * control.back() - control[control.size() - 2]);
  std::vector<glm::vec4> out;
  for (std::size_t i = 0; i + 1 < control.size(); ++i) {
    const glm::vec4 a = ends[i], b = ends[i + 1], c = ends[i + 2], d = ends[i + 3];
    for (int j = 0; j < steps; ++j) {
      const float t = float(j) / float(steps);
      // At t = 0 only b is left, so a span starts exactly on its control point. t stops short of
      // 1, which is why the last point is added after the loop.
      out.push_back(0.5f * (2.0f * b + (c - a) * t + (2.0f * a - 5.0f * b + 4.0f * c - d) * t * t +
                            (3.0f * b - a - 3.0f * c + d) * t * t * t));
    }
  }
  out.push_back(control.back());
  return out;
}

}  // namespace bake
