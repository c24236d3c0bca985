#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "engine/scene/field_codec.h"

namespace engine {

class Camera;

// Snaps its object to an edge or the centre of the screen's safe area (or of the whole view),
// once: at creation, or at the first frame when awakeApply is off.
class SafeAreaAlignment : public Component {
 public:
  enum class vAlignment { none = 0, top = 1, center = 2, bottom = 3 };
  enum class hAlignment { none = 0, left = 1, center = 2, right = 3 };

  bool awakeApply = true;
  bool relativeSafeArea = true;  // the safe area rather than the whole camera view
  vAlignment vAlign = vAlignment::none;
  hAlignment hAlign = hAlignment::none;
  float xOffset = 0;  // world units
  float yOffset = 0;

  void OnCreate() override;
  void OnStart() override;
  void SetAlignment();

  // z does not change.
  static glm::vec3 CalculatePosition(glm::vec3 current, const Camera& mainCamera, hAlignment horizontal,
                                     vAlignment vertical, float xOffset, float yOffset,
                                     bool relativeSafeArea);
  // Measured against the whole camera view, never the safe area.
  static glm::vec2 CalculateOffsetForPosition(glm::vec3 position, const Camera& mainCamera,
                                              hAlignment horizontal, vAlignment vertical);

  template <class D>
  static void Describe(D& d) {
    d.Field("awakeApply", &SafeAreaAlignment::awakeApply);
    d.Field("relativeSafeArea", &SafeAreaAlignment::relativeSafeArea);
    d.Field("vAlign", &SafeAreaAlignment::vAlign);
    d.Field("hAlign", &SafeAreaAlignment::hAlign);
    d.Field("xOffset", &SafeAreaAlignment::xOffset);
    d.Field("yOffset", &SafeAreaAlignment::yOffset);
    d.Method("SetAlignment", &SafeAreaAlignment::SetAlignment);
  }
};

template <>
struct EnumNames<SafeAreaAlignment::vAlignment> {
  using V = SafeAreaAlignment::vAlignment;
  static constexpr std::pair<const char*, V> kNames[] = {
      {"none", V::none}, {"top", V::top}, {"center", V::center}, {"bottom", V::bottom}};
};
template <>
struct EnumNames<SafeAreaAlignment::hAlignment> {
  using H = SafeAreaAlignment::hAlignment;
  static constexpr std::pair<const char*, H> kNames[] = {
      {"none", H::none}, {"left", H::left}, {"center", H::center}, {"right", H::right}};
};

}  // namespace engine
