// The game played by a script on the simulated device, as fast as it can run, printing a trace.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "app/ads_setup.h"
#include "app/game.h"
#include "app/vibration_stand_in.h"
#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/core/trace_events.h"
#include "engine/render/scene_drawing.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/video/movie_writer.h"
#include "film_recorder.h"
#include "map_routes.h"
#include "panel_showcase.h"
#include "platform/desktop.h"
#include "platform/simulated/simulated_platform.h"
#include "platform/standin/standin_notifications.h"
#include "platform/temporary_folder.h"
#include "pointer_raycast.h"
#include "script_command.h"
#include "script_player.h"
#include "services/ads/ads_manager.h"
#include "touch_log.h"
#include "touch_recorder.h"
#include "trace.h"
#include "tracing_platform.h"
#include "world_file.h"

namespace {

// Exit status for a failed script line, and for a run that cannot be set up: no data folder, no
// assets, no film, or a scene of the build that does not boot.
constexpr int kLineFailed = 1;
// Exit status for what the caller gave wrongly: options, the script, the world file, the touches
// file, or a first scene from outside the build that does not boot.
constexpr int kUsageError = 2;
// Set to anything but 0 or empty, it asks for what --verbose tells.
constexpr const char* kVerboseVariable = "PLAYTEST_VERBOSE";

bool VerboseFromEnvironment() {
  const char* value = std::getenv(kVerboseVariable);
  // Unset, empty and exactly 0 mean no; other text means yes, so PLAYTEST_VERBOSE=false turns it
  // on too.
  return value && *value && std::string_view(value) != "0";
}

// A fresh data folder for one run, removed with everything in it afterwards.
// The adverts that the game shows and closes, as trace lines of kind "ad".
struct AdTrace : engine::Tracked {
  explicit AdTrace(engine::Trace& trace) : trace_(trace) {
    engine::AdsManager::OnBannerShown().Add(this, &AdTrace::BannerShown);
    engine::AdsManager::OnBannerHidden().Add(this, &AdTrace::BannerHidden);
    engine::AdsManager::OnInterstitialShown().Add(this, &AdTrace::InterstitialShown);
    engine::AdsManager::OnInterstitialClosed().Add(this, &AdTrace::InterstitialClosed);
    engine::AdsManager::OnRewardedShown().Add(this, &AdTrace::RewardedShown);
    engine::AdsManager::OnRewardedClosed().Add(this, &AdTrace::RewardedClosed);
  }
  void BannerShown() { trace_.Record("ad", "banner shown"); }
  void BannerHidden() { trace_.Record("ad", "banner hidden"); }
  void InterstitialShown() { trace_.Record("ad", "interstitial shown"); }
  void InterstitialClosed() { trace_.Record("ad", "interstitial closed"); }
  void RewardedShown() { trace_.Record("ad", "rewarded shown"); }
  void RewardedClosed() { trace_.Record("ad", "rewarded closed"); }

