#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "bake/shape.h"

namespace bake {

// Polynomial smooth minimum: within `blend` metres of each other two surfaces melt together.
float SmoothMin(float a, float b, float blend);

// Shapes combined in order into one signed distance field: each adds, cuts or intersects with a blend.
class Field {
 public:
  enum class Op { kAdd, kCut, kIntersect };

  void Combine(const Shape& shape, Op op, float blend);
  bool Empty() const { return steps_.empty(); }
  float Distance(glm::vec3 p) const;
  // Central-difference gradient over a tetrahedron of points `step` metres out.
  glm::vec3 Gradient(glm::vec3 p, float step) const;
  // Model-space box that holds every added shape and its blend.
  glm::vec3 Low() const { return low_; }
  glm::vec3 High() const { return high_; }

 private:
  struct Step {
    Shape shape;
    Op op;
    float blend;
    glm::vec3 low, high;  // model-space box of the shape
  };
  std::vector<Step> steps_;
  glm::vec3 low_{1e9f};
  glm::vec3 high_{-1e9f};
};

}  // namespace bake
