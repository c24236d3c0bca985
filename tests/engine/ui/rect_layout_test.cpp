/*
 * Builds small trees of canvases and elements, runs the layout for a given screen size and
 * compares the resulting rectangles, which are in screen pixels with y up from the bottom left.
 * Layout must run again after a change to a scale, a scaler or the screen, since rectangles are
 * read from its last run. Scaler factors can be asked for directly, without a layout. The last
 * test goes one step further and collects the overlay, to check the order, colour and clipping of
 * what is drawn.
 */
#include <gtest/gtest.h>

#include "engine/render/overlay.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "ui_fixture.h"

namespace engine::ui {
namespace {

using testing::ExpectRect;

class RectLayoutTest : public testing::UiTest {};

TEST_F(RectLayoutTest, AnchorsPivotsAndSizeDeltaPlaceTheRectangle) {
  Object* canvas = MakeCanvas();
  // The size is the span between the anchors plus size_delta, and position moves the pivot from
  // its place within that span. In the last case the anchors span 320 to 960, so the width is 640
  // + 0 and x is 320 + 5 = 325; the height of 60 is centred on 360, which gives y = 330.
  struct Case {
    glm::vec2 anchor_min, anchor_max, pivot, position, size_delta;
    UiRect expected;
  } cases[] = {
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {540, 310, 200, 100}},  // centred
      {{1, 0}, {1, 0}, {1, 0}, {-20, 30}, {100, 50}, {1160, 30, 100, 50}},              // bottom right corner
      {{0, 1}, {0, 1}, {0, 1}, {10, -10}, {80, 40}, {10, 670, 80, 40}},                 // top left corner
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {20, 10, 1240, 700}},          // stretched, inset
      {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 80}, {0, 0, 1280, 80}},                   // bottom bar
      {{0.25f, 0.5f}, {0.75f, 0.5f}, {0, 0.5f}, {5, 0}, {0, 60}, {325, 330, 640, 60}},  // pivot left
  };
  std::vector<Object*> elements;
  for (const Case& c : cases)
    elements.push_back(Stretched("e", canvas, c.anchor_min, c.anchor_max, c.position, c.size_delta, c.pivot));
  UiDrawing::Get().Layout({1280, 720});
  for (size_t i = 0; i < elements.size(); ++i) {
    SCOPED_TRACE(i);
    ExpectRect(RectOf(elements[i]), cases[i].expected);
  }
}

TEST_F(RectLayoutTest, ChildrenFollowTheirParentAndItsScaleAndTheTransformIsDriven) {
  Object* canvas = MakeCanvas();
  Object* panel = Element("Panel", canvas, {0.5f, 0.5f}, {100, 0}, {400, 200});
  // The panel covers 540 to 940 by 260 to 460. The corner hangs by its own top right from the
  // panel's, so it starts at (940 - 20, 460 - 20).
  Object* corner = Element("Corner", panel, {1, 1}, {0, 0}, {20, 20}, {1, 1});
  UiDrawing::Get().Layout({1280, 720});
  ExpectRect(RectOf(corner), {920, 440, 20, 20});
  EXPECT_EQ(panel->GetTransform().LocalPosition(), glm::vec3(100, 0, 0));
  EXPECT_EQ(corner->GetTransform().LocalPosition(), glm::vec3(200, 100, 0))
      << "pivot from the parent's pivot";

  // The panel's pivot stays at (740, 360). The corner's offset of (200, 100) from it halves to
  // (100, 50), which puts its top right at (840, 410), and its size halves to 10.
  panel->GetTransform().SetLocalScale({0.5f, 0.5f, 1});  // shrinks about the panel's pivot
  UiDrawing::Get().Layout({1280, 720});
  ExpectRect(RectOf(panel), {640, 310, 200, 100});
  ExpectRect(RectOf(corner), {830, 400, 10, 10});
}

