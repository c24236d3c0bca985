/*
 * Turns a press of the button on this object into the shared close event, which RateMeModule hears
 * once its state has been built. Without a listener the press switches to the first scene instead.
 */
#include "services/rate_me/close_button.h"

#include "engine/engine.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/settings/qiv_settings.h"

namespace engine::rate_me {

SafeEvent<>& CloseButton::OnClose() {
  static SafeEvent<> event;
  static const bool registered = (AddProcessReset([] { event.Clear(); }), true);
  (void)registered;
  return event;
}

void CloseButton::OnCreate() {
  if (ui::Button* button = GetComponent<ui::Button>()) button->clicked.Add(this, &CloseButton::Click);
}

void CloseButton::Click() {
  if (OnClose()) {
    OnClose().Invoke();
    return;
  }
  SceneLoaderBase::SwitchToScene(QIVSettings::Settings().first_scene_name);
}

}  // namespace engine::rate_me
