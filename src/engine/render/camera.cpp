/*
 * Finds the enabled cameras and turns a camera's fields and transform into what others work with:
 * a View for the renderer, a CameraGeometry for converting points. The conversions build a fresh
 * geometry on each call, so they follow the camera's current placement and the current screen
 * size.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/render/live_components.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

// Held to at least 1 by 1, so that the viewport is never worked out from an empty screen.
glm::ivec2 ScreenSize() {
  return {std::max(Application::ScreenWidth(), 1), std::max(Application::ScreenHeight(), 1)};
}

}  // namespace

Camera* Camera::Main() {
  const std::vector<Camera*> cameras = LiveComponents<Camera>();
  for (Camera* camera : cameras)
    if (camera->GetObject().Tag() == "MainCamera") return camera;
  return cameras.empty() ? nullptr : cameras.front();
}

std::vector<Camera*> Camera::AllByDepth() {
  std::vector<Camera*> cameras = LiveComponents<Camera>();
  // A plain sort could swap cameras of equal depth and so change which one draws over the other.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->Depth < b->Depth; });
  return cameras;
}

View Camera::MakeView() const {
  View view;
  view.position = GetTransform().Position();
  view.orientation = GetTransform().Rotation();
  view.projection = Projection;
  view.vertical_fov_degrees = FieldOfView;
  // The field is half the height and the view takes the whole: 5 becomes 10. Geometry passes the
  // half on as it is.
  view.ortho_height = OrthographicSize * 2;
  view.near_plane = Near;
  view.far_plane = Far;
  view.custom_projection = CustomProjection;
  view.viewport = Viewport;
  view.depth = Depth;
  view.clear = ClearFlags;
  view.clear_colour = Background.Vec();
  view.layer_mask = CullingMask.bits;
  view.target = Target;
  return view;
}

// A custom matrix wins over the Projection field, and then FieldOfView, OrthographicSize, Near and
// Far have no say in the geometry.
CameraGeometry Camera::Geometry(glm::ivec2 screen_size) const {
  CameraGeometry g;
  g.position = GetTransform().Position();
  g.rotation = GetTransform().Rotation();
  if (CustomProjection)
    g.projection = engine::Projection::Custom(*CustomProjection);
  else if (Projection == View::Projection::kOrthographic)
    g.projection = engine::Projection::Orthographic(OrthographicSize, Near, Far);
  else
    g.projection = engine::Projection::Perspective(FieldOfView, Near, Far);
  // The renderer's rounding of the viewport, so that points land on the pixels drawn.
  const glm::ivec4 rect = MakeView().PixelViewport(screen_size);
  g.viewport = {float(rect.x), float(rect.y), float(rect.z), float(rect.w)};
  return g;
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
  return Geometry(ScreenSize()).ScreenPointToRay(screen);
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
  return Geometry(ScreenSize()).WorldToScreenPoint(world);
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
  return Geometry(ScreenSize()).ScreenToWorldPoint(screen);
}

}  // namespace engine
