#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/ray.h"

namespace engine {

// A rectangle of the window in pixels, measured from its bottom left corner.
struct Viewport {
  float x = 0;
  float y = 0;
  float width = 1;
  float height = 1;

  float Aspect() const { return height > 0 ? width / height : 1.0f; }
};

// How a camera maps its view space (x right, y up, z forward) to clip space with depth -1 at the
// near plane and 1 at the far plane.
struct Projection {
  enum class Kind { Perspective, Orthographic, Custom };

  static Projection Perspective(float vertical_fov_degrees, float near_plane, float far_plane);
  static Projection Orthographic(float half_height, float near_plane, float far_plane);
  // Used as it is, whatever the viewport's aspect.
  static Projection Custom(const glm::mat4& matrix);

  // The matrix for a viewport of the given width over height.
  glm::mat4 Matrix(float aspect) const;

  Kind kind = Kind::Perspective;
  float vertical_fov_degrees = 60;
  float half_height = 5;
  float near_plane = 0.3f;
  float far_plane = 1000;
  glm::mat4 custom{1};
};

// The view matrix of a camera placed by position and rotation (its forward is rotation * +z).
glm::mat4 ViewMatrix(const glm::vec3& position, const glm::quat& rotation);
// The same for a full world transform; scale in it is removed first.
glm::mat4 ViewMatrix(const glm::mat4& camera_to_world);

// A camera's placement, lens and viewport, and the conversions between screen pixels and the world.
struct CameraGeometry {
  glm::vec3 position{0};
  glm::quat rotation{1, 0, 0, 0};
  Projection projection;
  Viewport viewport;

  glm::vec3 Forward() const { return rotation * glm::vec3(0, 0, 1); }
  glm::mat4 View() const { return ViewMatrix(position, rotation); }
  glm::mat4 ProjectionMatrix() const { return projection.Matrix(viewport.Aspect()); }
  glm::mat4 ViewProjection() const { return ProjectionMatrix() * View(); }

  // The ray from the near plane through a screen point, in pixels.
  Ray ScreenPointToRay(const glm::vec2& screen) const;
  // The world point under a screen point (x, y in pixels) at z units along the camera's forward
  // axis from the camera.
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  // The screen point (x, y in pixels) of a world point, and its distance along the forward axis in
  // z; a negative z lies behind the camera.
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
};

}  // namespace engine
