/*
 * Places an object against the low edge, centre or high edge of a world rectangle, each axis on
 * its own. CalculatePosition takes the rectangle from SafeAreaContainer or from the camera's view
 * and lets Along pick each coordinate. OnCreate and OnStart test awakeApply in opposite ways, so
 * one of them snaps as long as the flag stays the same between them.
 */
#include "framework/layout/safe_area_alignment.h"

#include <stdexcept>

#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "framework/layout/get_screen.h"
#include "framework/layout/safe_area_container.h"

namespace engine {
namespace {

// The offset is added with its sign at both edges, not turned inward: at a high edge of 5, an
// offset of -0.5 gives 4.5. Rule 0 returns the value and ignores the offset.
float Along(int rule, float value, float min, float centre, float max, float offset) {
  switch (rule) {
    case 1:
      return min + offset;  // left, or bottom below
    case 2:
      return centre + offset;
    case 3:
      return max + offset;
    default:
      return value;
  }
}

// The inverse of Along: 4.5 against a high edge of 5 gives -0.5, which Along turns back into 4.5.
float OffsetAlong(int rule, float value, float min, float centre, float max) {
  switch (rule) {
    case 1:
      return value - min;
    case 2:
      return value - centre;
    case 3:
      return value - max;
    default:
      return 0;
  }
}

// Top is 1 and bottom 3 for the vertical rule; as an axis rule, 1 is the low edge.
int VerticalRule(SafeAreaAlignment::vAlignment v) {
  switch (v) {
    case SafeAreaAlignment::vAlignment::top:
      return 3;
    case SafeAreaAlignment::vAlignment::bottom:
      return 1;
    case SafeAreaAlignment::vAlignment::center:
      return 2;
    case SafeAreaAlignment::vAlignment::none:
      break;
  }
  return 0;
}

}  // namespace

void SafeAreaAlignment::OnCreate() {
  if (awakeApply) SetAlignment();
}

void SafeAreaAlignment::OnStart() {
  if (!awakeApply) SetAlignment();
}

void SafeAreaAlignment::SetAlignment() {
  Camera* camera = GetScreen::FindCamera();
  if (!camera) throw std::runtime_error("SafeAreaAlignment: no camera in the scene");
  Transform& t = GetTransform();
  t.SetPosition(CalculatePosition(t.Position(), *camera, hAlign, vAlign, xOffset, yOffset, relativeSafeArea));
}

glm::vec3 SafeAreaAlignment::CalculatePosition(glm::vec3 current, const Camera& camera, hAlignment horizontal,
                                               vAlignment vertical, float x_offset, float y_offset,
                                               bool relative_safe_area) {
  glm::vec3 min, max, centre;
  if (relative_safe_area) {
    // The container looks up the scene camera itself, so the camera argument has no effect in this
    // branch.
    min = SafeAreaContainer::MinSafeAreaWorld();
    max = SafeAreaContainer::MaxSafeAreaWorld();
    centre = SafeAreaContainer::CenterSafeAreaWorld();
  } else {
    const GetScreen::Bounds b = GetScreen::ViewAt(camera, GetScreen::PlaneDepth(camera));
    min = b.min;
    max = b.max;
    centre = b.centre;
  }
  // The numbers of hAlignment already match Along's rules, so a cast is enough, and renumbering
  // that enum would break it. The vertical enum counts from the top and needs VerticalRule.
  return {Along(static_cast<int>(horizontal), current.x, min.x, centre.x, max.x, x_offset),
          Along(VerticalRule(vertical), current.y, min.y, centre.y, max.y, y_offset), current.z};
}

glm::vec2 SafeAreaAlignment::CalculateOffsetForPosition(glm::vec3 position, const Camera& camera,
                                                        hAlignment horizontal, vAlignment vertical) {
  const GetScreen::Bounds b = GetScreen::ViewAt(camera, GetScreen::PlaneDepth(camera));
  return {OffsetAlong(static_cast<int>(horizontal), position.x, b.min.x, b.centre.x, b.max.x),
          OffsetAlong(VerticalRule(vertical), position.y, b.min.y, b.centre.y, b.max.y)};
}

}  // namespace engine
