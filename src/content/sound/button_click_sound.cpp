/*
 * Starts the click sound named in the project settings and then asks for a vibration of 20 ms; a
 * tap and a direct call to Play take the same path.
 */
#include "content/sound/button_click_sound.h"

#include "content/sound/audio_controller_base.h"
#include "content/sound/vibration.h"
#include "framework/settings/qiv_settings.h"

namespace engine {

void ButtonClickSound::Play() {
  AudioControllerBase::Play(std::vector<std::string>{QIVSettings::Settings().click_btn_sound})
      .IgnorePause(true)
      .Start();
  Vibration::Vibrate(kVibrateMilliseconds);
}

void ButtonClickSound::OnPointerClick(PointerEventData&) { Play(); }

}  // namespace engine
