/*
 * Replaces the camera's projection with one stretched sideways by the ratio of the screen's aspect
 * to the reference aspect.
 */
#include "game/scene/camera_aspect_controll.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/application.h"
#include "engine/render/camera.h"

namespace engine {

// With a 1920 x 1080 reference, a 4:3 screen gives 1.333 / 1.778 = 0.75.
float CameraAspectControll::HorizontalScale(float screen_aspect) const { return screen_aspect / baseAspect_; }

void CameraAspectControll::OnCreate() {
  // Set before the early returns, so BaseAspect is right even when the component is disabled.
  baseAspect_ = CurrentResolutionVector2.x / CurrentResolutionVector2.y;
  if (!isEnabled) return;
  Camera* camera = GetComponent<Camera>();
  if (!camera || Application::ScreenHeight() <= 0) return;
  const float aspect =
      static_cast<float>(Application::ScreenWidth()) / static_cast<float>(Application::ScreenHeight());
  const glm::mat4 projection = camera->MakeView().ProjectionMatrix(aspect);
  // The scale is applied after the projection.
  camera->CustomProjection = glm::scale(glm::mat4(1), glm::vec3(HorizontalScale(aspect), 1, 1)) * projection;
}

}  // namespace engine
