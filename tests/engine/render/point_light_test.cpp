/*
 * Checks how the scene's point lights are cut down to the few slots a Look has. The first test
 * goes through components and the whole gathering step; the others call ChooseLights directly with
 * a view and a list of lights. Between them they cover dropping dark, inactive and unseen lights,
 * preferring the brighter, keeping the scene's order and merging lights that nearly coincide.
 */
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
    // Each light's x is its number, so a slot's position tells which light landed in it.
    o->GetTransform().SetLocalPosition({float(i), 1, 0});
    lights.push_back(o->AddComponent<PointLightSource>());
  }
  lights[0]->Intensity = 0;                 // out
  lights[1]->GetObject().SetActive(false);  // switched off
  lights[2]->Colour = {1, 0.5f, 0};
  lights[2]->Intensity = 2;
  SceneFrame scene = SceneDrawing::Gather();
  // Six lights less the two that are out fill the slots exactly: light 2 takes slot 0 and light 5
  // takes slot 3.
  ASSERT_EQ(scene.frame.look.point_count, Look::kMaxPointLights);
  EXPECT_EQ(scene.frame.look.points[0].position.x, 2);
  // The look holds colour times intensity: (1, 0.5, 0) * 2 = (2, 1, 0).
  EXPECT_EQ(scene.frame.look.points[0].colour, glm::vec3(2, 1, 0));
  EXPECT_EQ(scene.frame.look.points[3].position.x, 5);
}

// The look's slots go to the lights that reach the view, not to the first in the scene's order.
TEST(PointLightTest, TheLightsThatReachTheViewTakeTheSlots) {
  View view;  // at (0, 0, -10), looking along +z
  // Every light here reaches 1.5 m, so one at z = -30, 20 m behind the camera, cannot touch the
  // view.
  const auto lights_at = [](std::vector<glm::vec3> positions, float brightness = 1) {
    std::vector<PointLight> lights;
    for (const glm::vec3& p : positions) lights.push_back({p, glm::vec3(brightness), 1.5f});
    return lights;
  };
  struct Case {
    const char* what;
    std::vector<PointLight> lights;
    std::vector<glm::vec3> chosen;  // in the scene's order
  };
  std::vector<PointLight> brighter = lights_at({{-2, 0, 0}, {-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  // The dimmer light sits in the middle of the list, so simply cutting off the first or last of
  // the five would fail.
  brighter[2].colour = glm::vec3(0.5f);
  const std::vector<Case> cases = {
      {"another room's lights come first",
       lights_at({{0, 0, -30}, {20, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, -1, 0}}),
       {{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, -1, 0}}},
      {"five in view: the brightest", brighter, {{-2, 0, 0}, {-1, 0, 0}, {1, 0, 0}, {2, 0, 0}}},
      {"too far to show", lights_at({{0, 0, -120}, {1, 0, 0}}), {{1, 0, 0}}},
  };
  for (const Case& c : cases) {
    Look look;
    ChooseLights({view}, c.lights, look);
    ASSERT_EQ(look.point_count, int(c.chosen.size())) << c.what;
    for (size_t i = 0; i < c.chosen.size(); ++i) EXPECT_EQ(look.points[i].position, c.chosen[i]) << c.what;
  }
}

// Three flames of a candlestick light as one, and leave the other slots to the room.
TEST(PointLightTest, LightsAllButInOnePlaceShareASlot) {
  View view;
  std::vector<PointLight> lights = {{{-0.09f, 1, 0}, {1, 0.7f, 0.4f}, 2.6f},
                                    {{0, 1.06f, 0}, {1, 0.7f, 0.4f}, 2.6f},
                                    {{0.09f, 1, 0}, {1, 0.7f, 0.4f}, 2.6f}};
  // These three and the merged flames need exactly four slots; unmerged, six lights would compete
  // for them.
  for (float x : {-2.0f, 2.0f, 3.0f}) lights.push_back({{x, 0, 0}, glm::vec3(0.8f), 2});
  Look look;
  ChooseLights({view}, lights, look);
  ASSERT_EQ(look.point_count, 4);
  // Colours add up, 1 + 1 + 1 = 3, and the position is the middle of the three: y = (1 + 1.06 + 1)
  // / 3 = 1.02.
  EXPECT_NEAR(look.points[0].colour.r, 3, 1e-5f);
  EXPECT_NEAR(look.points[0].position.x, 0, 1e-5f);
  EXPECT_NEAR(look.points[0].position.y, 1.02f, 1e-5f);
  EXPECT_EQ(look.points[3].position.x, 3);
}

}  // namespace
}  // namespace engine
