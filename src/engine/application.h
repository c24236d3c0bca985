#pragma once
#include "engine/core/event.h"

namespace platform {
class Platform;
}

namespace engine {

// The running program as the game sees it: the device, the screen size, and the pause, focus
// and quit notifications. Minimising is the application's pause.
class Application {
 public:
  static platform::Platform& GetPlatform();
  static bool HasPlatform();
  static void SetPlatform(platform::Platform* p);

  static int ScreenWidth();
  static int ScreenHeight();
  static void SetScreenSize(int width, int height);
  static bool IsPaused();
  static bool IsQuitting();
  // Asks the frame loop to end after this frame.
  static void Quit();

  static Event<bool>& Paused();   // true when the application is paused
  static Event<bool>& Focused();  // true when it has focus
  static Event<>& Quitting();

  // The frame loop's side.
  static void SetPaused(bool paused);
  static void SetFocused(bool focused);
  static void Reset();
};

}  // namespace engine
