/*
 * Turns two hot keys into PNG screenshots. The key for a single picture captures at once at the
 * current screen size, while the key for a series starts a coroutine that resizes the screen to
 * one resolution after another, waits for a frame to end, captures, and finally restores the
 * original size. canGetShot stays false from the key press until that coroutine finishes, so two
 * series of one taker can't overlap. Both paths name their files from a UTC time stamp plus the
 * picture's size and write through CaptureScreenshot.
 */
#include "framework/tools/screen_shoot_taker.h"

#include <fmt/format.h>

#include <cmath>
#include <ctime>

#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/render/png_file.h"
#include "engine/render/scene_drawing.h"
#include "framework/services/coroutine_handler.h"
#include "framework/services/key_listener.h"
#include "platform/platform.h"

namespace engine {
namespace {

constexpr float kAspectTolerance = 0.1f;
constexpr const char* kNamePrefix = "Sccreenshot_";
constexpr const char* kSizeFormat = "({}x{})";

}  // namespace

// Multiplies by scale, so the name carries the picture's pixels and not the layout size: 1104x621
// at scale 2 gives (2208x1242), or (1242x2208) on a portrait screen.
std::string ScreenResolution::ToString(bool isHorizontal) const {
  return isHorizontal ? fmt::format(kSizeFormat, width * scale, height * scale)
                      : fmt::format(kSizeFormat, height * scale, width * scale);
}

bool ScreenResolution::SetScreen(float screenAspect, bool isHorizontal, bool lock_aspects) const {
  const int a = isHorizontal ? width : height;
  const int b = isHorizontal ? height : width;
  const float shape = float(a) / float(b);
  // On a 1920x1080 screen the aspect is 1.778, so with locked aspects 1280x720 passes, while
  // 1366x1024 (1.334) is off by 0.44 and is refused before the screen size is touched.
  if (lock_aspects && std::abs(shape - screenAspect) > kAspectTolerance) {
    Log::Warning(fmt::format("The current aspect ratio[{}] is too different from the required ({}x{})[{}]",
                             screenAspect, a, b, shape));
    return false;
  }
  Application::SetScreenSize(a, b);
  return true;
}

std::shared_ptr<ScreenShootTaker> ScreenShootTaker::Create(platform::Key resizedCapture,
                                                           platform::Key notResizedCapture,
                                                           bool lockingAspects) {
  auto taker = std::make_shared<ScreenShootTaker>();
  taker->lockingAspects = lockingAspects;
  if (notResizedCapture == platform::Key::None) return taker;
  taker->resizedCaptureHotkey = resizedCapture;
  taker->defaultCaptureHotkey = notResizedCapture;
  // The listener passes every watched key to every handler; each handler checks its own.
  KeyListener::AddKey(resizedCapture, taker.get(), &ScreenShootTaker::TakeScreenShot);
  KeyListener::AddKey(notResizedCapture, taker.get(), &ScreenShootTaker::TakeDefaultScreenShot);
  return taker;
}

void ScreenShootTaker::AddКesolution(ScreenResolution resolution) { resolutions.push_back(resolution); }

std::string ScreenShootTaker::BaseName() {
  // The device gives no time zone: its local time is UTC.
  const std::time_t seconds = std::time_t(Application::GetPlatform().GetClock().UnixMillis() / 1000);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  return fmt::format("{}{:02}-{:02}-{:02}", kNamePrefix, utc.tm_hour, utc.tm_min, utc.tm_sec);
}

bool ScreenShootTaker::CaptureScreenshot(const std::string& file_name, int multiplier) {
  platform::Platform& platform = Application::GetPlatform();
  const Image picture = SceneDrawing::Screenshot(platform, Application::ScreenWidth() * multiplier,
                                                 Application::ScreenHeight() * multiplier);
  if (picture.Width() == 0) {
    Log::Warning(fmt::format("Screen shot {} not taken: nothing to draw with", file_name));
    return false;
  }
  return WritePng(picture, platform.GetFiles().DataFolder() + "/" + file_name);
}

void ScreenShootTaker::TakeDefaultScreenShot(platform::Key key) {
  if (key != defaultCaptureHotkey) return;
  const std::string name = BaseName();
  Log::Info("Screen shot taken: " + name);
  CaptureScreenshot(
      name + fmt::format(kSizeFormat, Application::ScreenWidth(), Application::ScreenHeight()) + ".png", 1);
}

void ScreenShootTaker::TakeScreenShot(platform::Key key) {
  if (key != resizedCaptureHotkey || !canGetShot) return;
  canGetShot = false;
  // The coroutine holds its own shared pointer, so the taker outlives the series even if its owner
  // lets go between frames.
  CoroutineHandler::Start(Series(shared_from_this()));
}

Task ScreenShootTaker::Series(std::shared_ptr<ScreenShootTaker> taker) {
  const std::string name = BaseName();
  Log::Info("Screen shot taken: " + name);
  if (taker->OnScreenShutter) taker->OnScreenShutter(true);
  const int width = Application::ScreenWidth();
  const int height = Application::ScreenHeight();
  // Measured once, before the first resize, so every size is compared with the original screen and
  // not with the previous entry. A square screen counts as portrait.
  const float aspect = float(width) / float(std::max(height, 1));
  const bool horizontal = aspect > 1;
  co_await EndOfFrame();
  // Walks a copy, because a resolution added while the coroutine is suspended could reallocate the
  // vector under the loop.
  for (const ScreenResolution& size : std::vector<ScreenResolution>(taker->resolutions)) {
    if (!size.SetScreen(aspect, horizontal, taker->lockingAspects)) continue;
    const std::string file = name + size.ToString(horizontal) + ".png";
    // Lets a frame end at the new size before the picture is drawn.
    co_await EndOfFrame();
    CaptureScreenshot(file, size.scale);
    co_await EndOfFrame();
  }
  Application::SetScreenSize(width, height);
  if (taker->OnScreenShutter) taker->OnScreenShutter(false);
  taker->canGetShot = true;
}

}  // namespace engine
