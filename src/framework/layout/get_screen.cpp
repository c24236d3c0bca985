/*
 * Turns the scene camera's pose and lens into world-space view bounds. ViewAt builds the bounds
 * from HalfHeight and Aspect, and the corner and edge getters call it at PlaneDepth. The getters
 * that take no camera go through Found, which throws when the scene has none, whereas FindCamera
 * itself returns null.
 */
#include "framework/layout/get_screen.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <stdexcept>

#include "engine/application.h"
#include "engine/render/camera.h"
#include "engine/render/live_components.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

constexpr const char* kMainTag = "MainCamera";
constexpr const char* kMainName = "Main Camera";

Camera& Found() {
  Camera* camera = GetScreen::FindCamera();
  if (!camera) throw std::runtime_error("no camera in the scene");
  return *camera;
}

}  // namespace

// Two full passes, so a tagged camera wins even when a named one stands earlier in the list.
Camera* GetScreen::FindCamera() {
  const std::vector<Camera*> cameras = LiveComponents<Camera>();
  for (Camera* camera : cameras)
    if (camera->GetObject().Tag() == kMainTag) return camera;
  for (Camera* camera : cameras)
    if (camera->GetObject().Name() == kMainName) return camera;
  return cameras.empty() ? nullptr : cameras.front();
}

float GetScreen::Aspect(const Camera& camera) {
  // The clamp to 1 keeps zero dimensions out of the viewport geometry while the screen has no
  // size.
  const glm::ivec2 screen{std::max(Application::ScreenWidth(), 1), std::max(Application::ScreenHeight(), 1)};
  return camera.Geometry(screen).viewport.Aspect();
}

float GetScreen::HalfHeight(const Camera& camera, float depth) {
  if (camera.Projection == View::Projection::kOrthographic) return camera.OrthographicSize;
  // A field of view of 60 degrees at depth 10 gives 10 * tan(30°), about 5.77.
  return depth * std::tan(glm::radians(camera.FieldOfView) / 2);
}

float GetScreen::PlaneDepth(const Camera& camera) {
  // A camera at z = -10 that looks along +z gets 10. With the origin behind it the depth would be
  // negative and turn the view inside out, hence the floor at Near.
  return std::max(DepthOf(camera, glm::vec3(0)), camera.Near);
}

float GetScreen::DepthOf(const Camera& camera, glm::vec3 world) {
  const Transform& t = camera.GetTransform();
  // Measured along the axis, not in a straight line to the point; points behind the camera come
  // out negative.
  return glm::dot(world - t.Position(), t.Forward());
}

GetScreen::Bounds GetScreen::ViewAt(const Camera& camera, float depth) {
  const Transform& t = camera.GetTransform();
  const bool ortho = camera.Projection == View::Projection::kOrthographic;
  const float half_height = HalfHeight(camera, depth);
  // The half diagonal follows the camera's own axes. For a camera rolled by 180 degrees, min.x is
  // therefore greater than max.x.
  const glm::vec3 half = t.Right() * (half_height * Aspect(camera)) + t.Up() * half_height;
  Bounds b;
  b.centre = ortho ? t.Position() : t.Position() + t.Forward() * depth;
  b.min = b.centre - half;
  b.max = b.centre + half;
  return b;
}

glm::vec3 GetScreen::MinWorld(const Camera& camera) { return ViewAt(camera, PlaneDepth(camera)).min; }
glm::vec3 GetScreen::MaxWorld(const Camera& camera) { return ViewAt(camera, PlaneDepth(camera)).max; }

float GetScreen::Left() { return MinWorld(Found()).x; }
float GetScreen::Right() { return MaxWorld(Found()).x; }
float GetScreen::Bottom() { return MinWorld(Found()).y; }
float GetScreen::Top() { return MaxWorld(Found()).y; }

float GetScreen::Width() {
  const Camera& camera = Found();
  return HalfHeight(camera, PlaneDepth(camera)) * Aspect(camera) * 2;
}

float GetScreen::Height() {
  const Camera& camera = Found();
  return HalfHeight(camera, PlaneDepth(camera)) * 2;
}

glm::vec2 GetScreen::ScreenToWorldPoint(glm::vec3 screen) {
  return glm::vec2(Found().ScreenToWorldPoint(screen));
}
glm::vec2 GetScreen::WorldToScreenPoint(glm::vec3 world) {
  return glm::vec2(Found().WorldToScreenPoint(world));
}

}  // namespace engine
