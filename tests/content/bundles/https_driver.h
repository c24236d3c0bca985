#pragma once
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/engine.h"
#include "framework/services/next_frame_call.h"
#include "platform/curl_web.h"
#include "platform/simulated/simulated_platform.h"
#include "platform/temp_folder.h"

namespace engine::testing {

// The stepped platform with the real web: HTTPS through libcurl, trusting one test authority,
// timed by the stepped clock. Resources come from a folder the test writes.
class HttpsPlatform : public platform::Platform {
 public:
  HttpsPlatform(const platform::SimulatedPlatform::Options& options, const std::string& ca_bundle)
      : simulated_(options), web_(simulated_.GetClock(), ca_bundle) {}
  platform::Clock& GetClock() override { return simulated_.GetClock(); }
  platform::Input& GetInput() override { return simulated_.GetInput(); }
  platform::AudioOutput& GetAudio() override { return simulated_.GetAudio(); }
  platform::Files& GetFiles() override { return simulated_.GetFiles(); }
  platform::SettingsStore& GetSettings() override { return simulated_.GetSettings(); }
  platform::Web& GetWeb() override { return web_; }
  platform::Device& GetDevice() override { return simulated_.GetDevice(); }
  platform::LogSink& GetLog() override { return simulated_.GetLog(); }
  platform::GraphicsContext* GetScreen() override { return nullptr; }
  platform::GraphicsContext* GetOffscreen(int, int) override { return nullptr; }
  uint64_t RandomSeed() const override { return 1; }
  platform::SimulatedPlatform& Simulated() { return simulated_; }

 private:
  platform::SimulatedPlatform simulated_;
  platform::CurlWeb web_;
};

// The real frame loop on that platform. A frame also gives the loopback server a moment, so
// that stepped seconds and the server's real time keep roughly in step.
class HttpsDriver {
 public:
  HttpsDriver(const std::string& data_folder, const std::string& resource_root, const std::string& ca_bundle,
              const std::string& platform_name = "linux")
      : platform_(Options(data_folder, resource_root), ca_bundle), engine_(platform_) {
    platform_.Simulated().GetDevice().GetFacts().platform_name = platform_name;
    NextFrameCall::Attach(engine_);
  }

  void Frame() {
    engine_.Frame();
    std::this_thread::sleep_for(std::chrono::microseconds(kPauseMicros));
  }
  // Stepped seconds to wait for an answer of the loopback server, ample also on a busy machine.
  static constexpr double kPatience = 30;
  // Frames until the condition holds, for at most that many stepped seconds; true when it held.
  // Steps frames until the condition holds or `seconds` of game time have passed. A wait of
  // kPatience, for what must happen, also lasts that long on the wall clock, since the server and
  // the downloads run on real threads that a loaded machine slows down.
  bool RunUntil(const std::function<bool()>& condition, double seconds) {
    const auto wall_end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    const bool patient = seconds == kPatience;
    for (int i = 0;
         i < static_cast<int>(seconds * 60) || (patient && std::chrono::steady_clock::now() < wall_end);
         ++i) {
      if (condition()) return true;
      Frame();
    }
    return condition();
  }
  HttpsPlatform& Platform() { return platform_; }

 private:
  static constexpr int kPauseMicros = 1000;
  static platform::SimulatedPlatform::Options Options(const std::string& data, const std::string& resources) {
    platform::SimulatedPlatform::Options o;
    o.data_folder = data;
    o.resource_root = resources;
    return o;
  }
  HttpsPlatform platform_;
  Engine engine_;
};

inline void WriteText(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

}  // namespace engine::testing
