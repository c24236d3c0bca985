#pragma once
#include <string>

#include "engine/scene/component.h"

namespace engine {

// The testers' overlay over every scene, on the service container: a draggable button with the
// frame rate, a block of live facts (scene, interstitial, banner, time), a time-scale slider, and
// the errors logged so far. Drawn with the immediate-mode controls.
class TestHelper : public Component {
 public:
  struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // screen pixels, y downwards
  };
  static constexpr int kTraceLines = 3;  // of an error's stack trace
  static constexpr int kCharactersPerLine = 55;

  static bool Exists();
  // Adds the overlay to the service container, or destroys it.
  static void SetOn(bool on);

  Rect mainBtnRect, systemInfoRect, errorContentRect;
  int errorsCount = 0;
  int additionalLine = 0;
  int bannerVisibleTime = 0;
  int interShownCount = 0;
  int lastFPS = 0;
  double nextUpdateTime = 0;
  bool open = true;
  bool openErrorsLog = false;
  bool drag = false;
  bool firstChange = false;
  std::string totalSystemInfo, errorContent, errorsList;
  float startTouchX = 0, startTouchY = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

  // Errors go into the log shown by the "ERRORS" button; warnings and plain lines do not.
  void HandleLog(int level, std::string_view condition, std::string_view stack_trace);
  // "<color=red>" below 15 frames a second, "<color=orange>" below 50, else nothing.
  static std::string FpsColour(int fps);
  // The slider's value (0 to 6) as a time scale, in steps of 0.5.
  static float TimeScaleOf(float slider);

 private:
  void CountFullscreenAd() { ++interShownCount; }
  void Draw();
  void RebuildInfo();
  int log_listener_ = -1;
  std::string scene_name_;
  double scene_since_ = 0;  // real seconds when the active scene last changed
};

}  // namespace engine
