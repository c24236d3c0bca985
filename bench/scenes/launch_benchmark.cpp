// Launch to the menu on the real desktop device, against a bare window opened in the same run:
// each is a fresh process, timed from its start until it says it is ready on its standard output.
// The game is ready when its change to the menu completes and the curtain begins to open; the
// time the curtain took to darken is taken off, and the peak memory at the menu is told.
//
//   launch_benchmark [--rounds N]      both, N times each, the medians and their ratio
//   launch_benchmark --child game      the game as its main program starts it, until the menu
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/game.h"
#include "framework/scenes/scene_loader_base.h"
#include "platform/desktop.h"
#include "platform/temp_folder.h"

extern char** environ;

namespace {

using WallClock = std::chrono::steady_clock;

constexpr double kRatioBar = 3;
constexpr double kMenuMemoryBarMiB = 200;
constexpr double kPatienceSeconds = 60;

double MillisSince(WallClock::time_point start) {
  return std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
}

double PeakMiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024;
  return 0;
}

std::string SelfFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path().string(); }

// The screen went dark for the change to the menu.
WallClock::time_point g_obscured_at;
bool g_obscured = false;
void NoteObscured() {
  if (!g_obscured) g_obscured_at = WallClock::now();
  g_obscured = true;
}

// Prints "ready DARKENING_MS PEAK_MIB DEVICE_MS BOOT_MS MENU_MS" once the menu is there, then quits:
// the device made (window, GL, sound), the game booted, the menu loaded after the screen went dark.
int ChildGame() {
  const auto began = WallClock::now();
  TempFolder data;
  platform::DesktopOptions options;
  options.data_folder = data.Path();
  options.resource_root = engine::FindAssets(std::filesystem::read_symlink("/proc/self/exe").string());
  std::unique_ptr<platform::Platform> device = platform::MakeDesktopPlatform(options);
  if (!device->GetScreen()) {
    std::fputs("launch_benchmark: no display to open a window on\n", stderr);
    return 1;
  }
  const double device_ms = MillisSince(began);
  engine::Game game(*device);
  std::string error;
  if (!game.Boot(error)) {
    std::fprintf(stderr, "launch_benchmark: %s\n", error.c_str());
    return 1;
  }
  const double boot_ms = MillisSince(began);
  engine::SceneLoaderBase::OnScreenObscured().Add(&NoteObscured);
  const auto darkening_from = WallClock::now();
  const auto deadline = darkening_from + std::chrono::seconds(int(kPatienceSeconds));
  while (game.Running() && WallClock::now() < deadline) {
    game.Frame();
    if (g_obscured && !engine::SceneLoaderBase::IsLoadingLevel() &&
        engine::SceneLoaderBase::GetCurrentSceneName() == "MainMenu") {
      const double darkening =
          std::chrono::duration<double, std::milli>(g_obscured_at - darkening_from).count();
      std::printf("ready %.1f %.1f %.1f %.1f %.1f\n", darkening, PeakMiB(), device_ms, boot_ms - device_ms,
                  std::chrono::duration<double, std::milli>(WallClock::now() - g_obscured_at).count());
      std::fflush(stdout);
      return 0;
    }
  }
  std::fputs("launch_benchmark: the menu did not come\n", stderr);
  return 1;
}

// A program started afresh and timed until it writes a line "ready ..."; the numbers after it.
struct Launch {
  double ms = 0;
  std::vector<double> told;
};
std::optional<Launch> TimeLaunch(const std::vector<std::string>& args) {
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
  // What the programs log on the way is not the measure's.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const auto start = WallClock::now();
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipe_fds[1]);
  if (spawned != 0) {
    close(pipe_fds[0]);
    return std::nullopt;
  }
  // Whatever the program logs before it is ready is passed over.
  std::string line;
  for (char c = 0; line.rfind("ready", 0) != 0;) {
    line.clear();
    bool more = false;
    while ((more = read(pipe_fds[0], &c, 1) == 1) && c != '\n') line += c;
    if (!more) break;
  }
  const double ms = MillisSince(start);
  close(pipe_fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (line.rfind("ready", 0) != 0) return std::nullopt;
  Launch launch{ms, {}};
  std::istringstream words(line.substr(5));
  for (double value; words >> value;) launch.told.push_back(value);
  return launch;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

int Measure(int rounds) {
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string bare = SelfFolder() + "/bare_window";
  std::vector<double> bare_ms, game_ms, darkening_ms, peak_mib, device_ms, boot_ms, menu_ms;
  double bare_peak_mib = 0;
  for (int round = 0; round < rounds; ++round) {
    const std::optional<Launch> window = TimeLaunch({bare});
    const std::optional<Launch> game = TimeLaunch({self, "--child", "game"});
    if (!window || !game || game->told.size() < 5) {
      std::fputs("launch_benchmark: a launch did not come to its window (is there a display?)\n", stderr);
      return 1;
    }
    bare_ms.push_back(window->ms);
    if (!window->told.empty()) bare_peak_mib = std::max(bare_peak_mib, window->told[0]);
    game_ms.push_back(game->ms - game->told[0]);
    darkening_ms.push_back(game->told[0]);
    peak_mib.push_back(game->told[1]);
    device_ms.push_back(game->told[2]);
    boot_ms.push_back(game->told[3]);
    menu_ms.push_back(game->told[4]);
  }
  const double bare_median = Median(bare_ms), game_median = Median(game_ms);
  const double ratio = game_median / bare_median;
  const double peak = *std::max_element(peak_mib.begin(), peak_mib.end());
  fmt::print(
      "launch  menu {:7.1f} ms (less {:.0f} ms of the curtain darkening); bare SDL and GL window {:6.1f} ms; "
      "ratio {:.2f}  [at most {:.0f}: {}]  (medians of {})\n",
      game_median, Median(darkening_ms), bare_median, ratio, kRatioBar,
      ratio <= kRatioBar ? "ok" : "FALLS SHORT", rounds);
  fmt::print(
      "launch  of the menu's time: the desktop device (window, GL, sound) {:.0f} ms after main began, the "
      "boot "
      "{:.0f} ms, the menu's load after the dark {:.0f} ms; the rest is the program's start before main\n",
      Median(device_ms), Median(boot_ms), Median(menu_ms));
  fmt::print(
      "memory  menu (real window) peak {:6.1f} MiB, of which a bare window takes {:.1f} MiB  [{:.0f} MiB: "
      "{}]\n",
      peak, bare_peak_mib, kMenuMemoryBarMiB, peak <= kMenuMemoryBarMiB ? "ok" : "FALLS SHORT");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Launch to the menu, against a bare window, each a fresh process."};
  int rounds = 5;
  std::string child;
  app.add_option("--rounds", rounds, "Launches of each");
  app.add_option("--child", child, "Be the launched program")->check(CLI::IsMember({"game"}));
  CLI11_PARSE(app, argc, argv);
  return child == "game" ? ChildGame() : Measure(rounds);
}
