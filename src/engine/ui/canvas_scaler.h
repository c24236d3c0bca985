#pragma once
#include <glm/vec2.hpp>

#include "engine/scene/field_codec.h"

namespace engine::ui {

enum class ScaleMode { kConstantPixelSize, kScaleWithScreenSize };
// How ScaleWithScreenSize meets a screen of another shape: a blend of the width and height ratios,
// or Expand, the smaller of the two, so that the whole reference layout stays on screen.
enum class ScreenMatchMode { kMatchWidthOrHeight, kExpand };

// How many screen pixels a unit of its root canvas is. With ScaleWithScreenSize a layout made
// for ReferenceResolution keeps its proportions on any screen: the factor blends the width and
// height ratios geometrically, 0 following width, 1 following height.
class CanvasScaler : public Component {
 public:
  ScaleMode Mode = ScaleMode::kScaleWithScreenSize;
  ScreenMatchMode ScreenMatch = ScreenMatchMode::kMatchWidthOrHeight;
  glm::vec2 ReferenceResolution{1280, 720};
  float MatchWidthOrHeight = 0.5f;
  float ScaleFactor = 1;  // constant pixel size only

  float FactorFor(glm::vec2 screen) const;

  template <class D>
  static void Describe(D& d) {
    d.Field("Mode", &CanvasScaler::Mode);
    d.Field("ScreenMatch", &CanvasScaler::ScreenMatch);
    d.Field("ReferenceResolution", &CanvasScaler::ReferenceResolution);
    d.Field("MatchWidthOrHeight", &CanvasScaler::MatchWidthOrHeight);
    d.Field("ScaleFactor", &CanvasScaler::ScaleFactor);
  }
};

}  // namespace engine::ui

namespace engine {
template <>
struct EnumNames<ui::ScaleMode> {
  static constexpr std::pair<const char*, ui::ScaleMode> kNames[] = {
      {"ConstantPixelSize", ui::ScaleMode::kConstantPixelSize},
      {"ScaleWithScreenSize", ui::ScaleMode::kScaleWithScreenSize}};
};
template <>
struct EnumNames<ui::ScreenMatchMode> {
  static constexpr std::pair<const char*, ui::ScreenMatchMode> kNames[] = {
      {"MatchWidthOrHeight", ui::ScreenMatchMode::kMatchWidthOrHeight},
      {"Expand", ui::ScreenMatchMode::kExpand}};
};
}  // namespace engine
