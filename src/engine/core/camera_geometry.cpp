/*
 * Turns a camera's placement and lens into matrices and converts between window pixels and world
 * points. Both directions rest on ViewProjection: a pixel becomes device coordinates and goes back
 * through the inverse matrix, while a world point goes through the matrix and a divide by w. The z
 * of a screen point is a distance along the forward axis, not a device depth.
 */
#include "engine/core/camera_geometry.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

namespace engine {

Projection Projection::Perspective(float vertical_fov_degrees, float near_plane, float far_plane) {
  Projection p;
  p.kind = Kind::Perspective;
  p.vertical_fov_degrees = vertical_fov_degrees;
  p.near_plane = near_plane;
  p.far_plane = far_plane;
  return p;
}

Projection Projection::Orthographic(float half_height, float near_plane, float far_plane) {
  Projection p;
  p.kind = Kind::Orthographic;
  p.half_height = half_height;
  p.near_plane = near_plane;
  p.far_plane = far_plane;
  return p;
}

Projection Projection::Custom(const glm::mat4& matrix) {
  Projection p;
  p.kind = Kind::Custom;
  p.custom = matrix;
  return p;
}

glm::mat4 Projection::Matrix(float aspect) const {
  switch (kind) {
    case Kind::Perspective:
      return glm::perspectiveLH_NO(glm::radians(vertical_fov_degrees), aspect, near_plane, far_plane);
    case Kind::Orthographic: {
      // With half_height 5 and aspect 2 the view reaches 10 units to each side.
      float half_width = half_height * aspect;
      return glm::orthoLH_NO(-half_width, half_width, -half_height, half_height, near_plane, far_plane);
    }
    case Kind::Custom:
      return custom;
  }
  return custom;
}

glm::mat4 ViewMatrix(const glm::vec3& position, const glm::quat& rotation) {
  // The conjugate equals the inverse only for a unit quaternion, hence the normalize.
  glm::mat4 to_camera = glm::mat4_cast(glm::conjugate(glm::normalize(rotation)));
  // translate multiplies on the right, so a world point is shifted by -position before it is
  // rotated.
  return glm::translate(to_camera, -position);
}

glm::mat4 ViewMatrix(const glm::mat4& camera_to_world) {
  glm::mat3 basis(camera_to_world);
  for (int i = 0; i < 3; ++i) {
    float length = glm::length(basis[i]);
    if (length > 0) basis[i] /= length;
  }
  glm::mat4 rigid(basis);
  // A mat4 made from a mat3 has no translation, so the position is put back before inverting.
  rigid[3] = camera_to_world[3];
  return glm::inverse(rigid);
}

namespace {

// Pixels to normalised device x and y in [-1, 1].
glm::vec2 ToDevice(const Viewport& viewport, const glm::vec2& screen) {
  return {(screen.x - viewport.x) / viewport.width * 2 - 1,
          (screen.y - viewport.y) / viewport.height * 2 - 1};
}

glm::vec3 Unproject(const glm::mat4& inverse_view_projection, const glm::vec2& device, float depth) {
  glm::vec4 world = inverse_view_projection * glm::vec4(device, depth, 1);
  return glm::vec3(world) / world.w;
}

}  // namespace

Ray CameraGeometry::ScreenPointToRay(const glm::vec2& screen) const {
  glm::mat4 inverse = glm::inverse(ViewProjection());
  glm::vec2 device = ToDevice(viewport, screen);
  glm::vec3 near_point = Unproject(inverse, device, -1);
  glm::vec3 far_point = Unproject(inverse, device, 1);
  return Ray(near_point, far_point - near_point);
}

glm::vec3 CameraGeometry::ScreenToWorldPoint(const glm::vec3& screen) const {
  Ray ray = ScreenPointToRay(glm::vec2(screen));
  glm::vec3 forward = Forward();
  // Walk along the ray until the point is `screen.z` in front of the camera.
  float along = glm::dot(ray.direction, forward);
  // The ray runs at right angles to forward, so its depth never changes and the division below is
  // impossible.
  if (along == 0) return ray.origin;
  // The ray starts on the near plane, not at the camera. With near_plane 0.3, the centre pixel and
  // screen.z 10, start is 0.3 and along is 1, so the point lies 9.7 along the ray.
  float start = glm::dot(ray.origin - position, forward);
  return ray.PointAt((screen.z - start) / along);
}

glm::vec3 CameraGeometry::WorldToScreenPoint(const glm::vec3& world) const {
  glm::vec4 clip = ViewProjection() * glm::vec4(world, 1);
  // In perspective w is 0 for a point level with the camera, where there is nothing to divide by.
  glm::vec2 device = clip.w != 0 ? glm::vec2(clip) / clip.w : glm::vec2(clip);
  glm::vec2 pixels(viewport.x + (device.x + 1) * 0.5f * viewport.width,
                   viewport.y + (device.y + 1) * 0.5f * viewport.height);
  return {pixels, glm::dot(world - position, Forward())};
}

}  // namespace engine
