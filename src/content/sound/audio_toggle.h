#pragma once
#include "content/sound/audio_toggle_target.h"
#include "framework/widgets/toggle_button.h"

namespace engine {

// A settings toggle for the master sound, vibration or one sound group: on when its target is
// silent. Shown anew, it takes its target's state without switching anything.
class AudioToggle : public widgets::ToggleButton {
 public:
  using Toggles = AudioToggleTarget::Toggles;

  Toggles ToggleType = Toggles::Sounds;

  void OnCreate() override;
  void OnEnable() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("ToggleType", &AudioToggle::ToggleType);
  }

 protected:
  void OnValueChanged(bool param) override;

 private:
  bool active_ = false;  // false while the toggle is set to its target's state
};

}  // namespace engine
