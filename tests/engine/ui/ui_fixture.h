#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/frame_driver.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/ui_drawing.h"

namespace engine::ui::testing {

// A fresh world with the UI components registered, and quick ways to build element trees.
class UiTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterUiComponents(ComponentRegistry::Get()); }
  void TearDown() override { ComponentRegistry::Get().Reset(); }

  // A root canvas in constant pixel size, one unit a pixel.
  Object* MakeCanvas(const std::string& name = "Canvas", int sorting = 0) {
    Object* o = Object::Create(name);
    o->AddComponent<RectTransform>();
    o->AddComponent<Canvas>()->SortingOrder = sorting;
    return o;
  }
  // An element with both anchors at one point, placed by its pivot.
  static Object* Element(const std::string& name, Object* parent, glm::vec2 anchor, glm::vec2 position,
                         glm::vec2 size, glm::vec2 pivot = glm::vec2(0.5f)) {
    return Stretched(name, parent, anchor, anchor, position, size, pivot);
  }
  static Object* Stretched(const std::string& name, Object* parent, glm::vec2 anchor_min,
                           glm::vec2 anchor_max, glm::vec2 position, glm::vec2 size_delta,
                           glm::vec2 pivot = glm::vec2(0.5f)) {
    Object* o = Object::Create(name);
    o->SetParent(parent, false);
    auto* rt = o->AddComponent<RectTransform>();
    rt->AnchorMin = anchor_min;
    rt->AnchorMax = anchor_max;
    rt->AnchoredPosition = position;
    rt->SizeDelta = size_delta;
    rt->Pivot = pivot;
    return o;
  }
  static UiRect RectOf(const Object* o) { return o->GetComponent<RectTransform>()->ScreenRect(); }

  // Builds scene data into a live, active scene; fails the test on any error.
  Scene* Load(const char* yaml) {
    Scene* scene = World::Get().CreateScene("Panel", 0, false);
    std::vector<SceneError> errors;
    EXPECT_TRUE(SceneFile::Build("panel.yaml", yaml, *scene, errors))
        << (errors.empty() ? "" : errors[0].Text());
    World::Get().MakeLive(*scene);
    World::Get().SetActiveScene(scene);
    return scene;
  }

  engine::testing::FrameDriver driver;
};

inline void ExpectRect(const UiRect& actual, const UiRect& expected, float tolerance = 0.01f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.width, expected.width, tolerance);
  EXPECT_NEAR(actual.height, expected.height, tolerance);
}

}  // namespace engine::ui::testing
