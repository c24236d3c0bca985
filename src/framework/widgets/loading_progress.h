#pragma once
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine::ui {
class Image;
class Text;
class RectTransform;
}  // namespace engine::ui

namespace engine::widgets {

// The scene-change screen's progress widgets: each follows the loader's progress (0 to 1) while
// it is enabled.

// Fills its image by the progress, from empty at each enable.
class LoadingIndicator : public Component {
 public:
  Ref<ui::Image> indicator;  // found at creation

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void UpdateIndicator(float progress);
};

// Writes the progress as a percentage with one decimal; empty until the first report.
class LoadingPercent : public Component {
 public:
  Ref<ui::Text> percent_field;  // found at creation

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void UpdatePercent(float progress);
};

// Stretches its rectangle's upper anchor to the progress, so a bar anchored at the left grows.
class LoadingProgressRect : public Component {
 public:
  Ref<ui::RectTransform> transform;  // found at creation

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLoadProgressChange(float progress);
};

}  // namespace engine::widgets
