#include "bake/field.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace bake {
namespace {

// Far enough that nothing in a model is farther; keeps sums free of overflow.
constexpr float kFar = 1e9f;

float BoxDistance(glm::vec3 p, glm::vec3 low, glm::vec3 high) {
  return glm::length(glm::max(glm::max(low - p, p - high), glm::vec3(0)));
}

}  // namespace

float SmoothMin(float a, float b, float blend) {
  if (blend <= 0) return std::min(a, b);
  const float h = std::max(blend - std::abs(a - b), 0.0f) / blend;
  return std::min(a, b) - h * h * blend * 0.25f;
}

void Field::Combine(const Shape& shape, Op op, float blend) {
  Step step{shape, op, blend, glm::vec3(kFar), glm::vec3(-kFar)};
  glm::vec3 low, high;
  shape.LocalBounds(low, high);
  const glm::mat4 to_model = glm::inverse(shape.to_local);
  for (int corner = 0; corner < 8; ++corner) {
    const glm::vec3 c(corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z);
    const glm::vec3 m(to_model * glm::vec4(c, 1));
    step.low = glm::min(step.low, m);
    step.high = glm::max(step.high, m);
  }
  if (op == Op::kAdd) {
    low_ = glm::min(low_, step.low - blend * 0.4f);
    high_ = glm::max(high_, step.high + blend * 0.4f);
  }
  steps_.push_back(std::move(step));
}

float Field::Distance(glm::vec3 p) const {
  float d = kFar;
  for (const Step& step : steps_) {
    switch (step.op) {
      case Op::kAdd:
        // A shape whose box is farther than the blend reach cannot change the result.
        if (d < kFar && BoxDistance(p, step.low, step.high) > std::max(d + step.blend, 0.0f)) continue;
        d = SmoothMin(d, step.shape.Distance(p), step.blend);
        break;
      case Op::kCut:
        // Far from the cutter the result stays d, or an underestimate of it outside, which is safe.
        if (BoxDistance(p, step.low, step.high) > step.blend - d) continue;
        d = -SmoothMin(-d, step.shape.Distance(p), step.blend);
        break;
      case Op::kIntersect:
        d = -SmoothMin(-d, -step.shape.Distance(p), step.blend);
        break;
    }
  }
  return d;
}

glm::vec3 Field::Gradient(glm::vec3 p, float step) const {
  const glm::vec3 a(1, -1, -1), b(-1, -1, 1), c(-1, 1, -1), d(1, 1, 1);
  return (a * Distance(p + a * step) + b * Distance(p + b * step) + c * Distance(p + c * step) +
          d * Distance(p + d * step)) /
         (4 * step);
}

}  // namespace bake
