#pragma once
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace bake {

class Field;

// One primitive of a model placed in model space, with its signed distance (metres, negative inside).
struct Shape {
  enum class Kind { kEllipsoid, kRoundedBox, kCylinder, kTorus, kTube, kExtrusion, kStripes, kSkin };

  Kind kind = Kind::kEllipsoid;
  glm::vec3 radii{0.1f};           // ellipsoid
  glm::vec3 half_size{0.1f};       // rounded box: half extents
  float rounding = 0;              // box, cylinder and extrusion edges
  float radius_bottom = 0.1f;      // cylinder at -half_height
  float radius_top = 0.1f;         // cylinder at +half_height
  float half_height = 0.1f;        // cylinder along y; extrusion's half depth along z
  float ring_radius = 0.1f;        // torus around y
  float thickness = 0.02f;         // torus tube radius
  std::vector<glm::vec4> points;   // tube: x, y, z, radius, already densified along the spline
  std::vector<glm::vec2> outline;  // extrusion in x, y, either winding
  float period = 0.1f;             // stripes along y
  float width = 0.05f;
  // skin: an earlier part's surface, grown outwards by `grow` metres (inwards when negative), so
  // that a detail can lie on a blended surface as closely as on a single ellipsoid.
  std::shared_ptr<const Field> skin;
  glm::mat4 skin_frame{1};  // the frame the part was written in
  float grow = 0;

  // Model space to the shape's own frame, and the smallest scale of that frame (keeps distances
  // from overshooting under non-uniform scale).
  glm::mat4 to_local{1};
  float scale = 1;

  // Places the shape: the matrix maps the shape's own frame into model space.
  void Place(const glm::mat4& to_model);
  float Distance(glm::vec3 model_point) const;
  // Distance in the shape's own frame, unscaled.
  float LocalDistance(glm::vec3 p) const;
  // Bounds in the shape's own frame; stripes are unbounded and report a huge box.
  void LocalBounds(glm::vec3& low, glm::vec3& high) const;
};

// Catmull-Rom through the control points (x, y, z, radius), `steps` samples per span, ends kept.
std::vector<glm::vec4> CatmullRom(const std::vector<glm::vec4>& control, int steps);

}  // namespace bake
