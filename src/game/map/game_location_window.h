#pragma once
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/input/clickable_component.h"

namespace engine {

// A location window of story circles over the dimmed map: while it is open the map's back button
// and the small banner are away, and a press beside it or the back key closes it.
class GameLocation_BaseWindow : public Component {
 public:
  static constexpr float kArmDelay = 0.1f;  // seconds, so that the opening press cannot close it

  Ref<ClickableComponent> Background;
  Ref<Object> UIBtnBack;

  void ActiveWindow();
  void DisableWindow();
  // Switch the window off or on without telling anyone.
  void HideWindow() { GetObject().SetActive(false); }
  void ShowWindow() { GetObject().SetActive(true); }
  void OnUpdate() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("Background", &GameLocation_BaseWindow::Background);
    d.Field("UIBtnBack", &GameLocation_BaseWindow::UIBtnBack);
    d.Method("ActiveWindow", &GameLocation_BaseWindow::ActiveWindow);
    d.Method("DisableWindow", &GameLocation_BaseWindow::DisableWindow);
    d.Method("HideWindow", &GameLocation_BaseWindow::HideWindow);
    d.Method("ShowWindow", &GameLocation_BaseWindow::ShowWindow);
  }

 private:
  Task ArmBackground();
  void OnBackgroundDown(PointerEventData& e);
};

// A panel that scene data switches on and off, with the small banner away while it shows.
class GameLocation_BaseParent : public Component {
 public:
  Ref<Object> _panel;

  void Activate();
  void Deactivate();

  template <class D>
  static void Describe(D& d) {
    d.Field("_panel", &GameLocation_BaseParent::_panel);
    d.Method("Activate", &GameLocation_BaseParent::Activate);
    d.Method("Deactivate", &GameLocation_BaseParent::Deactivate);
  }
};

}  // namespace engine