 private:
  engine::Trace& trace_;
};

// Asks Linux for the running program's path through the /proc link, which does not depend on the
// working directory; when the link cannot be read, argv[0] serves. FindAssets starts from the
// result.
std::string ExecutablePath(const char* argv0) {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string(argv0) : self.string();
}

// The game's layers tell the trace for as long as it exists.
class TraceListening {
 public:
  explicit TraceListening(engine::TraceEvents& trace) { engine::TraceEvents::SetListener(&trace); }
  // With two of these alive, the first to go would clear the listener for both, which is also why
  // copying is ruled out.
  ~TraceListening() { engine::TraceEvents::SetListener(nullptr); }
  TraceListening(const TraceListening&) = delete;
  TraceListening& operator=(const TraceListening&) = delete;
};

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Plays Lamplight by a script on a simulated device and prints what happened."};
  app.footer(fmt::format(
      "Script lines: wait SECONDS, tap T, drag T T, rub T (T a name, a path or X,Y), back, pause, resume,\n"
      "tilt X Y, type TEXT, until KIND NAME SECONDS, objects, shot FILE.png,\n"
      "toddler [roam] [until KIND NAME] SECONDS, and open PLACE.\n"
      "open PLACE goes from wherever the game is (the boot scene, the menu, a story or the map with a\n"
      "window open) to the location map and taps through it to the place, until its scene is active.\n"
      "PLACE: {}.",
      engine::MapPlaceNames()));
  std::string script_path, size = "1280x720", identity = "linux", locale = "en", data, world_path, film_path,
                           touches_path;
  std::string first_scene(engine::Game::kBootScene);
  bool verbose = VerboseFromEnvironment();
  uint64_t seed = 1;
  int64_t now = 0;
  int fps = 60;
  app.add_option("SCRIPT", script_path, "Script file, or - for standard input")->required();
  app.add_option("--seed", seed, "Seed of the run's randomness");
  app.add_option("--size", size, "Screen size, WIDTHxHEIGHT")->check([](const std::string& text) {
    return platform::ParseWindowSize(text) ? std::string() : "a size reads WIDTHxHEIGHT, such as 1280x720";
  });
  CLI::Option* identity_option = app.add_option("--platform", identity, "Device to behave as")
                                     ->check(CLI::IsMember({"linux", "android", "ios"}));
  CLI::Option* locale_option =
      app.add_option("--locale", locale, "The user's language, an ISO 639-1 code such as ru");
  app.add_option("--data", data, "Folder for settings, progress and cache (default: a fresh one)");
  app.add_option("--now", now, "Wall clock at the start, in Unix seconds");
  // Zero is kept out because the film's length is worked out by dividing by the frame rate.
  app.add_option("--fps", fps, "Frames to the simulated second")->check(CLI::Range(1, 1000));
  app.add_option("--film", film_path, "Film the run, picture and sound, to FILE.mp4");
  app.add_option(
      "--touches", touches_path,
      "Write the fingers' moves and the back key to FILE, timed from each scene change, for a replay");
  app.add_option("--world", world_path, "YAML world: stored settings, device, web answers, ads, access code");
  app.add_option("--scene", first_scene, "Start in this scene (scenes/NAME.yaml) instead of the boot scene");
  app.add_flag("--verbose", verbose,
               fmt::format("Tell each random action on standard error (also {}=1)", kVerboseVariable));
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11 prints the help or the error here. Help gives 0, which is kept; its various error
    // numbers all become kUsageError.
    const int status = app.exit(e);
    return status == 0 ? 0 : kUsageError;
  }

  // A scene outside the game's build (a test's own) joins the build for this run.
  const std::vector<std::string>& scenes = engine::Game::BuildList();
  // Stays empty for a scene of the build. It also decides the exit status when booting fails.
  std::vector<std::string> extra_scenes;
  if (std::find(scenes.begin(), scenes.end(), first_scene) == scenes.end())
    extra_scenes.push_back(first_scene);

  std::ifstream file;
  if (script_path != "-") {
    file.open(script_path);
    if (!file) {
      std::cerr << fmt::format("playtest: cannot read the script {}\n", script_path);
      return kUsageError;
    }
  }
  std::istream& script = script_path == "-" ? std::cin : file;

  engine::WorldFile world;
  std::string error;
  if (!world_path.empty() && !engine::WorldFile::Read(world_path, world, error)) {
    std::cerr << fmt::format("playtest: {}\n", error);
    return kUsageError;
  }

  // Made only when --data is not given. It is declared ahead of the device and the game, so it is
  // destroyed after both.
  std::optional<platform::TemporaryFolder> temporary;
  if (data.empty()) {
    temporary.emplace("lamplight-playtest");
    data = temporary->Path();
    if (data.empty()) {
      std::cerr << "playtest: cannot make a temporary data folder\n";
      return kLineFailed;
    }
  }
  const std::string assets = engine::FindAssets(ExecutablePath(argv[0]));
  if (assets.empty()) {
    std::cerr << "playtest: no assets folder found beside the program\n";
    return kLineFailed;
  }

  platform::SimulatedPlatform::Options options;
  options.frames_per_second = fps;
  // Seconds to milliseconds: --now 5 starts the clock at 5000.
  options.start_unix_millis = now * 1000;
  options.resource_root = assets;
  options.data_folder = data;
  options.seed = seed;
  // Sound is kept only for a film, but the sample rate is set for every run; FilmRecorder::Open
  // refuses a device at any other rate.
  options.record_audio = !film_path.empty();
  options.sample_rate = engine::MovieWriter::kSampleRate;
  platform::SimulatedPlatform device(options);
  // The check on --size lets through only text that parses, and the default parses too, so there
  // is a value here to take out.
  const auto [width, height] = *platform::ParseWindowSize(size);
  world.ApplyTo(device);
  // The command line says more than the world file.
  platform::SimulatedDevice::Facts& facts = device.GetDevice().GetFacts();
  // count() tells an option that was given from its default. With android in the world file, no
  // option leaves android and --platform ios gives ios; with no platform there either, the default
  // linux is used.
  if (identity_option->count() > 0 || !world.platform_name) facts.platform_name = identity;
  if (locale_option->count() > 0 || !world.language) facts.language = locale;
  // The whole screen, set after the world file so that this value is the one that stands.
  facts.safe_area = {0, 0, static_cast<float>(width), static_cast<float>(height)};
  if (facts.platform_name == "android")
    engine::VibrationStandIn::Register(device.GetDevice().Plugins(), device.GetFiles().DataFolder());
  if (device.GetDevice().IsMobile())
    platform::StandInNotifications::Register(device.GetDevice().Plugins(),
                                             device.GetFiles().DataFolder() + "/notifications.log");

  // The trace outlives the game, whose shutdown may still log.
  engine::Trace trace(stdout, device.GetClock());
  TraceListening listening(trace);
  // The game is given this wrapper, while the player and the film work on the device itself.
  engine::TracingPlatform seen_by_game(device, trace);
  engine::Game game(seen_by_game);
  engine::UseDeviceAdsMediation(seen_by_game.GetDevice(), &world.tester);
  AdTrace ad_trace(trace);
  // Test scenes' things tell the trace what a finger did to them.
  engine::ComponentRegistry::Get().Register<engine::TouchLog>("TouchLog");
  engine::ComponentRegistry::Get().Register<engine::PanelShowcase>("PanelShowcase");
  engine::Application::SetScreenSize(width, height);
  // Pictures are drawn on the device's offscreen context, which outlives this.
  engine::SceneDrawing drawing;
  engine::ScriptPlayer player(device, game, trace, drawing, engine::PointerRaycast(), {width, height}, seed);
  std::optional<engine::TouchRecorder> touches;
  if (!touches_path.empty()) {
    touches.emplace(touches_path);
    if (!touches->IsOpen()) {
      std::cerr << fmt::format("playtest: cannot write the touches to {}\n", touches_path);
      return kUsageError;
    }
    // Called for each event that goes through ScriptPlayer::Give, with the trace's time, so that
    // the touches and the trace share one clock.
    player.SetInputLog([&](const platform::InputEvent& e) { touches->Input(e, trace.Seconds()); });
  }
  if (verbose) player.SetActionLog([](const std::string& line) { std::cerr << line << '\n'; });
  // A script can wait for these three kinds with until; lines of other levels are not recorded.
  engine::Log::AddListener([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Info) trace.Record("log", line);
    if (level == engine::LogLevel::Warning) trace.Record("warning", line);
    if (level == engine::LogLevel::Error) trace.Record("error", line);
  });
  engine::World::Get().active_scene_changed.Add(nullptr, [&](engine::Scene*, engine::Scene* now_active) {
    if (!now_active) return;
    trace.Record("scene", now_active->Name());
    if (touches) touches->SceneBecameActive(now_active->Name(), trace.Seconds());
  });
  engine::Application::Quitting().Add(nullptr, [&] { trace.Record("quit", ""); });

  world.ApplyHandOver();
  if (!game.Boot(error, first_scene, extra_scenes)) {
    std::cerr << fmt::format("playtest: {}\n", error);
    // A scene from outside the build was named on the command line, so its failure counts as a
    // wrong option; a scene of the build counts as a failed run.
    return extra_scenes.empty() ? kLineFailed : kUsageError;
  }
  // Booting raises no scene change, yet a trace starts with the scene the game shows.
  trace.Record("scene", engine::World::Get().ActiveScene()->Name());
  // Touches are timed from a scene change, so the recorder has to be told of the first scene too.
  if (touches) touches->SceneBecameActive(engine::World::Get().ActiveScene()->Name(), trace.Seconds());

  engine::FilmRecorder film;
  if (!film_path.empty()) {
    // Opened after booting, so the film begins with the first frame that the script plays.
    if (!film.Open(film_path, device, drawing, width, height, error)) {
      std::cerr << fmt::format("playtest: {}\n", error);
      return kLineFailed;
    }
    // Runs at the end of ScriptPlayer::AfterFrame, so one game frame makes one picture.
    player.SetAfterFrame([&film] { film.Capture(); });
  }
  // A film is finished whichever way the run ends, so that it plays up to the failed line.
  const auto finish = [&](int status) {
    // Closing can itself fail. A run that had gone well then ends with kLineFailed, while a run
    // that had already failed keeps its status.
    if (film.IsOpen() && !film.Close()) {
      std::cerr << fmt::format("playtest: the film {} could not be finished\n", film_path);
      return status == 0 ? kLineFailed : status;
    }
    return status;
  };

  // Counts blank lines and comments too, so the number in a message is the line's place in the
  // script.
  int number = 0;
  // Running is tested before a line is read, so when the game quits early the rest of the script
  // is left unread without an error.
  for (std::string line; game.Running() && std::getline(script, line);) {
    ++number;
    engine::ScriptCommand command;
    // A line is read and played before the next is looked at, so a misspelt line shows up only
    // after those above it have run.
    if (!engine::ParseScriptCommand(line, command, error) || !player.Play(command, error)) {
      std::cerr << fmt::format("playtest: line {}: {}: {}\n", number, line, error);
      return finish(kLineFailed);
    }
  }
  // The quit gets its own frame, which must come before finish for the film to include it.
  player.Close();
  return finish(0);
}
