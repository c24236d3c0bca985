#pragma once
#include <optional>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/camera_geometry.h"
#include "engine/core/color.h"
#include "engine/core/ray.h"
#include "engine/render/layer_mask.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"
#include "engine/scene/field_codec.h"

namespace engine {

template <>
struct EnumNames<View::Projection> {
  static constexpr std::pair<const char*, View::Projection> kNames[] = {
      {"Perspective", View::Projection::kPerspective}, {"Orthographic", View::Projection::kOrthographic}};
};
template <>
struct EnumNames<View::Clear> {
  static constexpr std::pair<const char*, View::Clear> kNames[] = {
      {"ColourAndDepth", View::Clear::kColourAndDepth},
      {"Depth", View::Clear::kDepth},
      {"Nothing", View::Clear::kNothing}};
};

// A camera on an object: it looks along the object's forward axis and draws the layers of its
// culling mask into its viewport. Screen points are pixels from the bottom left of the whole
// screen; a screen point's z is the distance along the camera's forward axis.
class Camera : public Component {
 public:
  View::Projection Projection = View::Projection::kPerspective;
  float FieldOfView = 29;      // vertical, degrees
  float OrthographicSize = 5;  // half the view's height, metres
  float Near = 0.1f;
  float Far = 100;
  int Depth = 0;  // cameras draw in rising depth
  View::Clear ClearFlags = View::Clear::kColourAndDepth;
  Color Background{0.09f, 0.07f, 0.16f, 1};
  LayerMask CullingMask;
  glm::vec4 Viewport{0, 0, 1, 1};  // fractions of the screen: x, y (bottom left), width, height
  RenderTargetId Target{};         // a render texture of the drawing renderer; the screen when 0
  std::optional<glm::mat4> CustomProjection;

  template <class D>
  static void Describe(D& d) {
    d.Field("Projection", &Camera::Projection);
    d.Field("FieldOfView", &Camera::FieldOfView);
    d.Field("OrthographicSize", &Camera::OrthographicSize);
    d.Field("Near", &Camera::Near);
    d.Field("Far", &Camera::Far);
    d.Field("Depth", &Camera::Depth);
    d.Field("ClearFlags", &Camera::ClearFlags);
    d.Field("Background", &Camera::Background);
    d.Field("CullingMask", &Camera::CullingMask);
    d.Field("Viewport", &Camera::Viewport);
  }

  // The enabled camera tagged "MainCamera", else the first enabled one; null when there is none.
  static Camera* Main();
  // Every enabled camera, in rising depth (ties keep scene order).
  static std::vector<Camera*> AllByDepth();

  // What the renderer needs of this camera this frame.
  View MakeView() const;
  // Placement, lens and pixel viewport on a screen of this size.
  CameraGeometry Geometry(glm::ivec2 screen_size) const;

  // These use the application's screen size.
  Ray ScreenPointToRay(glm::vec2 screen) const;
  glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
  glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
};

}  // namespace engine
