/*
 * Wraps a platform and passes its calls on, handing out its own screen context in place of the
 * real one so that each Present is counted on the way. Tests compare FramesShown before and after
 * a wait to learn whether anything was drawn.
 */
#pragma once
#include <memory>

#include "platform/platform.h"

namespace app_testing {

// A device that is another one in every way, except that it counts the frames shown on its
// screen.
class CountingPlatform : public platform::Platform {
 public:
  explicit CountingPlatform(std::unique_ptr<platform::Platform> real)
      : real_(std::move(real)), screen_(real_->GetScreen()) {}

  int FramesShown() const { return screen_.presents; }

  platform::Clock& GetClock() override { return real_->GetClock(); }
  platform::Input& GetInput() override { return real_->GetInput(); }
  platform::AudioOutput& GetAudio() override { return real_->GetAudio(); }
  platform::Files& GetFiles() override { return real_->GetFiles(); }
  platform::SettingsStore& GetSettings() override { return real_->GetSettings(); }
  platform::Web& GetWeb() override { return real_->GetWeb(); }
  platform::Device& GetDevice() override { return real_->GetDevice(); }
  platform::LogSink& GetLog() override { return real_->GetLog(); }
  // Stays null when the real platform has no screen, so a caller's test for a window still works
  // and the forwarding methods below are not reached with a null context.
  platform::GraphicsContext* GetScreen() override { return screen_.real ? &screen_ : nullptr; }
  // The real context is returned unwrapped, so offscreen presents do not count as frames shown.
  platform::GraphicsContext* GetOffscreen(int width, int height) override {
    return real_->GetOffscreen(width, height);
  }
  uint64_t RandomSeed() const override { return real_->RandomSeed(); }

 private:
  struct CountingScreen : platform::GraphicsContext {
    explicit CountingScreen(platform::GraphicsContext* r) : real(r) {}
    void MakeCurrent() override { real->MakeCurrent(); }
    void Present() override {
      ++presents;
      real->Present();
    }
    void* GetProcAddress(const char* name) override { return real->GetProcAddress(name); }
    int Width() const override { return real->Width(); }
    int Height() const override { return real->Height(); }
    unsigned ScreenFramebuffer() const override { return real->ScreenFramebuffer(); }

    platform::GraphicsContext* real;
    int presents = 0;
  };

  // Must be declared before screen_: members are initialised in this order, and screen_ is built
  // from real_->GetScreen().
  std::unique_ptr<platform::Platform> real_;
  CountingScreen screen_;
};

}  // namespace app_testing
