#include <gtest/gtest.h>

#include "engine/render/png_file.h"
#include "render_fixture.h"
#include "test_scene.h"

namespace engine::testing {
namespace {

// Draws the small dusk room at picture quality and keeps it beside the tests for a person to look at.
TEST_F(RenderTest, TestScenePictureIsWarmAtTheHeroAndDarkAtTheCorners) {
  const std::unique_ptr<TestScene> scene = MakeTestScene(*renderer_);
  const Image picture = renderer_->Capture(scene->frame, 960, 540, true);
  ASSERT_EQ(picture.Width(), 960);
  EXPECT_TRUE(WritePng(picture, "lamplight_test_scene.png"));
  const glm::vec2 hero(scene->frame.views[0].WorldToScreen({-0.1f, 0.7f, -0.75f}, {960, 540}));
  const Image::Texel centre = picture.Get(int(hero.x), 539 - int(hero.y));
  const Image::Texel corner = picture.Get(4, 4);
  EXPECT_GT(centre.r, centre.b + 40) << "the hero is lit warm";
  EXPECT_GT(Luma(centre), Luma(corner) + 60) << "the light pools in the middle";
  EXPECT_GE(corner.b, corner.g) << "the dark is violet-blue, not grey-green";
}

}  // namespace
}  // namespace engine::testing
