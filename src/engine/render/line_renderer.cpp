/*
 * Turns the component's fields into one Line appended to the frame.
 */
#include "engine/render/line_renderer.h"

namespace engine {

void LineRenderer::Collect(SceneFrame& out) const {
  Line line;
  line.from = From;
  line.to = To;
  line.width = Width;
  line.colour = Colour.Vec();
  if (Emission > 0) {
    line.blend = Blend::kAdditive;
    // Only the rgb is scaled by the strength; alpha stays as set.
    line.colour = glm::vec4(glm::vec3(line.colour) * Emission, line.colour.a);
  }
  line.layer = GetObject().Layer();
  out.frame.lines.push_back(line);
}

}  // namespace engine
