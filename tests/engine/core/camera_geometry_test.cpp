/*
 * Checks how CameraGeometry maps between screen and world. Screen points are pixels counted from
 * the bottom left, with the depth along the camera's forward as z. The first tests compare against
 * positions worked out by hand, the parameterised one sends a pixel out to the world and back
 * under several projections, viewports and turns, and the last one checks the view matrix on its
 * own.
 */
#include "engine/core/camera_geometry.h"

#include <cmath>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/rotation.h"
#include "engine/core/vector_near.h"

namespace engine {
namespace {

// Screen results run to hundreds of pixels, so they get a wider tolerance than world positions.
constexpr float kPixel = 1e-2f;
constexpr float kWorld = 1e-3f;

// Leaves position and rotation at their defaults, so the tests that don't set them rely on a
// camera at the origin looking along +z. The centre of the view is pixel (400, 300) and the aspect
// is 4:3.
CameraGeometry Camera(const Projection& projection) {
  CameraGeometry camera;
  camera.projection = projection;
  camera.viewport = {0, 0, 800, 600};
  return camera;
}

TEST(CameraGeometry, PerspectiveLooksAlongZWithXRightAndYUp) {
  CameraGeometry camera = Camera(Projection::Perspective(90, 0.1f, 100));
  EXPECT_TRUE(VectorNear(camera.WorldToScreenPoint({0, 0, 10}), glm::vec3(400, 300, 10), kPixel));
  // A 90 degree vertical view reaches as high as it is deep; the width follows the aspect.
  EXPECT_TRUE(VectorNear(camera.WorldToScreenPoint({0, 10, 10}), glm::vec3(400, 600, 10), kPixel));
  // At depth 10 half the view is 10 high and 10 * 800 / 600 = 13.33 wide, so this point falls on
  // the left edge, x = 0.
  EXPECT_TRUE(
      VectorNear(camera.WorldToScreenPoint({-10 * 800.0f / 600, 0, 10}), glm::vec3(0, 300, 10), kPixel));
  EXPECT_TRUE(
      VectorNear(camera.ScreenToWorldPoint({800, 600, 5}), glm::vec3(5 * 800.0f / 600, 5, 5), kWorld));
}

TEST(CameraGeometry, OrthographicShowsHalfHeightAboveTheCentreAtAnyDepth) {
  CameraGeometry camera = Camera(Projection::Orthographic(5, 0.1f, 100));
  EXPECT_TRUE(VectorNear(camera.ScreenToWorldPoint({400, 600, 3}), glm::vec3(0, 5, 3), kWorld));
  EXPECT_TRUE(
      VectorNear(camera.ScreenToWorldPoint({0, 0, 50}), glm::vec3(-5 * 800.0f / 600, -5, 50), kWorld));
  // A pixel away from the centre, because there a perspective ray would lean outwards while an
  // orthographic one still runs straight along forward.
  Ray ray = camera.ScreenPointToRay({200, 450});
  EXPECT_TRUE(VectorNear(ray.direction, glm::vec3(0, 0, 1), 1e-6f));
  EXPECT_NEAR(ray.origin.z, 0.1f, 1e-5f);  // starts on the near plane
}

TEST(CameraGeometry, TurnedAndMovedCameraLooksAlongItsOwnForward) {
  CameraGeometry camera = Camera(Projection::Perspective(60, 0.3f, 100));
  camera.position = {1, 2, 3};
  camera.rotation = EulerToQuat({0, 90, 0});  // forward is +x
  EXPECT_TRUE(VectorNear(camera.ScreenToWorldPoint({400, 300, 5}), glm::vec3(6, 2, 3), kWorld));
  // Depth keeps its sign: x = -4 lies 5 behind the camera at x = 1, which gives -5.
  EXPECT_NEAR(camera.WorldToScreenPoint({-4, 2, 3}).z, -5, kWorld);  // behind
  // Its right is now -z.
  EXPECT_GT(camera.WorldToScreenPoint({6, 2, 2}).x, 400);
}

struct ScreenCase {
  const char* name;
  Projection projection;
  Viewport viewport;
  glm::vec3 euler;
  glm::vec3 screen;  // pixels and depth
};

class ScreenRoundTrip : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenRoundTrip, ScreenToWorldAndBackLandsOnTheSamePixelAndOnTheRay) {
  const ScreenCase& c = GetParam();
  CameraGeometry camera;
  camera.projection = c.projection;
  camera.viewport = c.viewport;
  camera.position = {3, -1, 2};
  camera.rotation = EulerToQuat(c.euler);

