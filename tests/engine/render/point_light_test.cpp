#include "engine/render/point_light_component.h"

#include <gtest/gtest.h>

#include "engine/frame_driver.h"
#include "engine/render/camera.h"
#include "engine/render/scene_drawing.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

TEST(PointLightTest, ActiveLitOnesUpToTheLimitJoinTheLook) {
  testing::FrameDriver driver;
  Object::Create("camera")->AddComponent<Camera>();
  std::vector<PointLightSource*> lights;
  for (int i = 0; i < 6; ++i) {
    Object* o = Object::Create("light" + std::to_string(i));
    o->GetTransform().SetLocalPosition({float(i), 1, 0});
    lights.push_back(o->AddComponent<PointLightSource>());
  }
  lights[0]->Intensity = 0;                 // out
  lights[1]->GetObject().SetActive(false);  // switched off
  lights[2]->Colour = {1, 0.5f, 0};
  lights[2]->Intensity = 2;
  SceneFrame scene = SceneDrawing::Gather();
  ASSERT_EQ(scene.frame.look.point_count, Look::kMaxPointLights);
  EXPECT_EQ(scene.frame.look.points[0].position.x, 2);
  EXPECT_EQ(scene.frame.look.points[0].colour, glm::vec3(2, 1, 0));
  EXPECT_EQ(scene.frame.look.points[3].position.x, 5);
}

}  // namespace
}  // namespace engine