TEST_F(RectLayoutTest, ScalerKeepsAReferenceLayoutAtEveryAspect) {
  // A 1280x720 layout: a bottom-right button and a centred title, matched halfway.
  Object* canvas = MakeCanvas();
  auto* scaler = canvas->AddComponent<CanvasScaler>();
  // The scaler's ReferenceResolution is left at its default, which the factors below take to be
  // 1280 by 720.
  scaler->MatchWidthOrHeight = 0.5f;
  Object* button = Element("Button", canvas, {1, 0}, {-40, 40}, {160, 80}, {1, 0});
  Object* title = Element("Title", canvas, {0.5f, 1}, {0, -40}, {600, 100}, {0.5f, 1});
  struct Case {
    const char* name;
    glm::vec2 screen;
  } cases[] = {{"16:9", {1920, 1080}}, {"4:3", {1440, 1080}}, {"21:9", {2520, 1080}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiDrawing::Get().Layout(c.screen);
    // Halfway is the geometric mean of the two ratios, not their average. For 1440 by 1080 the
    // ratios are 1.125 and 1.5, and the factor is about 1.299.
    const float factor = std::sqrt((c.screen.x / 1280) * (c.screen.y / 720));
    EXPECT_NEAR(scaler->FactorFor(c.screen), factor, 1e-4f);
    // Anchored to its corner and its edge, at the same scale in both directions.
    const UiRect b = RectOf(button);
    // The margin scales along with the button: at 4:3 the 40 becomes about 52 pixels, so the right
    // edge lies near 1388.
    EXPECT_NEAR(b.Right(), c.screen.x - 40 * factor, 0.01f);
    EXPECT_NEAR(b.y, 40 * factor, 0.01f);
    EXPECT_NEAR(b.width / b.height, 2, 1e-4f);
    const UiRect t = RectOf(title);
    EXPECT_NEAR(t.x + t.width / 2, c.screen.x / 2, 0.01f);
    EXPECT_NEAR(t.Top(), c.screen.y - 40 * factor, 0.01f);
    EXPECT_LT(t.width, c.screen.x) << "the title stays on screen";
  }
  scaler->MatchWidthOrHeight = 1;  // follow height only: a 4:3 screen keeps the heights exactly
  UiDrawing::Get().Layout({1440, 1080});
  // The height ratio alone is 1080 / 720 = 1.5, and 80 * 1.5 = 120.
  EXPECT_NEAR(RectOf(button).height, 120, 0.01f);
}

TEST_F(RectLayoutTest, ExpandScalesByTheSmallerRatioSoTheWholeReferenceFits) {
  Object* canvas = MakeCanvas();
  auto* scaler = canvas->AddComponent<CanvasScaler>();
  scaler->ScreenMatch = ScreenMatchMode::kExpand;
  // The ratios for 2560 by 1080 are 2 and 1.5, so 1.5 wins; for the upright 1080 by 2340 they are
  // 0.84375 and 3.25, so the width decides.
  const std::pair<glm::vec2, float> cases[] = {{{1280, 720}, 1},
                                               {{1680, 720}, 1},
                                               {{960, 720}, 0.75f},
                                               {{2560, 1080}, 1.5f},
                                               {{1080, 2340}, 0.84375f}};
  for (const auto& [screen, factor] : cases) {
    EXPECT_NEAR(scaler->FactorFor(screen), factor, 1e-4f) << screen.x << "x" << screen.y;
    // The reference size times the factor must not pass the screen in either direction; 0.01
    // leaves room for float rounding.
    EXPECT_LE(1280 * scaler->FactorFor(screen), screen.x + 0.01f);
    EXPECT_LE(720 * scaler->FactorFor(screen), screen.y + 0.01f);
  }
}

TEST_F(RectLayoutTest, LayoutGroupsPlaceChildrenWithPaddingSpacingAndAlignment) {
  Object* canvas = MakeCanvas();
  Object* column = Element("Column", canvas, {0, 0}, {0, 0}, {200, 300}, {0, 0});
  auto* vertical = column->AddComponent<VerticalLayoutGroup>();
  // In the order left, right, top, bottom. The first child's top is at 300 - 20 = 280, so A starts
  // at 240 and B at 240 - 5 - 30 = 205. Centred between 10 and 190, A's width of 100 starts at x =
  // 50.
  vertical->Padding = {10, 10, 20, 0};
  vertical->Spacing = 5;
  vertical->ChildAlignment = TextAnchor::kUpperCenter;
  Object* a = Element("A", column, {0, 0}, {999, 999}, {100, 40});  // own anchors are overridden
  Object* b = Element("B", column, {0, 0}, {0, 0}, {60, 30});
  Object* off = Element("Off", column, {0, 0}, {0, 0}, {60, 30});
  // Were it counted, C would land at 145 instead of 180.
  off->SetActive(false);
  Object* c = Element("C", column, {0, 0}, {0, 0}, {80, 20});

  Object* row = Element("Row", canvas, {0, 0}, {300, 0}, {300, 100}, {0, 0});
  auto* horizontal = row->AddComponent<HorizontalLayoutGroup>();
  horizontal->Spacing = 10;
  // The group now sets the widths: 300 less one gap of 10, shared by two, is 145, and the
  // children's own 10 is dropped. Heights are left alone, so R1 sits at (100 - 40) / 2 = 30.
  horizontal->ControlChildWidth = true;
  horizontal->ChildAlignment = TextAnchor::kMiddleLeft;
  Object* r1 = Element("R1", row, {0, 0}, {0, 0}, {10, 40});
  Object* r2 = Element("R2", row, {0, 0}, {0, 0}, {10, 60});

  Object* grid = Element("Grid", canvas, {0, 0}, {700, 0}, {200, 200}, {0, 0});
  auto* cells = grid->AddComponent<GridLayoutGroup>();
  // Three cells need 3 * 50 + 2 * 10 = 170 and a fourth would need 230, more than the width of
  // 200. The cells' own size of 1 by 1 gives way to this one.
  cells->CellSize = {50, 40};
  cells->Spacing = {10, 10};
  std::vector<Object*> items;
  for (int i = 0; i < 5; ++i) items.push_back(Element("Cell", grid, {0, 0}, {0, 0}, {1, 1}));

  UiDrawing::Get().Layout({1280, 720});
  ExpectRect(RectOf(a), {50, 240, 100, 40});
  ExpectRect(RectOf(b), {70, 205, 60, 30});
  ExpectRect(RectOf(c), {60, 180, 80, 20});  // an inactive child takes no place
  ExpectRect(RectOf(r1), {300, 30, 145, 40});
  ExpectRect(RectOf(r2), {455, 20, 145, 60});
  // Three columns fit in 200: rows of three and two, from the top left.
  ExpectRect(RectOf(items[0]), {700, 160, 50, 40});
  ExpectRect(RectOf(items[2]), {820, 160, 50, 40});
  ExpectRect(RectOf(items[3]), {700, 110, 50, 40});
}

TEST_F(RectLayoutTest, ContentSizeFitterTakesTheGroupsPreferredSize) {
  Object* canvas = MakeCanvas();
  // The pivot at the top keeps the upper edge on the screen's top, so the list grows downwards
  // from its initial height of 10.
  Object* list = Element("List", canvas, {0, 1}, {0, 0}, {120, 10}, {0, 1});
  auto* group = list->AddComponent<VerticalLayoutGroup>();
  group->Padding = {4, 4, 6, 6};
  group->Spacing = 2;
  auto* fitter = list->AddComponent<ContentSizeFitter>();
  // Only the height is fitted; the width stays at 120.
  fitter->VerticalFit = FitMode::kPreferredSize;
  for (int i = 0; i < 4; ++i) Element("Row", list, {0, 0}, {0, 0}, {100, 30});
  UiDrawing::Get().Layout({1280, 720});
  ExpectRect(RectOf(list), {0, 720 - 138, 120, 138});  // 6 + 4 * 30 + 3 * 2 + 6
}

TEST_F(RectLayoutTest, DrawingFollowsSortingOrderThenTreeOrderWithGroupAlphaAndMasks) {
  // Made first but sorted higher, so the order of creation can't produce the expected result by
  // chance.
  Object* front = MakeCanvas("Front", 5);
  Object* back = MakeCanvas("Back", 0);
  // Returns the object so that the call can wrap Element and still yield the element.
  auto colour = [](Object* o, Color c) {
    o->AddComponent<Image>()->Tint = c;
    return o;
  };
  Object* panel = colour(Element("Panel", back, {0, 0}, {0, 0}, {100, 100}, {0, 0}), {1, 0, 0, 1});
  auto* group = panel->AddComponent<CanvasGroup>();
  group->Alpha = 0.5f;
  panel->AddComponent<RectMask>();
  // Covers 50 to 150 both ways and so sticks out of the masked panel, which ends at 100.
  Object* inner = Element("Inner", panel, {0, 0}, {50, 50}, {100, 100}, {0, 0});
  auto* inner_group = inner->AddComponent<CanvasGroup>();
  inner_group->Alpha = 0.5f;
  colour(inner, {0, 1, 0, 0.8f});
  colour(Element("Top", front, {0, 0}, {0, 0}, {10, 10}, {0, 0}), {0, 0, 1, 1});
  Object* nested = Element("Nested", back, {0, 0}, {0, 0}, {10, 10}, {0, 0});
  nested->AddComponent<Canvas>()->SortingOrder = 9;
  // Nested lives under Back, whose order is 0; with its own sorting of 9 it is drawn after Front's
  // 5.
  nested->GetComponent<Canvas>()->OverrideSorting = true;
  colour(nested, Color::White());

  Overlay overlay;
  UiDrawing::Get().Collect(overlay, {1280, 720});
  // Stops the test on a wrong count, since the lines below index the quads.
  ASSERT_EQ(overlay.quads.size(), 4u);
  EXPECT_EQ(overlay.quads[0].colour, glm::vec4(1, 0, 0, 0.5f));
  EXPECT_EQ(overlay.quads[1].colour, glm::vec4(0, 1, 0, 0.8f * 0.25f)) << "alphas multiply down the tree";
  // The clip is the whole rectangle of the mask, not its overlap with Inner.
  EXPECT_EQ(overlay.quads[1].clip, glm::ivec4(0, 0, 100, 100)) << "clipped to the mask";
  EXPECT_FALSE(overlay.quads[0].clip) << "a mask clips its children, not itself";
  EXPECT_EQ(overlay.quads[2].colour, glm::vec4(0, 0, 1, 1)) << "the higher canvas after the lower";
  EXPECT_EQ(overlay.quads[3].colour, glm::vec4(1)) << "a nested canvas that overrides sorting goes on top";
}

}  // namespace
}  // namespace engine::ui
