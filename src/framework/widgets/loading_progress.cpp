/*
 * Carries the scene loader's progress event to an image, a text and a rectangle. Each widget looks
 * up its component at creation, clears its display and subscribes on enable, and unsubscribes on
 * disable. An object without the expected component still subscribes, but its updates do nothing.
 */
#include "framework/widgets/loading_progress.h"

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/scenes/scene_loader_base.h"

namespace engine::widgets {

void LoadingIndicator::OnCreate() { indicator = GetComponent<ui::Image>(); }

void LoadingIndicator::OnEnable() {
  // Cleared before subscribing, so that a fill left from an earlier load does not show until the
  // first report.
  if (indicator) indicator->FillAmount = 0;
  SceneLoaderBase::OnLoadProgressChange().Add(this, &LoadingIndicator::UpdateIndicator);
}

void LoadingIndicator::OnDisable() {
  SceneLoaderBase::OnLoadProgressChange().Remove(this, &LoadingIndicator::UpdateIndicator);
}

void LoadingIndicator::UpdateIndicator(float progress) {
  if (indicator) indicator->FillAmount = progress;
}

void LoadingPercent::OnCreate() { percent_field = GetComponent<ui::Text>(); }

void LoadingPercent::OnEnable() {
  if (percent_field) percent_field->Value.clear();
  SceneLoaderBase::OnLoadProgressChange().Add(this, &LoadingPercent::UpdatePercent);
}

void LoadingPercent::OnDisable() {
  SceneLoaderBase::OnLoadProgressChange().Remove(this, &LoadingPercent::UpdatePercent);
}

void LoadingPercent::UpdatePercent(float progress) {
  // Progress 0.256 is written as "25.6 %".
  if (percent_field) percent_field->Value = fmt::format("{:.1f} %", progress * 100);
}

void LoadingProgressRect::OnCreate() { transform = GetComponent<ui::RectTransform>(); }

void LoadingProgressRect::OnEnable() {
  OnLoadProgressChange(0);
  SceneLoaderBase::OnLoadProgressChange().Add(this, &LoadingProgressRect::OnLoadProgressChange);
}

void LoadingProgressRect::OnDisable() {
  SceneLoaderBase::OnLoadProgressChange().Remove(this, &LoadingProgressRect::OnLoadProgressChange);
}

void LoadingProgressRect::OnLoadProgressChange(float progress) {
  // Only x follows the progress: 0.4 gives the anchor {0.4, 1}.
  if (transform) transform->AnchorMax = {progress, 1};
}

}  // namespace engine::widgets
