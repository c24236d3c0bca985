/*
 * Converts the platform's safe area from pixels into anchor fractions for a UI rectangle, and into
 * world points for other layout code. OnUpdate polls through the member Refresh, which passes the
 * area on only when it differs from lastSafeArea; the static overloads skip that comparison.
 */
#include "framework/layout/safe_area_container.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "framework/layout/get_screen.h"
#include "framework/services/next_frame_call.h"
#include "platform/platform.h"

namespace engine {
namespace {

glm::vec3 WorldOf(float x, float y) {
  Camera* camera = GetScreen::FindCamera();
  if (!camera) throw std::runtime_error("SafeAreaContainer: no camera in the scene");
  // An orthographic view is the same at every depth; a perspective one is read on the scene plane.
  const bool ortho = camera->Projection == View::Projection::kOrthographic;
  return camera->ScreenToWorldPoint({x, y, ortho ? 0.f : GetScreen::PlaneDepth(*camera)});
}

// Exact comparison is enough, because lastSafeArea is an unaltered copy of an earlier reading.
bool Same(const platform::SafeArea& a, const platform::SafeArea& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

void SafeAreaContainer::OnCreate() {
  container = GetComponent<ui::RectTransform>();
  if (!container) {
    Log::Error(fmt::format("Cannot apply safe area - no RectTransform found on {}", GetObject().Name()));
    return;
  }
  Refresh();
}

void SafeAreaContainer::OnUpdate() {
  if (container) Refresh();
}

void SafeAreaContainer::Refresh() {
  const platform::SafeArea area = SafeArea();
  if (Same(area, lastSafeArea)) return;
  // Keeps the raw reading: the overload below takes the area by value, so its changes for the
  // ignored axes never reach this copy.
  lastSafeArea = area;
  Refresh(area, container, ignoreX, ignoreY);
}

void SafeAreaContainer::Refresh(Ref<ui::RectTransform> rect, bool IgnoreX, bool IgnoreY) {
  Refresh(SafeArea(), rect, IgnoreX, IgnoreY);
}

void SafeAreaContainer::Refresh(platform::SafeArea area, Ref<ui::RectTransform> rect, bool IgnoreX,
                                bool IgnoreY) {
  if (!rect) return;
  const float w = float(Application::ScreenWidth());
  const float h = float(Application::ScreenHeight());
  // An ignored axis is widened to the whole screen, so its anchors become 0 and 1.
  if (IgnoreX) {
    area.x = 0;
    area.width = w;
  }
  if (IgnoreY) {
    area.y = 0;
    area.height = h;
  }
  if (w < 1 || h < 1) {
    // Avoids dividing by zero below. The retry reads the safe area afresh instead of reusing this
    // one, and the null test on rect runs again by then.
    NextFrameCall::Add([rect, IgnoreX, IgnoreY] { Refresh(rect, IgnoreX, IgnoreY); });
    return;
  }
  // On a 1000 by 2000 screen, an area at (0, 100) of size 1000 by 1800 gives anchors (0, 0.05) and
  // (1, 0.95).
  rect->AnchorMin = {area.x / w, area.y / h};
  rect->AnchorMax = {(area.x + area.width) / w, (area.y + area.height) / h};
}

platform::SafeArea SafeAreaContainer::SafeArea() {
  return Application::GetPlatform().GetDevice().ScreenSafeArea();
}

glm::vec3 SafeAreaContainer::MinSafeAreaWorld() {
  const platform::SafeArea a = SafeArea();
  return WorldOf(a.x, a.y);
}

glm::vec3 SafeAreaContainer::MaxSafeAreaWorld() {
  const platform::SafeArea a = SafeArea();
  return WorldOf(a.x + a.width, a.y + a.height);
}

glm::vec3 SafeAreaContainer::CenterSafeAreaWorld() {
  const platform::SafeArea a = SafeArea();
  return WorldOf(a.x + a.width / 2, a.y + a.height / 2);
}

}  // namespace engine
