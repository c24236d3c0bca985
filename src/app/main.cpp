/*
 * Turns the command line into DesktopOptions, builds the platform from them and drives the game
 * frame by frame until it stops running. Each later object leans on an earlier one: the device
 * needs the asset folder, the optional trace needs the device, and the game takes its device
 * either directly or through the trace. Every failure before the loop prints one line to standard
 * error and ends with a nonzero status.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "app/developer_trace.h"
#include "app/game.h"
#include "app/vibration_stand_in.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace {

// Rejected arguments exit with 2, which keeps them apart from the start-up failures, all of which
// exit with 1.
constexpr int kUsageError = 2;
constexpr int kNoDisplay = 1;

// The error_code overload does not throw: where the link cannot be read, argv[0] serves as the
// path instead.
std::string ExecutablePath(const char* argv0) {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string(argv0) : self.string();
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Lamplight, a bedtime picture book to play."};
  platform::DesktopOptions options;
  std::string size = fmt::format("{}x{}", options.width, options.height);
  std::string data;
  app.add_option("--platform", options.identity, "Device to behave as")
      ->check(CLI::IsMember({"linux", "android", "ios"}));
  app.add_flag("--fullscreen", options.fullscreen, "Fill the whole screen");
  // For CLI11 an empty string from a check means the value is accepted; any other text is the
  // message shown.
  app.add_option("--size", size, "Window size, WIDTHxHEIGHT")->check([](const std::string& text) {
    return platform::ParseWindowSize(text) ? std::string() : "a size reads WIDTHxHEIGHT, such as 1280x720";
  });
  app.add_option("--data", data, "Folder for settings, progress and cache");
  app.set_version_flag("--version", std::string("lamplight ") + LAMPLIGHT_VERSION);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Help and version requests also arrive as a ParseError, but exit() returns 0 for them, so
    // only real mistakes become kUsageError.
    const int status = app.exit(e);
    return status == 0 ? 0 : kUsageError;
  }

  // The dereference relies on the check above: a size from the user has already passed this same
  // parser.
  std::tie(options.width, options.height) = *platform::ParseWindowSize(size);
  if (!data.empty()) options.data_folder = data;
  options.resource_root = engine::FindAssets(ExecutablePath(argv[0]));
  if (options.resource_root.empty()) {
    std::fputs("lamplight: no assets folder found beside the program\n", stderr);
    return 1;
  }

  std::unique_ptr<platform::Platform> device = platform::MakeDesktopPlatform(options);
  platform::GraphicsContext* screen = device->GetScreen();
  if (!screen) {
    std::fputs("lamplight: no display to open a window on (is DISPLAY set?)\n", stderr);
    return kNoDisplay;
  }
  // A desktop playing a phone vibrates into a file; Linux has no vibration at all.
  if (options.identity == "android")
    if (platform::PluginRegistry* plugins = platform::DesktopPlugins(*device))
      engine::VibrationStandIn::Register(*plugins, device->GetFiles().DataFolder());
  // A developer's switch: the game's happenings as playtest traces them, on standard output.
  std::optional<engine::DeveloperTrace> trace;
  // Declared between device and game, the trace is destroyed after the game that may run on its
  // device. FollowGame has to wait until the game exists, and comes before Boot.
  if (engine::DeveloperTrace::Wanted()) trace.emplace(*device);
  engine::Game game(trace ? trace->Device() : *device);
  if (trace) trace->FollowGame();
  std::string error;
  if (!game.Boot(error)) {
    std::fprintf(stderr, "lamplight: %s\n", error.c_str());
    return 1;
  }
  if (trace) trace->Booted();
  while (game.Running()) {
    game.Frame();
    if (trace) trace->FrameEnded();
  }
  return 0;
}
