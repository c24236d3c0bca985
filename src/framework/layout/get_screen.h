#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

class Camera;

// Where the scene camera's view lies in the world. An orthographic camera's view is the same at
// every depth; a perspective camera's is measured on the plane through the world origin that
// faces it, or at a depth given along its forward axis. Screen points are pixels from the bottom
// left. Every operation looks the camera up again.
class GetScreen {
 public:
  // The view's corners and centre at one depth, in world units.
  struct Bounds {
    glm::vec3 min{0}, max{0}, centre{0};
  };

  // The camera tagged "MainCamera"; else the first named "Main Camera"; else the first one.
  static Camera* FindCamera();

  // Width over height of the camera's pixel viewport on the current screen.
  static float Aspect(const Camera& camera);
  // Half the view's height: the orthographic size, or the perspective view's at that depth.
  static float HalfHeight(const Camera& camera, float depth);
  // Distance along the forward axis to the plane through the world origin (at least Near).
  static float PlaneDepth(const Camera& camera);
  // Distance along the forward axis to a world point.
  static float DepthOf(const Camera& camera, glm::vec3 world);
  static Bounds ViewAt(const Camera& camera, float depth);

  static glm::vec3 MinWorld(const Camera& camera);
  static glm::vec3 MaxWorld(const Camera& camera);

  static float Left();
  static float Right();
  static float Bottom();
  static float Top();
  static float Width();
  static float Height();

  static glm::vec2 ScreenToWorldPoint(glm::vec3 screen);
  static glm::vec2 WorldToScreenPoint(glm::vec3 world);
};

}  // namespace engine
