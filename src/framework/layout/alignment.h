#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "engine/scene/field_codec.h"

namespace engine {

class Camera;

// Snaps its object to an edge or the centre of the scene camera's view, once: at creation, or
// at the first frame when awakeApply is off. centerRelative offsets are fractions of the half
// view, so an object keeps its place relative to the view on every screen shape.
class Alignment : public Component {
 public:
  enum class vAlignment { none = 0, top = 1, center = 2, bottom = 3, centerRelative = 4 };
  enum class hAlignment { none = 0, left = 1, center = 2, right = 3, centerRelative = 4 };

  bool awakeApply = true;
  bool relative = false;  // centerRelative on both axes, whatever the rules say
  vAlignment vAlign = vAlignment::none;
  hAlignment hAlign = hAlignment::none;
  float xOffset = 0;  // world units, or a fraction of the half width for centerRelative
  float yOffset = 0;

  void OnCreate() override;
  void OnStart() override;

  void SetAlignment();
  // Turns the object's present place into centerRelative offsets.
  void GetRelativePosition();

  // The view is measured at the depth of `current`; z does not change.
  static glm::vec3 CalculatePosition(glm::vec3 current, const Camera& camera, hAlignment horizontal,
                                     vAlignment vertical, float xOffset, float yOffset);
  static glm::vec2 CalculateOffsetForPosition(glm::vec3 position, const Camera& camera, hAlignment horizontal,
                                              vAlignment vertical);

  template <class D>
  static void Describe(D& d) {
    d.Field("awakeApply", &Alignment::awakeApply);
    d.Field("relative", &Alignment::relative);
    d.Field("vAlign", &Alignment::vAlign);
    d.Field("hAlign", &Alignment::hAlign);
    d.Field("xOffset", &Alignment::xOffset);
    d.Field("yOffset", &Alignment::yOffset);
    d.Method("SetAlignment", &Alignment::SetAlignment);
    d.Method("GetRelativePosition", &Alignment::GetRelativePosition);
  }
};

template <>
struct EnumNames<Alignment::vAlignment> {
  using V = Alignment::vAlignment;
  static constexpr std::pair<const char*, V> kNames[] = {{"none", V::none},
                                                         {"top", V::top},
                                                         {"center", V::center},
                                                         {"bottom", V::bottom},
                                                         {"centerRelative", V::centerRelative}};
};
template <>
struct EnumNames<Alignment::hAlignment> {
  using H = Alignment::hAlignment;
  static constexpr std::pair<const char*, H> kNames[] = {{"none", H::none},
                                                         {"left", H::left},
                                                         {"center", H::center},
                                                         {"right", H::right},
                                                         {"centerRelative", H::centerRelative}};
};

}  // namespace engine
