#pragma once
#include "engine/scene/field_codec.h"

namespace engine::ui {

enum class FitMode { kUnconstrained, kPreferredSize };

// Sizes its rectangle to what its content wants: the text on the object, or the layout group's
// children. Width first, so that wrapped text is measured at the width it gets.
class ContentSizeFitter : public Component {
 public:
  FitMode HorizontalFit = FitMode::kUnconstrained;
  FitMode VerticalFit = FitMode::kUnconstrained;

  template <class D>
  static void Describe(D& d) {
    d.Field("HorizontalFit", &ContentSizeFitter::HorizontalFit);
    d.Field("VerticalFit", &ContentSizeFitter::VerticalFit);
  }
};

}  // namespace engine::ui

namespace engine {
template <>
struct EnumNames<ui::FitMode> {
  static constexpr std::pair<const char*, ui::FitMode> kNames[] = {
      {"Unconstrained", ui::FitMode::kUnconstrained}, {"PreferredSize", ui::FitMode::kPreferredSize}};
};
}  // namespace engine
