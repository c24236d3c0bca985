#pragma once
#include "framework/core/safe_event.h"

namespace engine {

// The one pause state of the game. Pausing stops game time (time scale 0) and the sound that
// follows the listener, and tells OnPause; resuming restores them. The state follows the
// application going to the background or losing focus, and coming back, except while the game
// has paused itself or a fullscreen ad shows.
class PauseManager {
 public:
  // Told the new state after each change.
  static SafeEvent<bool>& OnPause();
  static bool IsPaused();
  // A pause asked for by the game: the application's own notifications wait until it resumes.
  static void SetPause(bool pause);
  static void TogglePause() { SetPause(!IsPaused()); }

  // The automatic start after the first scene has loaded: from then on the application's pause
  // and focus are followed.
  static void StaticAwake();

 private:
  static void SetPause(bool pause, bool save_state);
  static void ApplicationPaused(bool paused);
  static void ApplicationFocused(bool focused);
  static void FollowApplication();
};

}  // namespace engine