  glm::vec3 world = camera.ScreenToWorldPoint(c.screen);
  // The depth is measured along forward and not as the distance to the point, which is longer for
  // a pixel off the centre.
  EXPECT_NEAR(glm::dot(world - camera.position, camera.Forward()), c.screen.z, kWorld);
  EXPECT_TRUE(VectorNear(camera.WorldToScreenPoint(world), c.screen, kPixel));

  Ray ray = camera.ScreenPointToRay(glm::vec2(c.screen));
  glm::vec3 offset = world - ray.origin;
  EXPECT_GT(glm::dot(offset, ray.direction), 0);
  // Taking away the part of the offset that runs along the ray leaves the point's distance from
  // it, which must be zero. This needs a direction of length one. The check before it rules out a
  // point on the same line but behind the ray's start.
  EXPECT_TRUE(VectorNear(offset - ray.direction * glm::dot(offset, ray.direction), glm::vec3(0), kWorld));
}

// The offset viewports start away from pixel (0, 0), so a mapping that forgot their corner would
// miss. The custom matrix has an aspect of 2 over a 4:3 viewport, so it must be used as given. The
// names become part of the test names, so they must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Projections, ScreenRoundTrip,
    ::testing::Values(ScreenCase{"PerspectiveCentre",
                                 Projection::Perspective(60, 0.3f, 1000),
                                 {0, 0, 800, 600},
                                 {0, 0, 0},
                                 {400, 300, 10}},
                      ScreenCase{"PerspectiveCorner",
                                 Projection::Perspective(45, 0.3f, 1000),
                                 {0, 0, 800, 600},
                                 {20, 30, 10},
                                 {0, 600, 25}},
                      ScreenCase{"PerspectiveOffsetViewport",
                                 Projection::Perspective(60, 0.3f, 1000),
                                 {100, 50, 400, 400},
                                 {-10, 200, 0},
                                 {150, 420, 7}},
                      ScreenCase{"OrthographicCentre",
                                 Projection::Orthographic(5, 0.3f, 1000),
                                 {0, 0, 800, 600},
                                 {0, 0, 0},
                                 {400, 300, 10}},
                      ScreenCase{"OrthographicTurned",
                                 Projection::Orthographic(3, 0.1f, 100),
                                 {0, 0, 1024, 768},
                                 {35, 120, 15},
                                 {1000, 12, 40}},
                      ScreenCase{"OrthographicOffsetViewport",
                                 Projection::Orthographic(2, 0.1f, 100),
                                 {200, 100, 300, 600},
                                 {0, 0, 45},
                                 {210, 690, 2}},
                      ScreenCase{"Custom",
                                 Projection::Custom(glm::perspectiveLH_NO(1.0f, 2.0f, 0.5f, 50.0f)),
                                 {0, 0, 800, 600},
                                 {5, 5, 5},
                                 {700, 100, 12}}),
    [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

TEST(ViewMatrix, IgnoresScaleInTheCameraTransform) {
  glm::vec3 position(1, 2, 3);
  glm::quat rotation = EulerToQuat({10, 20, 30});
  // Scale is applied first and differs on each axis, so the view taken from this matrix matches
  // the one made from position and rotation only if the scale is removed on every axis.
  glm::mat4 world = glm::translate(glm::mat4(1), position) * glm::mat4_cast(rotation) *
                    glm::scale(glm::mat4(1), glm::vec3(2, 3, 4));
  glm::mat4 expected = ViewMatrix(position, rotation);
  glm::mat4 actual = ViewMatrix(world);
  for (int column = 0; column < 4; ++column) {
    EXPECT_TRUE(VectorNear(actual[column], expected[column], 1e-5f)) << "column " << column;
  }
  // The view takes the camera to the origin and its forward to +z.
  EXPECT_TRUE(VectorNear(glm::vec3(expected * glm::vec4(position, 1)), glm::vec3(0), 1e-5f));
  // A w of 0 makes this a direction, so the camera's position does not shift it; the point above
  // uses 1 and is moved.
  EXPECT_TRUE(VectorNear(glm::vec3(expected * glm::vec4(rotation * glm::vec3(0, 0, 1), 0)),
                         glm::vec3(0, 0, 1), 1e-5f));
}

}  // namespace
}  // namespace engine
