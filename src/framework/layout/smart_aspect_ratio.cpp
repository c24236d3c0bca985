/*
 * Rescales a camera's orthographic size or field of view once, from a table of screen shapes.
 * Choose picks an entry by the screen's ratio, SizeForAspect turns its type into a new size, and
 * the component then destroys itself. On a screen of the default shape, or one without a size,
 * OnCreate returns early and the component stays.
 */
#include "framework/layout/smart_aspect_ratio.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/application.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "framework/layout/get_screen.h"

namespace engine {
namespace {

constexpr float kRelativeTolerance = 1e-6f;

bool NearlyEqual(float a, float b) {
  return std::abs(a - b) <= kRelativeTolerance * std::max(std::abs(a), std::abs(b));
}

// Ties go to the even hundredth, as the screen's ratio is rounded.
float RoundToHundredths(float v) { return std::nearbyint(v * 100) / 100; }
// Cutting keeps an entry from landing above the screen it describes: 13/6 becomes 2.16, while a
// 13:6 screen rounds to 2.17.
float CutToHundredths(float v) { return std::trunc(v * 100) / 100; }

}  // namespace

// Ordered from the widest ratio down, as Choose takes the first that fits; a small ratio placed
// early would hide the entries after it.
std::vector<SmartAspectRatio::Aspect> SmartAspectRatio::DefaultAspects() {
  return {{13, 6, 1}, {37, 18, 1}, {18, 9, 1}, {16, 9, 0}, {17, 10, 2}, {16, 10, 2}, {3, 2, 1}, {4, 3, 1}};
}

float SmartAspectRatio::SizeForAspect(float size, float aspect, float fraction, float default_aspect) {
  // Fraction 0 leaves the size alone and fraction 2 multiplies it by default_aspect / aspect. With
  // size 5, a 16:9 default and a 4:3 view, fraction 2 gives 6.67 and fraction 1 gives 5.71.
  return size * default_aspect / ((default_aspect - aspect) * (1 - fraction / 2) + aspect);
}

const SmartAspectRatio::Aspect* SmartAspectRatio::Choose(int width, int height, bool& stop,
                                                         float& default_ratio) const {
  const bool landscape = height < width;
  // Long side over short side, so one table serves both orientations.
  const float screen = landscape ? float(width) / float(height) : float(height) / float(width);
  default_ratio = landscape ? float(defaultAspectX) / float(defaultAspectY)
                            : float(defaultAspectY) / float(defaultAspectX);
  stop = NearlyEqual(screen, default_ratio);
  if (stop) return nullptr;
  const float rounded = RoundToHundredths(screen);
  for (const Aspect& entry : aspects) {
    // A zero height would make the ratio infinite or undefined.
    if (entry.y == 0) continue;
    const float ratio = CutToHundredths(float(entry.x) / float(entry.y));
    // A 1920 by 1200 screen, 1.6, passes over 16:9 (1.77) and 17:10 (1.7) and stops at 16:10. The
    // returned pointer refers into aspects and lasts only while that vector is unchanged.
    if (ratio < rounded || NearlyEqual(ratio, rounded)) return &entry;
  }
  return nullptr;
}

void SmartAspectRatio::OnCreate() {
  const int width = Application::ScreenWidth();
  const int height = Application::ScreenHeight();
  if (width < 1 || height < 1) return;
  bool stop = false;
  float default_ratio = 1;
  const Aspect* chosen = Choose(width, height, stop, default_ratio);
  if (stop) return;
  Camera* camera = GetComponent<Camera>();
  if (chosen && chosen->type != 0 && camera) {
    // The new size follows this camera's own viewport, while the entry was chosen by the whole
    // screen.
    const float aspect = GetScreen::Aspect(*camera);
    if (camera->Projection == View::Projection::kOrthographic) {
      camera->OrthographicSize = SizeForAspect(camera->OrthographicSize, aspect, chosen->type, default_ratio);
    } else {
      // The view's height grows with the tangent of half the vertical field of view.
      const float half_tan = std::tan(glm::radians(camera->FieldOfView) / 2);
      camera->FieldOfView =
          glm::degrees(2 * std::atan(SizeForAspect(half_tan, aspect, chosen->type, default_ratio)));
    }
  }
  World::Get().Destroy(*this);
}

void FieldCodec<SmartAspectRatio::Aspect>::Read(const YAML::Node& n, SmartAspectRatio::Aspect& v,
                                                LoadContext& c) {
  // Keys that are left out keep whatever v already holds.
  if (!n.IsMap()) return c.Fail(n, "expected {x, y, type}");
  for (const auto& item : n) {
    const std::string key = item.first.Scalar();
    if (key == "x")
      FieldCodec<int>::Read(item.second, v.x, c);
    else if (key == "y")
      FieldCodec<int>::Read(item.second, v.y, c);
    else if (key == "type")
      FieldCodec<float>::Read(item.second, v.type, c);
    else
      c.Fail(item.first, "unknown field '" + key + "' of an aspect");
  }
}

}  // namespace engine
