#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/tracked.h"
#include "engine/tasks/task.h"
#include "platform/input.h"

namespace engine {

// One size of a developer screenshot: the screen is laid out at width x height (swapped on a
// portrait screen) and the picture drawn `scale` times as large.
struct ScreenResolution {
  int width = 0;
  int height = 0;
  int scale = 1;

  // "(WxH)" of the picture's size.
  std::string ToString(bool isHorizontal) const;
  // Lays the screen out at this size; refuses, with a warning, a shape more than 0.1 from the
  // screen's when the shapes are locked.
  bool SetScreen(float screenAspect, bool isHorizontal, bool lock_aspects) const;
};

// Screenshots on hot keys: one key captures the screen at its own size, the other a series at
// the store's screenshot sizes. The files are PNGs in the data folder, named
// "Sccreenshot_" + local "HH-mm-ss" + "(WxH).png". Nothing makes one by itself.
class ScreenShootTaker : public Tracked, public std::enable_shared_from_this<ScreenShootTaker> {
 public:
  static constexpr const char* editorHotkeyPref = "ScreenShotDefaultKey";

  std::vector<ScreenResolution> resolutions = {
      {1280, 720, 1}, {1104, 621, 2}, {1366, 1024, 2}, {1344, 621, 2}};
  std::function<void(bool)> OnScreenShutter;  // true as a series begins, false as it ends
  bool lockingAspects = false;
  platform::Key resizedCaptureHotkey = platform::Key::None;
  platform::Key defaultCaptureHotkey = platform::Key::None;
  bool canGetShot = true;

  // Both keys are watched through the key listener for as long as the taker lives; without a key
  // for the single capture none is.
  static std::shared_ptr<ScreenShootTaker> Create(platform::Key resizedCapture,
                                                  platform::Key notResizedCapture, bool lockingAspects);

  void AddКesolution(ScreenResolution resolution);
  void TakeScreenShot(platform::Key key);
  void TakeDefaultScreenShot(platform::Key key);

  // The picture of the screen as it is laid out now, `multiplier` times its size, into the data
  // folder; false when no picture could be drawn or written.
  static bool CaptureScreenshot(const std::string& file_name, int multiplier);

 private:
  static Task Series(std::shared_ptr<ScreenShootTaker> taker);
  static std::string BaseName();
};

}  // namespace engine
