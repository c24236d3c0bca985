/*
 * Checks how partly filled pictures are cut, by two routes. The first test changes the fill fields
 * of one Image component, collects the overlay again and compares the quad's rectangle and texture
 * coordinates. The ShapeBakeTest cases need no canvas: they bake a shape straight into an image
 * and read its pixels back. Screen rectangles count y upwards while texture coordinates and image
 * rows run down, so the expected values flip between the two.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "engine/render/overlay.h"
#include "engine/ui/image.h"
#include "engine/ui/shape_bake.h"
#include "ui_fixture.h"

namespace engine::ui {
namespace {

class ImageFillTest : public testing::UiTest {
 protected:
  // Hands back an empty quad when nothing was drawn, so a wrong count is reported without reading
  // past the end of the vector.
  OverlayQuad DrawOne() {
    Overlay overlay;
    UiDrawing::Get().Collect(overlay, {1280, 720});
    EXPECT_EQ(overlay.quads.size(), 1u);
    return overlay.quads.empty() ? OverlayQuad{} : overlay.quads[0];
  }
};

TEST_F(ImageFillTest, LinearFillsCutTheRectangleAndThePictureAlike) {
  Object* canvas = MakeCanvas();
  auto* image = Element("Bar", canvas, {0, 0}, {100, 100}, {200, 40}, {0, 0})->AddComponent<Image>();
  engine::Image picture(4, 4, {255, 255, 255, 255});
  image->SetPicture(&picture);
  // uv holds two corners (left, top, right, bottom), not a size. Origin 1 at 0.25 starts at 100 +
  // 200 * 0.75 = 250 and samples u from 0.75 to 1: the picture is cut, not squeezed. kNone ignores
  // its 0.3.
  struct Case {
    FillMethod method;
    int origin;
    float amount;
    glm::vec4 rect, uv;
  } cases[] = {
      {FillMethod::kNone, 0, 0.3f, {100, 100, 200, 40}, {0, 0, 1, 1}},
      {FillMethod::kHorizontal, 0, 0.25f, {100, 100, 50, 40}, {0, 0, 0.25f, 1}},
      {FillMethod::kHorizontal, 1, 0.25f, {250, 100, 50, 40}, {0.75f, 0, 1, 1}},
      {FillMethod::kVertical, 0, 0.5f, {100, 100, 200, 20}, {0, 0.5f, 1, 1}},  // bottom half: v runs down
      {FillMethod::kVertical, 1, 0.5f, {100, 120, 200, 20}, {0, 0, 1, 0.5f}},
      {FillMethod::kHorizontal, 0, 1.5f, {100, 100, 200, 40}, {0, 0, 1, 1}},  // clamped
  };
  for (const Case& c : cases) {
    image->Fill = c.method;
    image->FillOrigin = c.origin;
    image->FillAmount = c.amount;
    const OverlayQuad quad = DrawOne();
    EXPECT_EQ(quad.rect, c.rect) << static_cast<int>(c.method) << " " << c.origin;
    EXPECT_EQ(quad.uv_rect, c.uv) << static_cast<int>(c.method) << " " << c.origin;
    EXPECT_EQ(std::get<const engine::Image*>(quad.texture), &picture);
  }
  image->Fill = FillMethod::kHorizontal;
  image->FillAmount = 0;
  Overlay overlay;
  UiDrawing::Get().Collect(overlay, {1280, 720});
  EXPECT_TRUE(overlay.quads.empty()) << "an empty fill draws nothing";
}

// Alpha of the baked shape at a point given y up from its centre.
int AlphaAt(const engine::Image& image, int x_from_centre, int y_from_centre) {
  // On a 64 by 64 image, (16, 16) reads column 48, row 15. The - 1 makes y = 0 the row just above
  // the centre line.
  return image.Get(image.Width() / 2 + x_from_centre, image.Height() / 2 - 1 - y_from_centre).a;
}

TEST(ShapeBakeTest, RadialFillSweepsFromItsOriginInItsDirection) {
  engine::Image out;
  ShapeSpec spec{.width = 64, .height = 64, .radial = true, .origin = RadialOrigin::kTop, .amount = 0.25f};
  BakeShape(spec, nullptr, {0, 0, 1, 1}, out);
  // A clockwise quarter from the top is the top-right quadrant.
  EXPECT_EQ(AlphaAt(out, 16, 16), 255);
  EXPECT_EQ(AlphaAt(out, -16, 16), 0);
  EXPECT_EQ(AlphaAt(out, 16, -16), 0);
  EXPECT_EQ(AlphaAt(out, -16, -16), 0);

  spec.clockwise = false;
  spec.origin = RadialOrigin::kBottom;
  spec.amount = 0.5f;
  BakeShape(spec, nullptr, {0, 0, 1, 1}, out);
  EXPECT_EQ(AlphaAt(out, 20, 5), 255) << "anticlockwise from the bottom goes right first";
  EXPECT_EQ(AlphaAt(out, -20, 5), 0);

  // The covered share of the picture follows the amount.
  for (float amount : {0.1f, 0.37f, 0.8f}) {
    // spec still sweeps anticlockwise from the bottom; only the amount changes.
    spec.amount = amount;
    BakeShape(spec, nullptr, {0, 0, 1, 1}, out);
    double sum = 0;
    for (int y = 0; y < out.Height(); ++y)
      for (int x = 0; x < out.Width(); ++x) sum += out.Get(x, y).a;
    // The tolerance of 0.01 is about 41 of the 4096 pixels.
    EXPECT_NEAR(sum / (255.0 * 64 * 64), amount, 0.01) << amount;
  }
}

TEST(ShapeBakeTest, RoundedCornersCutTheCornersOnlyAndSampleThePicture) {
  engine::Image picture(2, 1);
  picture.Set(0, 0, {255, 0, 0, 255});
  picture.Set(1, 0, {0, 0, 255, 255});
  engine::Image out;
  BakeShape({.width = 100, .height = 40, .corner_radius = 16}, &picture, {0, 0, 1, 1}, out);
  EXPECT_EQ(out.Get(0, 0).a, 0);
  EXPECT_EQ(out.Get(99, 39).a, 0);
  EXPECT_EQ(out.Get(50, 0).a, 255) << "straight edges stay whole";
  EXPECT_EQ(out.Get(0, 20).a, 255);
  // The corner's circle is centred at (16, 16). The middle of pixel (5, 5) is about 14.8 away,
  // within the radius of 16; that of pixel (0, 0) is about 21.9 away and so is cut.
  EXPECT_EQ(out.Get(5, 5).a, 255) << "inside the curve";
  EXPECT_GT(out.Get(10, 20).r, 200);
  EXPECT_GT(out.Get(90, 20).b, 200);
}

}  // namespace
}  // namespace engine::ui
