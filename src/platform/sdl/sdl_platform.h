#pragma once
#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/curl_web.h"
#include "platform/file_settings_store.h"
#include "platform/folder_files.h"
#include "platform/egl/offscreen_context.h"
#include "platform/platform.h"
#include "platform/sdl/openal_audio_output.h"
#include "platform/sdl/sdl_device.h"
#include "platform/sdl/sdl_event_translator.h"
#include "platform/sdl/sdl_screen.h"
#include "platform/stderr_log_sink.h"
#include "platform/system_clock.h"

namespace platform {

// The real device on a desktop: a resizable window with an OpenGL ES 3.0 context, the sound
// card, the user's folders and the network. Without a display or a sound card it still runs,
// with no screen or a silent AudioOutput.
class SdlPlatform : public Platform {
 public:
  struct Options {
    int width = 1280, height = 720;
    bool fullscreen = false;
    std::string identity = "linux";  // "linux", "android" or "ios"
    std::optional<std::string> data_folder;
    std::string resource_root = "resources";
    std::string ca_bundle;  // empty: the system's authorities
    std::string title = "Lamplight";
    uint64_t seed = 0;
  };
  explicit SdlPlatform(const Options& options);
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  Clock& GetClock() override { return clock_; }
  Input& GetInput() override { return input_; }
  AudioOutput& GetAudio() override { return audio_; }
  Files& GetFiles() override { return files_; }
  SettingsStore& GetSettings() override { return *settings_; }
  Web& GetWeb() override { return web_; }
  SdlDevice& GetDevice() override { return device_; }
  LogSink& GetLog() override { return log_; }
  GraphicsContext* GetScreen() override { return screen_.get(); }
  GraphicsContext* GetOffscreen(int width, int height) override;
  uint64_t RandomSeed() const override { return seed_; }
  // The window, for tools that drive it; none without a display.
  SDL_Window* Window() const { return window_; }

 private:
  // Pumps SDL's queue through the translator each frame.
  class SdlInput : public Input {
   public:
    explicit SdlInput(SdlPlatform& owner, bool arrows_tilt) : owner_(owner), translator_(arrows_tilt) {}
    void Poll(std::vector<InputEvent>& out) override;
    void Acceleration(float& x, float& y, float& z) const override { translator_.Acceleration(x, y, z); }
    void StartTextInput() override { SDL_StartTextInput(); }
    void StopTextInput() override { SDL_StopTextInput(); }

   private:
    SdlPlatform& owner_;
    SdlEventTranslator translator_;
  };

  void UpdateSizes(SdlEventTranslator& translator) const;

  StderrLogSink log_;
  bool video_ = false;
  SDL_Window* window_ = nullptr;
  std::unique_ptr<SdlScreen> screen_;
  SystemClock clock_;
  SdlInput input_;
  OpenAlAudioOutput audio_;
  FolderFiles files_;
  std::unique_ptr<FileSettingsStore> settings_;
  CurlWeb web_;
  SdlDevice device_;
  uint64_t seed_;
  std::unique_ptr<OffscreenContext> offscreen_;
};

// "1280x720" as a size; none when it does not read so.
std::optional<std::pair<int, int>> ParseWindowSize(std::string_view text);

}  // namespace platform
