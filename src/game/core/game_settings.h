#pragma once
#include <functional>

#include "content/sound/vibration.h"

namespace engine {

// The player's sound, vibration and language choices behind one set of static calls: sounds and
// music are one switch over every group, volumes are the FX and MUSIC groups', and the language
// is only read here.
class GameSettings {
 public:
  using VolumeHandler = std::function<void(float)>;

  // The group's one volume listener; an empty handler takes it away.
  static void OnMusicVolumeChanged(VolumeHandler handler);
  static void OnSoundsVolumeChanged(VolumeHandler handler);
  template <class O>
  static void OnVibroEnabled(O* owner, void (O::*method)(bool), bool subscribe) {
    if (subscribe) {
      Vibration::OnVibroEnabled().Add(owner, method);
    } else {
      Vibration::OnVibroEnabled().Remove(owner, method);
    }
  }
  // Sounds and music are switched together, so there is nothing to tell apart.
  static void OnSoundsEnabled(const std::function<void(bool)>&) {}
  static void OnMusicEnabled(const std::function<void(bool)>&) {}

  static bool IsVibroEnabled();
  static void EnableVibro(bool param);
  static bool IsSoundsEnabled();
  static bool IsMusicEnabled() { return IsSoundsEnabled(); }
  static void EnableSounds(bool param);
  static void EnableMusic(bool param) { EnableSounds(param); }
  static float GetMusicVol();
  static void SetMusicVol(float param);
  static float GetSoundsVol();
  static void SetSoundsVol(float param);
  static int GetCurrentLang();
  static void SetCurrentLang(int) {}
};

}  // namespace engine
