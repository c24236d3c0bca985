/*
 * Checks the widgets that CanvasConstructor builds in code, from toggles and scrolling views to
 * whole windows. SetUp() fixes an 800 by 600 screen and makes one canvas; the tests hang their
 * widgets on it and read anchors, colours and sizes from the components. Layout is computed by
 * calling Place() with a parent rectangle given by hand, so no frame has to be driven.
 */
#include "framework/ui/canvas_constructor.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/application.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_components.h"
#include "framework/framework_driver.h"
#include "framework/services/service_container.h"

namespace engine {
namespace {

// Tints of the flag for on and off, written as byte values scaled to the range 0 to 1.
constexpr Color kGreen{150.f / 255, 220.f / 255, 160.f / 255, 1};
constexpr Color kRed{215.f / 255, 160.f / 255, 160.f / 255, 1};

struct CanvasConstructorTest : ::testing::Test {
  testing::FrameworkDriver driver;
  ui::RectTransform* canvas_rect = nullptr;
  Object* canvas = nullptr;
  void SetUp() override {
    Application::SetScreenSize(800, 600);
    canvas = &CanvasConstructor::CreateCanvas("TesterWindow", canvas_rect).GetObject();
  }
  static ui::RectTransform& RectOf(Object& o) { return *o.GetComponent<ui::RectTransform>(); }
};

TEST_F(CanvasConstructorTest, AToggleStartsWithoutCallingBackAndMovesAndRecoloursItsFlag) {
  std::vector<bool> heard;
  ui::Toggle& toggle = CanvasConstructor::AddToggle(
      *canvas, "Sounds", true, [&](CanvasConstructor::ChangeToggle&, bool on) { heard.push_back(on); });
  Object& flag = *toggle.GetObject().Find("Flag");
  // The starting value is applied silently. A callback here would report a change that nobody
  // made.
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(flag.GetComponent<ui::Image>()->Tint, kGreen);
  EXPECT_EQ(RectOf(flag).AnchorMin, glm::vec2(0, 0));
  // The flag covers one half of the toggle: 0 to 0.5 across when on, 0.5 to 1 when off. Only the
  // anchors move it.
  EXPECT_EQ(RectOf(flag).AnchorMax, glm::vec2(0.5f, 1));
  EXPECT_EQ(toggle.GetObject().Find("Text")->GetComponent<ui::Text>()->Value, "Sounds");

  toggle.SetIsOn(false);
  EXPECT_EQ(heard, std::vector<bool>{false});
  EXPECT_EQ(flag.GetComponent<ui::Image>()->Tint, kRed);
  EXPECT_EQ(RectOf(flag).AnchorMin, glm::vec2(0.5f, 0));
  EXPECT_EQ(RectOf(flag).AnchorMax, glm::vec2(1, 1));
}

TEST_F(CanvasConstructorTest, ARectViewsContentKeepsItsHeightAndFillsTheViewsWidth) {
  // An output parameter: AddRectView() sets it to the outer view and returns the content inside
  // that view.
  ui::RectTransform* view = nullptr;
  ui::RectTransform& content = CanvasConstructor::AddRectView(*canvas, 900, view);
  view->SizeDelta = {300, 200};
  const ui::UiRect view_rect = view->Place({0, 0, 800, 600});
  // The content is placed in the view's own coordinates, so the parent rectangle starts at 0, 0
  // and has only the view's size.
  const ui::UiRect content_rect = content.Place({0, 0, view_rect.width, view_rect.height});
  EXPECT_FLOAT_EQ(content_rect.width, 300);
  EXPECT_FLOAT_EQ(content_rect.height, 900);
  // Heights count upwards, so a top of 200 with a height of 900 puts the bottom at -700. The part
  // below the view is what can be scrolled to.
  EXPECT_FLOAT_EQ(content_rect.Top(), view_rect.height);  // hangs from the top edge
  auto* scroll = view->GetObject().GetComponent<ui::ScrollRect>();
  EXPECT_FALSE(scroll->Horizontal);
  EXPECT_EQ(scroll->Content.Get(), &content);
}

TEST_F(CanvasConstructorTest, AMadeCanvasExpandsSoItsWholeReferenceLayoutStaysOnScreen) {
  auto* scaler = canvas->GetComponent<ui::CanvasScaler>();
  ASSERT_TRUE(scaler);
  EXPECT_EQ(scaler->Mode, ui::ScaleMode::kScaleWithScreenSize);
  EXPECT_EQ(scaler->ScreenMatch, ui::ScreenMatchMode::kExpand);
  // The service canvas follows the same rule as canvases made by hand.
  EXPECT_EQ(ServiceContainer::Canvas().GetComponent<ui::CanvasScaler>()->ScreenMatch,
            ui::ScreenMatchMode::kExpand);
}

TEST_F(CanvasConstructorTest, ButtonsTextsAndFieldsGetTheirFixedLook) {
  int clicks = 0;
  ui::Button& button = CanvasConstructor::AddButton(*canvas, "Open", [&] { ++clicks; });
  button.Press();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button.GetObject().GetComponent<ui::Image>()->Tint, (Color{1, 1, 1, 175.f / 255}));

  // The first group holds the anchors and the last two numbers of the second become SizeDelta.
  // Anchors from 0 to 1 with a width of 0 span the parent's width; the height is a fixed 40.
  ui::Text& a = CanvasConstructor::AddText(*canvas, {0, 0, 1, 0}, {0, 10, 0, 40});
  ui::Text& b = CanvasConstructor::AddText(*canvas, glm::vec2(0, 0), glm::vec2(1, 1));
  EXPECT_EQ(a.Font, b.Font);  // one default font for every text
  EXPECT_TRUE(a.BestFit);
  EXPECT_EQ(a.Tint, Color::Black());
  EXPECT_EQ(a.Alignment, ui::TextAnchor::kMiddleCenter);
  EXPECT_EQ(a.GetComponent<ui::RectTransform>()->SizeDelta, glm::vec2(0, 40));

  ui::InputField& field = CanvasConstructor::AddInputField(*canvas);
  ASSERT_TRUE(field.TextComponent);
  // Rich text is off so that markup typed by a player stays plain characters.
  EXPECT_FALSE(field.TextComponent->RichText);
  EXPECT_EQ(field.Answer, ui::Transition::kNone);

  auto* vertical =
      CanvasConstructor::AddVertical(*canvas).GetObject().GetComponent<ui::VerticalLayoutGroup>();
  EXPECT_FLOAT_EQ(vertical->Spacing, 7);
  // The vector has 3 in all four parts, the same padding on each side.
  EXPECT_EQ(vertical->Padding, glm::vec4(3));
}

TEST_F(CanvasConstructorTest, AWindowsRootStretchesOverItsCanvas) {
  CanvasConstructor window("HiddenInfo", *canvas);
  EXPECT_EQ(window.BaseObject().Parent(), canvas);
  // The canvas size goes in and the same size comes out, so the root's anchors stretch and its
  // offsets add nothing.
  const ui::UiRect r = window.BaseTran().Place({0, 0, 800, 600});
  EXPECT_FLOAT_EQ(r.width, 800);
  EXPECT_FLOAT_EQ(r.height, 600);
}

}  // namespace
}  // namespace engine
