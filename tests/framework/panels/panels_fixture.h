#pragma once
#include <gtest/gtest.h>

#include <glm/vec2.hpp>
#include <string>

#include "engine/animation/animatable_property.h"
#include "engine/animation/animator.h"
#include "engine/application.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_components.h"
#include "framework/framework_driver.h"
#include "framework/ui/framework_components.h"
#include "platform/input.h"

namespace engine::testing {

// What the game's panel templates name: the UI's and the framework's components, the animator and
// the alpha that their clips fade. Once for a whole suite.
inline void RegisterPanelComponents() {
  ComponentRegistry& r = ComponentRegistry::Get();
  if (!r.Find("Canvas")) ui::RegisterUiComponents(r);
  if (!r.Find("WarningPanel")) RegisterFrameworkComponents(r);
  if (!r.Find("Animator")) r.Register<Animator>("Animator");
  AnimatableProperties& p = AnimatableProperties::Get();
  if (!p.Find("CanvasGroup.Alpha")) p.Register<ui::CanvasGroup>("CanvasGroup.Alpha", &ui::CanvasGroup::Alpha);
}

// The game's own panel templates on the real frame loop, with taps through the pointer dispatch.
struct PanelsTest : ::testing::Test {
  static constexpr int kWidth = 1280, kHeight = 720;

  static void SetUpTestSuite() { RegisterPanelComponents(); }
  void SetUp() override {
    Application::SetScreenSize(kWidth, kHeight);
    driver.Frame();
  }

  void Tap(glm::vec2 at) {
    using Type = platform::InputEvent::Type;
    auto& input = driver.Platform().GetInput();
    input.Push({.type = Type::PointerDown, .x = at.x, .y = at.y});
    driver.Frame();
    input.Push({.type = Type::PointerUp, .x = at.x, .y = at.y});
    driver.Frame();
  }
  // The middle of an object's rectangle on the screen, as last laid out.
  static glm::vec2 Middle(const Object& object) {
    const ui::UiRect rect = object.GetComponent<ui::RectTransform>()->ScreenRect();
    return rect.Min() + rect.Size() * 0.5f;
  }

  FrameworkDriver driver;
};

}  // namespace engine::testing
