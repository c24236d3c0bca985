/*
 * Multiplies the element's own colour by its transition tint, channel by channel; the groups'
 * alpha scales opacity alone.
 */
#include "engine/ui/graphic.h"

namespace engine::ui {

Color Graphic::DrawColor(float group_alpha) const {
  return {Tint.r * transition_tint_.r, Tint.g * transition_tint_.g, Tint.b * transition_tint_.b,
          Tint.a * transition_tint_.a * group_alpha};
}

}  // namespace engine::ui
