/*
 * Places an object relative to the edges or centre of what the camera sees at the object's depth.
 * SetAlignment reads the position, has CalculatePosition treat each axis by its own rule, and
 * writes the result back. Place and Offset are inverses under the same rule and view: one turns an
 * offset into a coordinate, the other a coordinate into an offset.
 */
#include "framework/layout/alignment.h"

#include <cmath>
#include <stdexcept>

#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "framework/layout/get_screen.h"

namespace engine {
namespace {

Camera& SceneCamera() {
  Camera* camera = GetScreen::FindCamera();
  if (!camera) throw std::runtime_error("Alignment: no camera in the scene");
  return *camera;
}

// One axis of a rule: min edge, centre, max edge or a fraction of the half view.
enum class Rule { none, low, center, high, relative };

// The cast goes by number, so hAlignment's values must follow the order of Rule: none 0, low 1,
// center 2, high 3, relative 4.
Rule Of(Alignment::hAlignment h) { return static_cast<Rule>(static_cast<int>(h)); }

Rule Of(Alignment::vAlignment v) {
  switch (v) {
    case Alignment::vAlignment::top:
      // Top is the high edge, since y grows upwards in the view's bounds.
      return Rule::high;
    case Alignment::vAlignment::bottom:
      return Rule::low;
    case Alignment::vAlignment::center:
      return Rule::center;
    case Alignment::vAlignment::centerRelative:
      return Rule::relative;
    case Alignment::vAlignment::none:
      break;
  }
  return Rule::none;
}

float Place(Rule rule, float value, float min, float centre, float max, float offset) {
  switch (rule) {
    case Rule::low:
      return min + offset;
    case Rule::center:
      return centre + offset;
    case Rule::high:
      // Offsets are added at either edge, so here a negative one moves the object inwards.
      return max + offset;
    case Rule::relative:
      // The offset counts half views: with centre 2 and max 10, an offset of 0.5 gives 2 + 8 * 0.5
      // = 6, and 1 is the max edge.
      return centre + std::abs(max - centre) * offset;
    case Rule::none:
      break;
  }
  // Without a rule the axis keeps its coordinate and the offset is ignored.
  return value;
}

float Offset(Rule rule, float value, float min, float centre, float max) {
  switch (rule) {
    case Rule::low:
      return value - min;
    case Rule::center:
      return value - centre;
    case Rule::high:
      return value - max;
    case Rule::relative: {
      const float half = std::abs(max - centre);
      // Undoes the example in Place: (6 - 2) / 8 = 0.5. A view without extent gives 0 instead of a
      // division by zero.
      return half == 0 ? 0 : (value - centre) / half;
    }
    case Rule::none:
      break;
  }
  return 0;
}

}  // namespace

void Alignment::OnCreate() {
  // awakeApply chooses between aligning here and in OnStart, so that start-up aligns the object
  // once.
  if (awakeApply) SetAlignment();
}

void Alignment::OnStart() {
  if (!awakeApply) SetAlignment();
}

void Alignment::SetAlignment() {
  // The relative switch overrides both axes, even one set to none, and the offsets are then read
  // as fractions of the half view.
  const hAlignment h = relative ? hAlignment::centerRelative : hAlign;
  const vAlignment v = relative ? vAlignment::centerRelative : vAlign;
  Transform& t = GetTransform();
  // Without a camera SceneCamera throws before SetPosition is called, so the object stays where it
  // was.
  t.SetPosition(CalculatePosition(t.Position(), SceneCamera(), h, v, xOffset, yOffset));
}

void Alignment::GetRelativePosition() {
  const glm::vec2 offset =
      CalculateOffsetForPosition(GetTransform().Position(), SceneCamera(), hAlign, vAlign);
  hAlign = hAlignment::centerRelative;
  vAlign = vAlignment::centerRelative;
  xOffset = offset.x;
  yOffset = offset.y;
}

glm::vec3 Alignment::CalculatePosition(glm::vec3 current, const Camera& camera, hAlignment horizontal,
                                       vAlignment vertical, float x_offset, float y_offset) {
  // The visible area is taken at the object's own depth, as in a perspective view it grows with
  // distance. The z coordinate is passed through unchanged.
  const GetScreen::Bounds b = GetScreen::ViewAt(camera, GetScreen::DepthOf(camera, current));
  return {Place(Of(horizontal), current.x, b.min.x, b.centre.x, b.max.x, x_offset),
          Place(Of(vertical), current.y, b.min.y, b.centre.y, b.max.y, y_offset), current.z};
}

glm::vec2 Alignment::CalculateOffsetForPosition(glm::vec3 position, const Camera& camera,
                                                hAlignment horizontal, vAlignment vertical) {
  const GetScreen::Bounds b = GetScreen::ViewAt(camera, GetScreen::DepthOf(camera, position));
  return {Offset(Of(horizontal), position.x, b.min.x, b.centre.x, b.max.x),
          Offset(Of(vertical), position.y, b.min.y, b.centre.y, b.max.y)};
}

}  // namespace engine
