/*
 * Draws small UI trees through the real renderer into an offscreen picture and checks single
 * pixels of it. Each test builds its elements, runs one frame, lets UiDrawing collect the overlay
 * quads and captures them; expected positions come from the elements' own laid-out rectangles. The
 * collect size, the capture size and the context size must agree, or those rectangles would not
 * line up with pixels.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

#include "engine/render/png_file.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text/game_fonts.h"
#include "platform/egl/offscreen_context.h"
#include "ui_fixture.h"

namespace engine::ui {
namespace {

// The reference resolution equals the 640 by 360 picture, so one layout unit is one pixel and the
// numbers here can be read as pixels. Stretched elements take their parent's size plus SizeDelta:
// the Buttons row is 460 - 48 = 412 wide, and Moon is 84 - 12 = 72 across, which its radius of 36
// makes a full circle.
constexpr const char* kPanel = R"(objects:
  - name: Panel
    components:
      - RectTransform: {}
      - Canvas: {}
      - CanvasScaler: {ReferenceResolution: [640, 360]}
    children:
      - name: Backdrop
        components:
          - RectTransform: {AnchorMin: [0, 0], AnchorMax: [1, 1], SizeDelta: [0, 0]}
          - Image: {Color: "#FDEBD3"}
      - name: Card
        components:
          - RectTransform: {SizeDelta: [460, 310]}
          - Image: {Color: "#FFF8EE", CornerRadius: 40}
        children:
          - name: Title
            components:
              - RectTransform: {AnchorMin: [0, 1], AnchorMax: [1, 1], Pivot: [0.5, 1],
                                AnchoredPosition: [0, -14], SizeDelta: [0, 64]}
              - Text: {Text: "Sleepy Stories", FontSize: 42, Alignment: MiddleCenter, Color: "#FFD36E",
                       OutlineColor: "#8A5A3C", OutlineWidth: 3}
          - name: Buttons
            components:
              - RectTransform: {AnchorMin: [0, 0], AnchorMax: [1, 0], Pivot: [0.5, 0],
                                AnchoredPosition: [0, 24], SizeDelta: [-48, 76]}
              - HorizontalLayoutGroup: {Spacing: 24, ControlChildWidth: true, ControlChildHeight: true}
            children:
              - name: Play
                components:
                  - RectTransform: {}
                  - Image: {Color: "#8FD3B6", CornerRadius: 30}
                  - Button: {}
                children:
                  - name: Label
                    components:
                      - RectTransform: {AnchorMin: [0, 0], AnchorMax: [1, 1], SizeDelta: [0, 0]}
                      - Text: {Text: "Play", FontSize: 30, Alignment: MiddleCenter,
                               OutlineColor: "#4E8F74", OutlineWidth: 2}
              - name: Later
                components:
                  - RectTransform: {}
                  - Image: {Color: "#F7B2B7", CornerRadius: 30}
                  - Button: {}
                children:
                  - name: Label
                    components:
                      - RectTransform: {AnchorMin: [0, 0], AnchorMax: [1, 1], SizeDelta: [0, 0]}
                      - Text: {Text: "Later", FontSize: 30, Alignment: MiddleCenter,
                               OutlineColor: "#B86B72", OutlineWidth: 2}
          - name: Sound
            components:
              - RectTransform: {AnchorMin: [0, 0.5], AnchorMax: [0, 0.5], Pivot: [0, 0.5],
                                AnchoredPosition: [36, 0], SizeDelta: [44, 44]}
              - Image: {Color: "#F1DCC4", CornerRadius: 14}
              - Toggle: {IsOn: true, Checkmark: Panel/Card/Sound/Mark}
            children:
              - name: Mark
                components:
                  - RectTransform: {SizeDelta: [26, 26]}
                  - Image: {Color: "#FFA94D", CornerRadius: 13}
              - name: Label
                components:
                  - RectTransform: {AnchorMin: [1, 0.5], AnchorMax: [1, 0.5], Pivot: [0, 0.5],
                                    AnchoredPosition: [14, 0], SizeDelta: [200, 44]}
                  - Text: {Text: "Sounds on", FontSize: 26, Alignment: MiddleLeft, Color: "#8A5A3C"}
          - name: Track
            components:
              - RectTransform: {AnchorMin: [1, 0.5], AnchorMax: [1, 0.5], Pivot: [1, 0.5],
                                AnchoredPosition: [-40, 0], SizeDelta: [84, 84]}
              - Image: {Color: "#F1DCC4", CornerRadius: 42}
            children:
              - name: Moon
                components:
                  - RectTransform: {AnchorMin: [0, 0], AnchorMax: [1, 1], SizeDelta: [-12, -12]}
                  - Image: {Color: "#FFC94D", CornerRadius: 36, Fill: Radial360, RadialFrom: Top, FillAmount: 0.7}
)";

class UiPictureTest : public testing::UiTest {};

TEST_F(UiPictureTest, SmallPanelDrawsSoftAndRounded) {
  constexpr int kWidth = 640, kHeight = 360;
  auto context = platform::OffscreenContext::Create(kWidth, kHeight);
  // Without a context the test is skipped, but once there is one, a renderer that cannot be
  // created counts as a failure.
  if (!context) GTEST_SKIP() << "no GLES 3.0 driver";
  auto renderer = Renderer::Create(*context);
  ASSERT_NE(renderer, nullptr);
  // UiDrawing is reached through a shared instance, so the fonts are set before the panel with its
  // Text elements is loaded and drawn.
  UiDrawing::Get().SetFonts(&GameFonts());
  Scene* scene = Load(kPanel);
  driver.Frame();

  Frame frame;
  UiDrawing::Get().Collect(frame.overlay, {kWidth, kHeight});
  // Inside engine::ui the plain name Image means the UI component, so the pixel picture has to be
  // spelled engine::Image.
  const engine::Image picture = renderer->Capture(frame, kWidth, kHeight);
  const auto path = std::filesystem::temp_directory_path() / "lamplight_ui_panel.png";
  // Written before the pixel checks, so the picture is on disk to look at even when one of them
  // fails.
  ASSERT_TRUE(WritePng(picture, path.string()));
  std::cout << "panel picture: " << path.string() << "\n";

  // Layout counts y upwards from the bottom while picture rows count down from the top. A point at
  // y = 50 is therefore read from row 360 - 1 - 50 = 309.
  auto at = [&](glm::vec2 p) {
    return picture.Get(static_cast<int>(p.x), kHeight - 1 - static_cast<int>(p.y));
  };
  Object* card = scene->FindRoot("Panel")->Find("Card");
  const UiRect play = RectOf(card->Find("Buttons/Play"));
  // The arc of radius 30 has its centre 30 units in from both edges. A point one unit in is 29 *
  // sqrt(2), about 41, away from it, so it lies outside the button and shows the card's colour.
  EXPECT_EQ(at({play.x + 1, play.y + 1}), engine::Image::Texel(0xFF, 0xF8, 0xEE, 255))
      << "the corner is cut round";
  // Halfway up, the side is straight, and four units in is past its soft edge but still left of
  // the centred label, so the plain button colour is expected.
  EXPECT_EQ(at({play.x + 4, play.y + play.height / 2}), engine::Image::Texel(0x8F, 0xD3, 0xB6, 255));

  const UiRect moon = RectOf(card->Find("Track/Moon"));
  const glm::vec2 middle = moon.Min() + moon.Size() * 0.5f;
  // A fill of 0.7 sweeps 252 degrees clockwise from the top. This point lies at 45 degrees and is
  // covered; the next one lies at 315 degrees, in the open part, and shows the track behind. Both
  // are about 21 units from the middle, well inside the radius of 36.
  EXPECT_EQ(at(middle + glm::vec2(15, 15)), engine::Image::Texel(0xFF, 0xC9, 0x4D, 255))
      << "swept from the top clockwise";
  EXPECT_EQ(at(middle + glm::vec2(-15, 15)), engine::Image::Texel(0xF1, 0xDC, 0xC4, 255))
      << "the last 30% is left";

  // The title is filled and outlined: both colours appear in its box.
  const UiRect title = RectOf(card->Find("Title"));
  // Only exact colours count, so blended edge pixels add to neither sum. The box is 460 by 64
  // pixels, and 200 is a low floor that leaves room for changes in glyph shapes.
  int fill = 0, outline = 0;
  for (int y = static_cast<int>(title.y); y < static_cast<int>(title.Top()); ++y) {
    for (int x = static_cast<int>(title.x); x < static_cast<int>(title.Right()); ++x) {
      const auto t = at({x, y});
      fill += t == engine::Image::Texel(0xFF, 0xD3, 0x6E, 255);
      outline += t == engine::Image::Texel(0x8A, 0x5A, 0x3C, 255);
    }
  }
  EXPECT_GT(fill, 200);
  EXPECT_GT(outline, 200);
}

// A bar turned a quarter about its left end stands up from there; its rectangle, which the
// pointer hits, stays as laid out.
TEST_F(UiPictureTest, TurnedPictureDrawsTurnedAboutItsPivot) {
  constexpr int kWidth = 320, kHeight = 240;
  auto context = platform::OffscreenContext::Create(kWidth, kHeight);
  if (!context) GTEST_SKIP() << "no GLES 3.0 driver";
  auto renderer = Renderer::Create(*context);
  ASSERT_NE(renderer, nullptr);
  Object* canvas = MakeCanvas();
  // With its pivot at the middle of the left end, the bar lies over x 160 to 260 and y 115 to 125
  // before it is turned. A quarter turn about that pivot moves the drawing to x 155 to 165 and y
  // 120 to 220.
  Object* bar = Element("Bar", canvas, {0.5f, 0.5f}, {0, 0}, {100, 10}, {0, 0.5f});
  bar->AddComponent<Image>()->Tint = Color{1, 0, 0, 1};
  bar->GetTransform().SetLocalEuler({0, 0, 90});
  driver.Frame();

  Frame frame;
  UiDrawing::Get().Collect(frame.overlay, {kWidth, kHeight});
  const engine::Image picture = renderer->Capture(frame, kWidth, kHeight);
  auto red = [&](glm::vec2 p) {
    return picture.Get(static_cast<int>(p.x), kHeight - 1 - static_cast<int>(p.y)) ==
           engine::Image::Texel(255, 0, 0, 255);
  };
  const glm::vec2 pivot(kWidth / 2, kHeight / 2);
  EXPECT_TRUE(red(pivot + glm::vec2(0, 50)));
  // Three units left of the pivot is still within the half thickness of 5, and 95 up is just short
  // of the far end at 100.
  EXPECT_TRUE(red(pivot + glm::vec2(-3, 95)));
  // The first point would be red if the bar had not turned, the second if it had turned the other
  // way.
  EXPECT_FALSE(red(pivot + glm::vec2(50, 0)));
  EXPECT_FALSE(red(pivot + glm::vec2(0, -50)));
  testing::ExpectRect(RectOf(bar), {pivot.x, pivot.y - 5, 100, 10});
}

}  // namespace
}  // namespace engine::ui
