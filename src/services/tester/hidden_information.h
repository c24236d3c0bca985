#pragma once
#include <string>

#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace engine {

// The hidden tester window's door: six quick taps on the object that carries it leave the scene
// for an empty scene "HiddenInfo" that asks for the access code, then show the tester window,
// whose Close returns to the scene that was left.
class HiddenInformation : public Component, public PointerClickHandler {
 public:
  class AccessWindow;
  class HiddenWindow;

  static constexpr const char* sceneName = "HiddenInfo";
  static constexpr int required_clicks = 6;
  static constexpr double kTapWindowSeconds = 8;
  static constexpr float kReferenceSize = 700;  // both windows' canvas, square
  static constexpr int kSortingOrder = -500;

  bool active = true;  // taps count only while set
  int clicksInRow = 0;

  void OnPointerClick(PointerEventData& e) override;
  // One tap, from a click on the object or a press on its collider.
  void CountTap();

  // Leaves the active scene for the access window.
  static void ShowAccessWindow();
  // Builds and shows the tester window over the empty scene.
  static void ShowWindow(const std::string& back_to_scene_name);
  // The access code of the project settings.
  static std::string PassValue();

  template <class D>
  static void Describe(D& d) {
    d.Field("active", &HiddenInformation::active);
  }

 private:
  Task ResetAfterWindow();
};

}  // namespace engine
