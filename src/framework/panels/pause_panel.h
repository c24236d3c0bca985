#pragma once
#include <memory>

#include "framework/panels/dialogue_panel.h"
#include "platform/input.h"

namespace engine {

class SleeplessSceneBaseOffer;

// The pause panel: shown exactly while the game is paused (except during a fullscreen ad), the
// back key toggles the pause, a tap beside it resumes, and while it shows the screen may sleep.
// Switching it off ends the pause.
class PausePanel : public DialoguePanel {
 public:
  bool show_on_esc = true;
  bool ignore_application_pause = true;  // the panel does not pause the game with the application

  void IgnoreApplicationPause(bool ignore) { ignore_application_pause = ignore; }

  void ShowPannel(bool param, bool use_tween) override;
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  template <class D>
  static void Describe(D& d) {
    DialoguePanel::Describe(d);
    d.Field("show_on_esc", &PausePanel::show_on_esc);
    d.Field("ignore_application_pause", &PausePanel::ignore_application_pause);
  }

 protected:
  void OnBlockerClick() override;

 private:
  void OnPause(bool pause);
  void KeyListener_OnKeyPressed(platform::Key key);
  void OnApplicationPaused(bool paused);

  std::weak_ptr<SleeplessSceneBaseOffer> sleeplessScene_;
};

}  // namespace engine
