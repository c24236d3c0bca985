/*
 * Checks how cameras and objects are fitted to the shape of the screen and to the device's safe
 * area. A test sets the screen size, builds a camera or a rectangle, adds the layout component and
 * compares the result with numbers worked out from the view. The screen size is application-wide
 * state and the safe area belongs to the simulated device, so they are set before the component
 * that reads them. Some results are expected as soon as the component is added, others after a
 * call to driver.Frame().
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/trigonometric.hpp>
#include <string>

#include "engine/application.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "framework/framework_driver.h"
#include "framework/layout/alignment.h"
#include "framework/layout/get_screen.h"
#include "framework/layout/rect_transform_utils.h"
#include "framework/layout/safe_area_alignment.h"
#include "framework/layout/safe_area_container.h"
#include "framework/layout/smart_aspect_ratio.h"

namespace engine {
namespace {

struct LayoutTest : ::testing::Test {
  testing::FrameworkDriver driver;

  // The default position is ten units in front of the plane z = 0, the distance the perspective
  // sums below rely on. Both the size and the field of view are set, whichever projection is
  // chosen: half the height is 5 units in an orthographic view and 10 * tan(15°), about 2.68, in a
  // perspective one. The name "Main Camera" matters too, since GetScreen::FindCamera looks for it.
  Camera& MakeCamera(View::Projection projection, glm::vec3 position = {0, 0, -10}) {
    Object* o = Object::Create("Main Camera");
    o->GetTransform().SetPosition(position);
    Camera* camera = o->AddComponent<Camera>();
    camera->Projection = projection;
    camera->OrthographicSize = 5;
    camera->FieldOfView = 30;
    return *camera;
  }
  // Returns a reference into the simulated device's facts, so assigning to it changes what the
  // device reports from then on.
  platform::SafeArea& SafeArea() { return driver.Platform().GetDevice().GetFacts().safe_area; }
};

struct AspectCase {
  int width, height;
  float size_factor;  // new size over old, 1 when unchanged
};

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second
// ::testing::Test base beside the one LayoutTest already has.
class SmartAspectRatioTest : public LayoutTest, public ::testing::WithParamInterface<AspectCase> {};

TEST_P(SmartAspectRatioTest, FitsBothKindsOfCameraOnceAndLeaves) {
  const AspectCase c = GetParam();
  Application::SetScreenSize(c.width, c.height);
  Camera& ortho = MakeCamera(View::Projection::kOrthographic);
  ortho.GetObject().AddComponent<SmartAspectRatio>();
  Camera& perspective = MakeCamera(View::Projection::kPerspective);
  perspective.GetObject().AddComponent<SmartAspectRatio>();

  // Read before any frame has run, so the fit has to happen while the component is being added.
  // For 2560x1600 the size becomes 5 * 1.111, about 5.56.
  EXPECT_NEAR(ortho.OrthographicSize, 5 * c.size_factor, 5e-3);
  // A perspective view's height at any depth follows the tangent of half its field of view.
  const float half_tan = std::tan(glm::radians(perspective.FieldOfView) / 2);
  EXPECT_NEAR(half_tan / std::tan(glm::radians(15.f)), c.size_factor, 1e-3);

  driver.Frame();
  // Cross-multiplying whole numbers compares the shape with 16:9 without rounding: 1920 * 9 and
  // 1080 * 16 are both 17280. At exactly 16:9 the component stays on the camera. On the other
  // shapes it is gone after one frame, even at 1280x1024, where the size was left as it was.
  const bool fitted_or_searched = c.width * 9 != c.height * 16;
  EXPECT_EQ(ortho.GetObject().GetComponent<SmartAspectRatio>() == nullptr, fitted_or_searched);
}

INSTANTIATE_TEST_SUITE_P(ScreenShapes, SmartAspectRatioTest,
                         ::testing::Values(AspectCase{1920, 1080, 1},        // the default shape
                                           AspectCase{2340, 1080, 0.901f},   // 13:6, mixed
                                           AspectCase{2048, 1536, 1.143f},   // 4:3, mixed
                                           AspectCase{2560, 1600, 1.111f},   // 16:10 keeps the width
                                           AspectCase{1280, 1024, 1},        // below every entry
                                           AspectCase{1080, 2340, 1.0986f},  // portrait
                                           AspectCase{2520, 1080, 0.865f}    // 21:9, mixed
                                           ),
                         [](const auto& info) {
                           // GoogleTest accepts letters, digits and underscores in these names and
                           // needs them unique, hence "1920x1080" with an x between the numbers.
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST_F(LayoutTest, AFittedPerspectiveCameraKeepsTheSidesOfTheWideViewOnANarrowScreen) {
  // A point at 80% of the 16:9 view's half width, on the scene plane.
  const glm::vec3 side{0.8f * 10 * std::tan(glm::radians(15.f)) * 16 / 9, 0, 0};
  Application::SetScreenSize(1024, 768);
  Camera& plain = MakeCamera(View::Projection::kPerspective);
  // The point lies about 3.81 units to the side, while an unfitted 4:3 view reaches 2.68 * 4 / 3,
  // about 3.57. It therefore lands near pixel 1058, off the screen.
  EXPECT_GT(plain.WorldToScreenPoint(side).x, 1024);
  plain.GetObject().AddComponent<SmartAspectRatio>();
  // The 4:3 factor of 1.143 widens the half width to about 4.08 units, which brings the same point
  // back to roughly pixel 990.
  const float x = plain.WorldToScreenPoint(side).x;
  EXPECT_GT(x, 512);
  EXPECT_LT(x, 1024);
}

TEST_F(LayoutTest, FindCameraPrefersTheTagThenTheNameThenTheFirst) {
  Camera& first = MakeCamera(View::Projection::kOrthographic);
  first.GetObject().SetName("Other");
  EXPECT_EQ(GetScreen::FindCamera(), &first);
  // Keeps the name that MakeCamera gives, so it wins over the older camera called "Other".
  Camera& named = MakeCamera(View::Projection::kOrthographic);
  EXPECT_EQ(GetScreen::FindCamera(), &named);
  Camera& tagged = MakeCamera(View::Projection::kOrthographic);
  // Renamed so that the tag alone can explain why this camera is chosen over the named one.
  tagged.GetObject().SetName("Third");
  tagged.GetObject().SetTag("MainCamera");
  EXPECT_EQ(GetScreen::FindCamera(), &tagged);
}

TEST_F(LayoutTest, ScreenBoundsOfAnOrthographicAndAPerspectiveView) {
  Application::SetScreenSize(1600, 800);
  // The screen is twice as wide as high, so a half height of 5 gives a half width of 10. The
  // camera's own x and y shift the bounds, which run from -9 to 11 and from -3 to 7.
  MakeCamera(View::Projection::kOrthographic, {1, 2, -10});
  EXPECT_FLOAT_EQ(GetScreen::Left(), 1 - 10);
  EXPECT_FLOAT_EQ(GetScreen::Right(), 1 + 10);
  EXPECT_FLOAT_EQ(GetScreen::Bottom(), 2 - 5);
  EXPECT_FLOAT_EQ(GetScreen::Top(), 2 + 5);
  EXPECT_FLOAT_EQ(GetScreen::Width(), 20);
  EXPECT_FLOAT_EQ(GetScreen::Height(), 10);
  // The bounds are asked for without naming a camera, and both cameras here have the same name, so
  // the first has to go before the second is measured.
  World::Get().Destroy(GetScreen::FindCamera()->GetObject());
  driver.Frame();

  // Ten units from the scene plane through the origin.
  Camera& perspective = MakeCamera(View::Projection::kPerspective);
  const float half = 10 * std::tan(glm::radians(15.f));
  EXPECT_NEAR(GetScreen::Top(), half, 1e-4);
  EXPECT_NEAR(GetScreen::Right(), 2 * half, 1e-4);
  // The screen's corner lands on the view's corner.
  const glm::vec2 corner = GetScreen::WorldToScreenPoint(GetScreen::MaxWorld(perspective));
  EXPECT_NEAR(corner.x, 1600, 0.5);
  EXPECT_NEAR(corner.y, 800, 0.5);
}

struct AlignCase {
  Alignment::hAlignment h;
  float x_offset;
  float expected_x;
};

class AlignmentTest : public LayoutTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(AlignmentTest, PlacesTheObjectAndMeasuresItBack) {
  const AlignCase c = GetParam();
  Application::SetScreenSize(1600, 800);
  Camera& camera = MakeCamera(View::Projection::kOrthographic);  // x from -10 to 10
  // The rule picks the edge or centre and the offset is added to it: left with 1 gives -10 + 1 =
  // -9. For centerRelative the offset is a share of the half width, so -0.5 gives -0.5 * 10 = -5.
  // With none the object keeps its x of 3 and the offset is ignored.
  const glm::vec3 placed =
      Alignment::CalculatePosition({3, 4, 7}, camera, c.h, Alignment::vAlignment::none, c.x_offset, 0);
  EXPECT_FLOAT_EQ(placed.x, c.expected_x);
  EXPECT_FLOAT_EQ(placed.y, 4);
  EXPECT_FLOAT_EQ(placed.z, 7);
  // The reverse sum must return the offset that went in. The none rule is left out because the
  // offset had no part in that position.
  if (c.h != Alignment::hAlignment::none) {
    EXPECT_FLOAT_EQ(Alignment::CalculateOffsetForPosition(placed, camera, c.h, Alignment::vAlignment::none).x,
                    c.x_offset);
  }
}

INSTANTIATE_TEST_SUITE_P(Rules, AlignmentTest,
                         ::testing::Values(AlignCase{Alignment::hAlignment::none, 1, 3},
                                           AlignCase{Alignment::hAlignment::left, 1, -9},
                                           AlignCase{Alignment::hAlignment::center, 1, 1},
                                           AlignCase{Alignment::hAlignment::right, -1, 9},
                                           AlignCase{Alignment::hAlignment::centerRelative, 1, 10},
                                           AlignCase{Alignment::hAlignment::centerRelative, -0.5f, -5}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(LayoutTest, RelativeAlignmentKeepsItsPlaceOnAWiderScreen) {
  Application::SetScreenSize(1600, 900);
  MakeCamera(View::Projection::kPerspective);
  Object* o = Object::Create("Marker");
  o->GetTransform().SetPosition({2, 1, 0});
  auto* alignment = o->AddComponent<Alignment>();  // rules none: stays put
  alignment->hAlign = Alignment::hAlignment::centerRelative;
  alignment->vAlign = Alignment::vAlignment::centerRelative;
  // Stores the present place as shares of the half view, here about 2 / 4.76 = 0.42 across. It has
  // to run before the screen changes shape.
  alignment->GetRelativePosition();
  const float right = GetScreen::Right();
  const float top = GetScreen::Top();

  Application::SetScreenSize(2100, 900);
  // Moving the marker to the origin shows that SetAlignment works from the stored shares and not
  // from where the object stands.
  o->GetTransform().SetPosition({0, 0, 0});
  alignment->SetAlignment();
  // The wider view reaches about 6.25 units to the right, so the marker moves from x = 2 to about
  // 2.63. Its height stays at 1 because the vertical view is unchanged.
  EXPECT_NEAR(o->GetTransform().Position().x / GetScreen::Right(), 2 / right, 1e-5);
  EXPECT_NEAR(o->GetTransform().Position().y / GetScreen::Top(), 1 / top, 1e-5);
}

TEST_F(LayoutTest, AlignmentAtTheFirstFrameWhenNotAtCreation) {
  Application::SetScreenSize(1600, 800);
  MakeCamera(View::Projection::kOrthographic);
  Object* o = Object::Create("Late");
  auto* alignment = o->AddComponent<Alignment>();
  alignment->awakeApply = false;
  alignment->hAlign = Alignment::hAlignment::left;
  // Setting the rule moves nothing by itself; the object waits for its first frame.
  EXPECT_FLOAT_EQ(o->GetTransform().Position().x, 0);
  driver.Frame();
  EXPECT_FLOAT_EQ(o->GetTransform().Position().x, -10);
}

TEST_F(LayoutTest, SafeAreaContainerAnchorsToTheSafeAreaAndFollowsIt) {
  Application::SetScreenSize(1080, 2340);
  SafeArea() = {0, 80, 1080, 2160};
  Object* o = Object::Create("Safe");
  auto* rect = o->AddComponent<ui::RectTransform>();
  o->AddComponent<SafeAreaContainer>();
  EXPECT_EQ(rect->AnchorMin, glm::vec2(0, 80.f / 2340));
  // The upper anchor is the area's start plus its size over the screen: (80 + 2160) / 2340, about
  // 0.957.
  EXPECT_NEAR(rect->AnchorMax.y, 0.9573f, 1e-4);

  SafeArea() = {40, 0, 1000, 2340};
  driver.Frame();
  EXPECT_EQ(rect->AnchorMin, glm::vec2(40.f / 1080, 0));
  EXPECT_EQ(rect->AnchorMax, glm::vec2(1040.f / 1080, 1));

  Object* full = Object::Create("Full height");
  auto* full_rect = full->AddComponent<ui::RectTransform>();
  // The last flag gives up the vertical insets, so the anchors run from 0 to 1 in height instead
  // of from 0.034 to 0.957.
  SafeAreaContainer::Refresh({0, 80, 1080, 2160}, full_rect, false, true);
  EXPECT_EQ(full_rect->AnchorMin, glm::vec2(0, 0));
  EXPECT_EQ(full_rect->AnchorMax, glm::vec2(1, 1));
}

TEST_F(LayoutTest, ASafeAreaFitWaitsForTheScreenToHaveASize) {
  Application::SetScreenSize(0, 0);
  Object* o = Object::Create("Safe");
  auto* rect = o->AddComponent<ui::RectTransform>();
  SafeAreaContainer::Refresh({0, 0, 640, 360}, rect, false, false);
  // With a screen of zero size there is nothing to divide by, so the anchors keep their starting
  // value of one half.
  EXPECT_EQ(rect->AnchorMax, glm::vec2(0.5f));
  driver.Frame();  // still no size: asks again
  SafeArea() = {0, 0, 320, 360};
  Application::SetScreenSize(640, 360);
  driver.Frame();
  // The retry reads the device's area at that moment, 320 / 640 = 0.5 across. The 640 wide area
  // first passed to Refresh would have given 1.
  EXPECT_EQ(rect->AnchorMax, glm::vec2(0.5f, 1));
}

TEST_F(LayoutTest, SafeAreaContainerWithoutARectangleSaysSoAndStaysInert) {
  Object* o = Object::Create("Bare");
  o->AddComponent<SafeAreaContainer>();
  driver.Frame();
  // One line covers both the creation and the frame after it: the message is not repeated while
  // the component stays without a rectangle.
  EXPECT_EQ(driver.LogLines("Cannot apply safe area - no ").size(), 1u);
}

TEST_F(LayoutTest, SafeAreaAlignmentUsesTheSafeAreaOrTheWholeView) {
  Application::SetScreenSize(1600, 800);
  SafeArea() = {100, 0, 1400, 800};
  MakeCamera(View::Projection::kOrthographic);  // x from -10 to 10: 80 pixels a unit
  Object* o = Object::Create("Badge");
  auto* a = o->AddComponent<SafeAreaAlignment>();
  a->hAlign = SafeAreaAlignment::hAlignment::left;
  a->vAlign = SafeAreaAlignment::vAlignment::top;
  a->xOffset = 0.5f;
  a->SetAlignment();
  // The safe area starts 100 pixels in, which is 1.25 units, so the badge stands at -10 + 1.25 +
  // 0.5 = -8.25.
  EXPECT_NEAR(o->GetTransform().Position().x, -10 + 100.f / 80 + 0.5f, 1e-4);
  EXPECT_NEAR(o->GetTransform().Position().y, 5, 1e-4);

  a->relativeSafeArea = false;
  a->SetAlignment();
  EXPECT_NEAR(o->GetTransform().Position().x, -9.5f, 1e-4);
  // Measured from the edges of the whole view: -9.5 is half a unit inside the left edge at -10,
  // and 4 is one unit below the top at 5.
  const glm::vec2 offset = SafeAreaAlignment::CalculateOffsetForPosition(
      {-9.5f, 4, 0}, *GetScreen::FindCamera(), SafeAreaAlignment::hAlignment::left,
      SafeAreaAlignment::vAlignment::top);
  EXPECT_NEAR(offset.x, 0.5f, 1e-4);
  EXPECT_NEAR(offset.y, -1, 1e-4);
}

TEST_F(LayoutTest, CenterPivotKeepsTheRectangleInPlace) {
  Object* o = Object::Create("Panel");
  auto* rect = o->AddComponent<ui::RectTransform>();
  rect->Pivot = {0, 1};
  rect->SizeDelta = {200, 100};
  rect->AnchoredPosition = {10, 20};
  o->GetTransform().SetLocalScale({2, 3, 1});
  RectTransformUtils::CenterPivot(*rect);
  EXPECT_EQ(rect->Pivot, glm::vec2(0.5f));
  // Moving the pivot must be made up for by the scaled size, or the panel would jump. Across, half
  // of 200 at scale 2 adds 200 to 10; down, half of 100 at scale 3 takes 150 from 20, which leaves
  // (210, -130).
  EXPECT_EQ(rect->AnchoredPosition, glm::vec2(10 + 0.5f * 200 * 2, 20 - 0.5f * 100 * 3));
  // A product of nothing is one, not zero.
  EXPECT_EQ(RectTransformUtils::MultiplyV2({}), glm::vec2(1));
}

}  // namespace
}  // namespace engine
