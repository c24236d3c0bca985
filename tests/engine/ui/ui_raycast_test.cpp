/*
 * Checks which elements a pointer position reaches and in what order. Each test builds canvases
 * and boxes, then asks Hits, which lays the UI out for a 1280 by 720 screen, runs RaycastUi and
 * returns the names of the targets, topmost first.
 */
#include "engine/ui/ui_raycaster.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace engine::ui {
namespace {

class UiRaycastTest : public testing::UiTest {
 protected:
  // Anchor and pivot both sit at (0, 0), so the corner is the box's lower left, measured from the
  // parent's lower left. The Image makes the box something the pointer can hit.
  Object* Box(const std::string& name, Object* parent, glm::vec2 corner, glm::vec2 size) {
    Object* o = Element(name, parent, {0, 0}, corner, size, {0, 0});
    o->AddComponent<Image>();
    return o;
  }
  std::vector<std::string> Hits(glm::vec2 point) {
    // Layout runs again on each call, so a test may change the tree between two calls.
    UiDrawing::Get().Layout({1280, 720});
    std::vector<PointerTarget> out;
    RaycastUi(point, out);
    std::vector<std::string> names;
    for (const PointerTarget& t : out) {
      EXPECT_EQ(t.priority, kUiRaycasterPriority);
      names.push_back(t.object->Name());
    }
    return names;
  }
};

TEST_F(UiRaycastTest, TopmostGraphicComesFirstAcrossCanvases) {
  Object* low = MakeCanvas("Low", 0);
  Object* high = MakeCanvas("High", 1);
  Box("Popup", high, {0, 0}, {100, 100});  // made first, but on the higher canvas
  Object* panel = Box("Panel", low, {0, 0}, {200, 200});
  Box("Button", panel, {10, 10}, {50, 50});
  using Names = std::vector<std::string>;
  // The canvas with the higher sorting order wins although its box was made first; within one
  // canvas a child comes before its parent.
  EXPECT_EQ(Hits({20, 20}), (Names{"Popup", "Button", "Panel"}));
  EXPECT_EQ(Hits({150, 150}), (Names{"Panel"}));
  EXPECT_EQ(Hits({300, 300}), (Names{}));
}

TEST_F(UiRaycastTest, MasksGroupsAndNonTargetsLetThePointerThrough) {
  Object* canvas = MakeCanvas();
  Object* back = Box("Back", canvas, {0, 0}, {400, 400});
  Object* viewport = Box("Viewport", canvas, {0, 0}, {100, 100});
  viewport->GetComponent<Image>()->RaycastTarget = false;
  viewport->AddComponent<RectMask>();
  Box("Row", viewport, {0, 0}, {300, 50});  // reaches past the mask
  Object* ghost = Box("Ghost", canvas, {200, 0}, {100, 100});
  ghost->AddComponent<CanvasGroup>()->BlocksRaycasts = false;
  Box("GhostChild", ghost, {200, 0}, {50, 50});
  Object* label = Element("Label", canvas, {0, 0}, {0, 300}, {100, 100}, {0, 0});
  label->AddComponent<Text>();
  Object* hidden = Box("Hidden", canvas, {0, 200}, {50, 50});
  hidden->SetActive(false);
  using Names = std::vector<std::string>;
  // Viewport clips its child but is no target itself, so it is missing from the names.
  EXPECT_EQ(Hits({50, 20}), (Names{"Row", "Back"}));
  EXPECT_EQ(Hits({150, 20}), (Names{"Back"})) << "the row is cut off outside its mask";
  EXPECT_EQ(Hits({210, 10}), (Names{"Back"})) << "a group that does not block hides its subtree";
  EXPECT_EQ(Hits({10, 310}), (Names{"Back"})) << "text is no raycast target by default";
  EXPECT_EQ(Hits({10, 210}), (Names{"Back"}));
  // With its Image disabled, Back stops answering too, which leaves nothing at this point.
  back->GetComponent<Image>()->SetEnabled(false);
  EXPECT_EQ(Hits({10, 210}), (Names{}));
}

}  // namespace
}  // namespace engine::ui
