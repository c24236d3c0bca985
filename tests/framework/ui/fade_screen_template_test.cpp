/*
 * Checks the fade curtain that ServiceFade builds from the game's own resources, first through its
 * objects and then through its pixels. FadeScreen() puts the curtain on the service canvas; the
 * frames driven after it move the alpha, run the callback and switch the curtain off once it has
 * faded out. The second test draws the interface offscreen and is skipped where no context can be
 * created.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

#include "engine/application.h"
#include "engine/render/png_file.h"
#include "engine/render/renderer.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/ui_drawing.h"
#include "framework/framework_driver.h"
#include "framework/services/service_container.h"
#include "framework/ui/framework_components.h"
#include "framework/ui/service_fade.h"
#include "platform/egl/offscreen_context.h"

namespace engine {
namespace {

struct FadeScreenTemplateTest : ::testing::Test {
  // The component registry is shared by the whole process, so each set is registered only if an
  // earlier suite has not done so. This has to happen before a template that names these
  // components is built.
  static void SetUpTestSuite() {
    ComponentRegistry& r = ComponentRegistry::Get();
    if (!r.Find("Canvas")) ui::RegisterUiComponents(r);
    if (!r.Find("ServiceFade")) RegisterFrameworkComponents(r);
  }
  testing::FrameworkDriver driver;  // the game's own resources
};

TEST_F(FadeScreenTemplateTest, TheShippedCurtainLiesFirstOnTheServiceCanvasAndFadesItsGroup) {
  Object* popup = Object::Create("Popup");  // a panel made before the curtain
  // With the popup already a child, finding the curtain at index 0 proves that it was put in front
  // of existing children and not appended.
  popup->SetParent(&ServiceContainer::Canvas(), false);
  int called = 0;
  ServiceFade::FadeScreen(1, 0.5f, [&] { ++called; });
  ASSERT_NE(ServiceFade::Agent(), nullptr) << "the template did not build";
  Object& curtain = ServiceFade::Agent()->GetObject();
  Object& canvas = ServiceContainer::Canvas();
  EXPECT_EQ(canvas.Name(), "ServiceCanvas");
  EXPECT_EQ(canvas.GetComponent<ui::Canvas>()->SortingOrder, 32766);
  EXPECT_EQ(canvas.Child(0), &curtain);
  EXPECT_TRUE(curtain.ActiveSelf());
  // The fade lasts 0.5 seconds, so 0.6 passes its end; the callback must have run exactly once by
  // then.
  driver.Seconds(0.6);
  EXPECT_EQ(called, 1);
  EXPECT_FLOAT_EQ(curtain.GetComponent<ui::CanvasGroup>()->Alpha, 1);
  EXPECT_EQ(curtain.GetComponent<ui::Image>()->Tint, *Color::FromHex("#141B3C"));
  ServiceFade::HideLoadingUI();
  EXPECT_FALSE(curtain.Find("LoadingStars")->ActiveSelf());
  // A colour given here replaces the night tint that the call without one used.
  ServiceFade::FadeScreen(0, 0.5f, nullptr, Color{1, 1, 1, 1});
  EXPECT_EQ(curtain.GetComponent<ui::Image>()->Tint, Color::White());
  driver.Seconds(0.6);
  EXPECT_FALSE(curtain.ActiveSelf());
}

TEST_F(FadeScreenTemplateTest, TheDarkCurtainShowsTheNightAndTheLoadingStars) {
  constexpr int kWidth = 640, kHeight = 360;
  auto context = platform::OffscreenContext::Create(kWidth, kHeight);
  if (!context) GTEST_SKIP() << "no GLES 3.0 driver";
  auto renderer = Renderer::Create(*context);
  ASSERT_NE(renderer, nullptr);
  // Screen and picture get the same size, so a position in the interface is also a pixel position.
  Application::SetScreenSize(kWidth, kHeight);
  // With a duration of 0 the single frame below is enough to make the curtain opaque.
  ServiceFade::FadeScreen(1, 0, nullptr);
  ServiceFade::ShowLoadingUI();
  driver.Frame();

  Frame frame;
  // Only the overlay of the frame is filled, so the picture shows the interface and no scene.
  ui::UiDrawing::Get().Collect(frame.overlay, {kWidth, kHeight});
  const Image picture = renderer->Capture(frame, kWidth, kHeight);
  const auto path = std::filesystem::temp_directory_path() / "lamplight_fade_screen.png";
  ASSERT_TRUE(WritePng(picture, path.string()));
  std::cout << "curtain picture: " << path.string() << "\n";
  EXPECT_EQ(picture.Get(10, 10), Image::Texel(0x14, 0x1B, 0x3C, 255)) << "the night fills the screen";
  Object& curtain = ServiceFade::Agent()->GetObject();
  const ui::UiRect star = curtain.Find("LoadingStars/Star2")->GetComponent<ui::RectTransform>()->ScreenRect();
  const glm::vec2 middle = star.Min() + star.Size() * 0.5f;
  // The interface counts y from the bottom and the picture counts rows from the top. With a height
  // of 360, y = 300 is row 359 - 300 = 59.
  EXPECT_EQ(picture.Get(static_cast<int>(middle.x), kHeight - 1 - static_cast<int>(middle.y)),
            Image::Texel(0xFF, 0xF3, 0xC9, 255));
}

}  // namespace
}  // namespace engine
