/*
 * Turns a camera's pose and lens settings into matrices, and converts between world space and
 * target pixels. WorldToScreen and ScreenRay share one path: PixelViewport gives the pixel
 * rectangle, its width over height is the aspect for ProjectionMatrix, and that matrix times
 * ViewMatrix takes world to clip space. Nothing is cached, so a changed field counts from the next
 * call.
 */
#include "engine/render/view.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_access.hpp>
#include <glm/matrix.hpp>

namespace engine {

void View::LookAt(const glm::vec3& point, const glm::vec3& up) {
  const glm::mat4 view = glm::lookAtLH(position, point, up);
  // A view matrix turns world to camera; the transpose of its rotation is the inverse, camera to
  // world, which is what orientation holds.
  orientation = glm::quat_cast(glm::transpose(glm::mat3(view)));
}

glm::vec3 View::Forward() const { return orientation * glm::vec3(0, 0, 1); }

glm::mat4 View::ViewMatrix() const {
  const glm::mat3 rotation = glm::transpose(glm::mat3_cast(orientation));
  glm::mat4 view(rotation);
  // The position is rotated too, because the matrix turns first and translates afterwards.
  view[3] = glm::vec4(-(rotation * position), 1);
  return view;
}

glm::mat4 View::ProjectionMatrix(float aspect) const {
  if (custom_projection) return *custom_projection;
  if (projection == Projection::kOrthographic) {
    const float half_height = ortho_height * 0.5f;
    // With ortho_height 10 and aspect 2, the volume spans -5 to 5 vertically and -10 to 10 across.
    const float half_width = half_height * aspect;
    return glm::orthoLH_NO(-half_width, half_width, -half_height, half_height, near_plane, far_plane);
  }
  return glm::perspectiveLH_NO(glm::radians(vertical_fov_degrees), aspect, near_plane, far_plane);
}

glm::ivec4 View::PixelViewport(glm::ivec2 size) const {
  const int x = int(std::lround(viewport.x * float(size.x)));
  const int y = int(std::lround(viewport.y * float(size.y)));
  // Edges are rounded rather than sizes, so adjoining viewports meet: on a width of 101, two
  // halves split at pixel 51 and get widths 51 and 50.
  const int right = int(std::lround((viewport.x + viewport.z) * float(size.x)));
  const int top = int(std::lround((viewport.y + viewport.w) * float(size.y)));
  // At least one pixel each way, so that callers can divide by the height.
  return {x, y, std::max(right - x, 1), std::max(top - y, 1)};
}

glm::vec3 View::WorldToScreen(const glm::vec3& world, glm::ivec2 size) const {
  const glm::ivec4 rect = PixelViewport(size);
  const glm::vec4 clip = ProjectionMatrix(float(rect.z) / float(rect.w)) * ViewMatrix() * glm::vec4(world, 1);
  const glm::vec3 ndc = glm::vec3(clip) / clip.w;
  return {float(rect.x) + (ndc.x * 0.5f + 0.5f) * float(rect.z),
          float(rect.y) + (ndc.y * 0.5f + 0.5f) * float(rect.w), ndc.z * 0.5f + 0.5f};
}

std::pair<glm::vec3, glm::vec3> View::ScreenRay(glm::vec2 pixel, glm::ivec2 size) const {
  const glm::ivec4 rect = PixelViewport(size);
  const glm::vec2 ndc = (pixel - glm::vec2(rect.x, rect.y)) / glm::vec2(rect.z, rect.w) * 2.0f - 1.0f;
  const glm::mat4 inverse = glm::inverse(ProjectionMatrix(float(rect.z) / float(rect.w)) * ViewMatrix());
  // Depth runs from -1 at the near plane to 1 at the far one, so the ray starts on the near plane,
  // not at position.
  glm::vec4 near_point = inverse * glm::vec4(ndc, -1, 1);
  glm::vec4 far_point = inverse * glm::vec4(ndc, 1, 1);
  const glm::vec3 from = glm::vec3(near_point) / near_point.w;
  const glm::vec3 to = glm::vec3(far_point) / far_point.w;
  return {from, glm::normalize(to - from)};
}

}  // namespace engine
