#pragma once
#include <glm/vec3.hpp>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "platform/device.h"

namespace engine {

namespace ui {
class RectTransform;
}

// Keeps a UI rectangle anchored to the screen's safe area (the part that notches and rounded
// corners leave free), checking each frame; either axis may take the whole screen instead.
class SafeAreaContainer : public Component {
 public:
  bool ignoreX = false;  // the full screen width
  bool ignoreY = false;  // the full screen height
  Ref<ui::RectTransform> container;
  platform::SafeArea lastSafeArea{};

  void OnCreate() override;
  void OnUpdate() override;
  void Refresh();

  static void Refresh(Ref<ui::RectTransform> rect, bool IgnoreX, bool IgnoreY);
  // A screen without a size yet tries again on the next frame.
  static void Refresh(platform::SafeArea safeArea, Ref<ui::RectTransform> rect, bool IgnoreX, bool IgnoreY);

  // The platform's safe area, in pixels from the bottom left.
  static platform::SafeArea SafeArea();
  // Its corners and centre in the world, through the scene camera on the scene
  // plane (GetScreen).
  static glm::vec3 MinSafeAreaWorld();
  static glm::vec3 MaxSafeAreaWorld();
  static glm::vec3 CenterSafeAreaWorld();
  static float left() { return MinSafeAreaWorld().x; }
  static float bottom() { return MinSafeAreaWorld().y; }
  static float right() { return MaxSafeAreaWorld().x; }
  static float top() { return MaxSafeAreaWorld().y; }

  template <class D>
  static void Describe(D& d) {
    d.Field("ignoreX", &SafeAreaContainer::ignoreX);
    d.Field("ignoreY", &SafeAreaContainer::ignoreY);
  }
};

}  // namespace engine
