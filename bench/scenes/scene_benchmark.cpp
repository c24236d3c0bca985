// The game's speed measured scene by scene on the simulated device, with pictures drawn offscreen
// at 1280x720 without multisampling, as the real game would draw them. Each mode prints one line
// a figure, with its bar beside it. bench/run-all runs every mode for every scene.
//
//   scene_benchmark views SCRIPT   plays a story's script; for each scene and camera station on
//                                  the way, its dearest frame, its most triangles, how long each
//                                  scene change kept the screen dark, and the peak memory;
//                                  --each tells every sampled frame too; --moments-out FILE keeps
//                                  the dearest moments' frames, which a second run with --moments
//                                  FILE draws again, each many times, and draws nothing else
//   scene_benchmark logic          the toddler (or nobody) in one scene, nothing drawn, sound
//                                  mixed into a sink that plays nothing: times real time
//   scene_benchmark frame          one moment's frame (a scene's, or a script's end), drawn many
//                                  times
//   scene_benchmark changes        round the map's places: once round, then --count changes more,
//                                  the resident size at each checkpoint, each scene drawn once (or,
//                                  --no-draw, not at all); --every N tells the heap and the caches
//                                  as it goes
#include <malloc.h>
#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <fmt/format.h>

#include "app/game.h"
#include "engine/application.h"
#include "engine/core/trace_events.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_library.h"
#include "engine/render/scene_drawing.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/sound/audio_clips.h"
#include "framework/scenes/scene_loader_base.h"
#include "map_routes.h"
#include "platform/simulated/simulated_platform.h"
#include "platform/temp_folder.h"
#include "pointer_raycast.h"
#include "script_command.h"
#include "script_player.h"
#include "touch_log.h"
#include "trace.h"
#include "tracing_platform.h"
#include "world_file.h"

namespace {

using WallClock = std::chrono::steady_clock;

constexpr int kWidth = 1280, kHeight = 720;
constexpr double kSampleSeconds = 0.5;  // game time between two sampled pictures
constexpr int kRepeats = 7;             // draws of a candidate for the dearest frame; the median counts
constexpr double kFrameAimMs = 1000.0 / 60;
constexpr double kLogicBar = 200;   // times real time
constexpr double kLoadBarMs = 500;  // the curtain's half second
constexpr double kStoryMemoryBarMiB = 260;
constexpr double kMenuMemoryBarMiB = 200;

double MillisSince(WallClock::time_point start) {
  return std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
}

// A line of /proc/self/status such as "VmHWM:", in MiB.
double StatusMiB(const char* key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(key, 0) == 0) return std::stod(line.substr(std::string(key).size())) / 1024;
  return 0;
}
// Nanoseconds on a processor of this process's threads, the calling one apart from the others (a
// software driver's rasterising threads). Unlike the wall clock, a busy machine hardly moves them.
struct ThreadTimes {
  double own_ms = 0, others_ms = 0;
};
ThreadTimes ProcessorTimes() {
  ThreadTimes times;
  const std::string own = std::to_string(gettid());
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream schedstat(task.path() / "schedstat");
    double ns = 0;
    if (!(schedstat >> ns)) continue;
    (task.path().filename() == own ? times.own_ms : times.others_ms) += ns / 1e6;
  }
  return times;
}

// Starts the peak resident size afresh from the present one.
void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

std::string Verdict(bool met) { return met ? "ok" : "FALLS SHORT"; }

// A sound device that takes as much as a real one would at the simulated clock's pace and plays
// none of it, so that the engine mixes every voice as it would on a phone.
class NullSoundSink : public platform::AudioOutput {
 public:
  explicit NullSoundSink(const platform::Clock& clock) : clock_(clock) {}
  bool Available() const override { return true; }
  int SampleRate() const override { return kRate; }
  size_t FramesWanted() override {
    constexpr double kLeadSeconds = 0.06;
    const auto target = static_cast<size_t>((clock_.RealSeconds() + kLeadSeconds) * kRate);
    return target > taken_ ? target - taken_ : 0;
  }
  void Submit(const float*, size_t frames) override { taken_ += frames; }
  size_t Taken() const { return taken_; }

 private:
  static constexpr int kRate = 48000;
  const platform::Clock& clock_;
  size_t taken_ = 0;
};

// The simulated clock, telling when each frame of the game begins.
class FrameClock : public platform::Clock {
 public:
  explicit FrameClock(platform::Clock& clock) : clock_(clock) {}
  double RealSeconds() const override { return clock_.RealSeconds(); }
  int64_t UnixMillis() const override { return clock_.UnixMillis(); }
  void WaitForNextFrame() override {
    clock_.WaitForNextFrame();
    began_ = WallClock::now();
  }
  WallClock::time_point Began() const { return began_; }

 private:
  platform::Clock& clock_;
  WallClock::time_point began_ = WallClock::now();
};

// The scripted run's device with a sink for the mix and a clock that marks frames.
class BenchPlatform : public engine::TracingPlatform {
 public:
  BenchPlatform(platform::SimulatedPlatform& device, engine::Trace& trace)
      : TracingPlatform(device, trace), clock_(device.GetClock()), sink_(device.GetClock()) {}
  platform::Clock& GetClock() override { return clock_; }
  platform::AudioOutput& GetAudio() override { return sink_; }
  FrameClock& Frames() { return clock_; }
  const NullSoundSink& Sink() const { return sink_; }

 private:
  FrameClock clock_;
  NullSoundSink sink_;
};

std::string ActiveScene() { return engine::SceneLoaderBase::GetCurrentSceneName(); }

// The screen is dark and the leaving scene about to go: a load begins.
WallClock::time_point g_obscured_at;
int64_t g_obscured_frame = -1;
platform::SimulatedClock* g_clock = nullptr;
void NoteObscured() {
  g_obscured_at = WallClock::now();
  g_obscured_frame = g_clock ? g_clock->Frames() : 0;
}

// The game on the simulated device, as playtest runs it, with the script player to drive it.
struct Run {
  struct Options {
    uint64_t seed = 1;
    std::string world_path;
    std::string first_scene = std::string(engine::Game::kBootScene);
  };

  explicit Run(const Options& o) : options(o) {}

  bool Start(std::string& error) {
    assets = engine::FindAssets(std::filesystem::read_symlink("/proc/self/exe").string());
    if (assets.empty()) {
      error = "no assets folder beside the program";
      return false;
    }
    if (!options.world_path.empty() && !engine::WorldFile::Read(options.world_path, world, error))
      return false;
    platform::SimulatedPlatform::Options device_options;
    device_options.resource_root = assets;
    device_options.data_folder = data.Path();
    device_options.seed = options.seed;
    device = std::make_unique<platform::SimulatedPlatform>(device_options);
    world.ApplyTo(*device);
    platform::SimulatedDevice::Facts& facts = device->GetDevice().GetFacts();
    facts.platform_name = "linux";
    facts.language = "en";
    facts.safe_area = {0, 0, float(kWidth), float(kHeight)};
    g_clock = &device->GetClock();
    nowhere = std::fopen("/dev/null", "w");
    trace = std::make_unique<engine::Trace>(nowhere, device->GetClock());
    engine::TraceEvents::SetListener(trace.get());
    platform = std::make_unique<BenchPlatform>(*device, *trace);
    game = std::make_unique<engine::Game>(*platform);
    engine::ComponentRegistry::Get().Register<engine::TouchLog>("TouchLog");
    engine::Application::SetScreenSize(kWidth, kHeight);
    player =
        std::make_unique<engine::ScriptPlayer>(*device, *game, *trace, drawing, engine::PointerRaycast(),
                                               engine::ScriptPlayer::Screen{kWidth, kHeight}, options.seed);
    world.ApplyHandOver();
    const std::vector<std::string>& scenes = engine::Game::BuildList();
    std::vector<std::string> extra;
    if (std::find(scenes.begin(), scenes.end(), options.first_scene) == scenes.end())
      extra.push_back(options.first_scene);
    // The trace tells the scenes, for the scripts' "until scene" lines.
    engine::World::Get().active_scene_changed.Add(nullptr, [this](engine::Scene*, engine::Scene* now_active) {
      if (now_active) trace->Record("scene", now_active->Name());
    });
    if (!game->Boot(error, options.first_scene, extra)) return false;
    trace->Record("scene", engine::World::Get().ActiveScene()->Name());
    engine::SceneLoaderBase::OnScreenObscured().Add(&NoteObscured);
    return true;
  }

  bool Play(const std::string& line, std::string& error) {
    engine::ScriptCommand command;
    return engine::ParseScriptCommand(line, command, error) && player->Play(command, error);
  }

  // The picture of this moment, timed from gathering the scene to reading the pixels back.
  // The gathering alone (what the scene puts in the frame, the UI's layout) is timed apart.
  struct Picture {
    double ms = 0;
    double gather_ms = 0;
    engine::SceneDrawing::Stats stats;
  };
  std::optional<Picture> Draw() {
    platform::GraphicsContext* offscreen = device->GetOffscreen(kWidth, kHeight);
    if (!offscreen) return std::nullopt;
    const auto gather_start = WallClock::now();
    engine::SceneDrawing::Gather();
    const double gather_ms = MillisSince(gather_start);
    const auto start = WallClock::now();
    const engine::Image image = drawing.Screenshot(*offscreen, kWidth, kHeight, false);
    Picture picture{MillisSince(start), gather_ms, drawing.LastStats(*offscreen)};
    if (image.Empty()) return std::nullopt;
    return picture;
  }

  ~Run() {
    if (player) player->Close();
    player.reset();
    game.reset();
    engine::TraceEvents::SetListener(nullptr);
    if (nowhere) std::fclose(nowhere);
  }

  Options options;
  TempFolder data;
  std::string assets;
  engine::WorldFile world;
  std::unique_ptr<platform::SimulatedPlatform> device;
  std::FILE* nowhere = nullptr;
  std::unique_ptr<engine::Trace> trace;
  std::unique_ptr<BenchPlatform> platform;
  std::unique_ptr<engine::Game> game;
  engine::SceneDrawing drawing;  // before the player, after the device: its context outlives it
  std::unique_ptr<engine::ScriptPlayer> player;
};

// The name a scene goes by in the report: the place of the script for the story's own scene,
// otherwise the scene's short name.
std::string Label(const std::string& place, const std::string& place_scene) {
  const std::string scene = ActiveScene();
  static const std::map<std::string, std::string> names = {
      {"MainMenu", "menu"},
      {"SceneLocations", "map"},
      {"MiniGamePicture01", "picture_1"},
      {"MiniGamePicture02", "picture_2"},
      {"MiniGamePicture03", "picture_3"},
      {"RateMeScene", "rate_me"},
      {"SceneLocationGrumokHouseFirstFlour", "first_floor"},
  };
  std::string label = scene == place_scene ? place : names.count(scene) ? names.at(scene) : scene;
  // The goat run is a game of its own within its story's scene, seen by a camera of its own.
  for (const engine::Camera* camera : engine::Camera::AllByDepth())
    if (camera->GetObject().Name() == "RunCamera") return label + "_run";
  return label;
}

// The dearest and the fullest moments of one scene or station in a scripted run.
struct ViewRecord {
  // The dearest candidates so far, by their medians, with the frame each was drawn at: what a
  // second run draws again (see --moments).
  struct Moment {
    int64_t frame = 0;
    double ms = 0;
    size_t triangles = 0;
  };
  std::vector<Moment> candidates;
  double dearest_ms = 0, dearest_at = 0, dearest_gather_ms = 0;
  size_t dearest_triangles = 0;
  int dearest_calls = 0;
  std::string dearest_camera;
  size_t most_triangles = 0;
  int64_t most_triangles_frame = 0;
  double most_triangles_at = 0, most_triangles_ms = 0;
  int samples = 0;
  double peak_mib = 0, resident_mib = 0;
};

std::string MainCameraName() {
  const engine::Camera* main = engine::Camera::Main();
  return main ? main->GetObject().Path() : "no camera";
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The median of kRepeats draws of this moment, the picture already drawn among them; the
// gathering's median in gather_ms.
double MedianDraw(Run& run, const Run::Picture& first, double& gather_ms) {
  std::vector<double> times{first.ms}, gathering{first.gather_ms};
  for (int i = 1; i < kRepeats; ++i)
    if (const auto again = run.Draw()) times.push_back(again->ms), gathering.push_back(again->gather_ms);
  gather_ms = Median(gathering);
  return Median(times);
}

// Reads the script's first-line options ("#! --seed N --world FILE --scene NAME").
Run::Options ScriptOptions(const std::string& script_path, std::vector<std::string>& lines) {
  Run::Options options;
  std::ifstream file(script_path);
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  if (!lines.empty() && lines[0].rfind("#!", 0) == 0) {
    std::istringstream words(lines[0].substr(2));
    const std::filesystem::path folder = std::filesystem::path(script_path).parent_path();
    for (std::string word; words >> word;) {
      std::string value;
      if (word == "--seed" && words >> value) options.seed = std::stoull(value);
      if (word == "--world" && words >> value) options.world_path = (folder / value).string();
      if (word == "--scene" && words >> value) options.first_scene = value;
    }
  }
  return options;
}

// The place a story script opens, from its "open PLACE" line.
std::string ScriptPlace(const std::vector<std::string>& lines) {
  for (const std::string& line : lines)
    if (line.rfind("open ", 0) == 0) return line.substr(5, line.find(' ', 5) - 5);
  return {};
}

// A second run of the same script takes these moments' frames from the first and draws each of them
// kReplayDraws times: the median of each is measured apart from the noise that chose it.
constexpr size_t kCandidatesKept = 4;
constexpr int kReplayDraws = 21;

int Views(const std::string& script_path, bool menu_and_map, bool each, const std::string& moments_out,
          const std::string& moments_in) {
  std::vector<std::string> lines;
  const Run::Options options = ScriptOptions(script_path, lines);
  if (lines.empty()) {
    fmt::print(stderr, "scene_benchmark: cannot read {}\n", script_path);
    return 2;
  }
  const std::string place = ScriptPlace(lines);
  const engine::MapRoute* route = engine::FindMapRoute(place);
  const std::string place_scene = route ? std::string(route->scene) : std::string();
  Run run(options);
  std::string error;
  if (!run.Start(error)) {
    fmt::print(stderr, "scene_benchmark: {}\n", error);
    return 1;
  }
  // The renderer is made, and its shaders built, before the first change, as the game's own
  // screen does at start.
  run.Draw();
  // Frames to draw again, with the triangles the first run saw there (the script plays the same
  // frames again: a different count says it did not).
  std::map<int64_t, size_t> replay;
  if (!moments_in.empty()) {
    std::ifstream in(moments_in);
    std::string label;
    int64_t frame = 0;
    size_t triangles = 0;
    while (in >> label >> frame >> triangles) replay[frame] = triangles;
    if (replay.empty()) {
      fmt::print(stderr, "scene_benchmark: no moments in {}\n", moments_in);
      return 2;
    }
  }
  int replay_differed = 0;
  const double boot_mib = StatusMiB("VmRSS:");
  std::map<std::string, ViewRecord> records;
  std::vector<std::string> order;
  struct Load {
    std::string scene;
    double ms;
    int64_t frames;
    double first_picture_ms;
  };
  std::vector<Load> loads;
  std::string current_label;
  std::string awaiting_first_picture;
  double load_ms = 0;
  int64_t load_frames = 0;
  const int sample_frames = int(kSampleSeconds * run.device->GetClock().FramesPerSecond());
  bool no_gl = false;

  engine::World::Get().active_scene_changed.Add(nullptr, [&](engine::Scene*, engine::Scene* now_active) {
    if (!now_active || now_active->Name() == engine::SceneLoaderBase::kNoneScene || g_obscured_frame < 0)
      return;
    load_ms = MillisSince(g_obscured_at);
    load_frames = g_clock->Frames() - g_obscured_frame;
    awaiting_first_picture = now_active->Name();
    g_obscured_frame = -1;
  });

  const auto finish_label = [&] {
    if (current_label.empty()) return;
    ViewRecord& r = records[current_label];
    r.peak_mib = std::max(r.peak_mib, StatusMiB("VmHWM:"));
    r.resident_mib = std::max(r.resident_mib, StatusMiB("VmRSS:"));
  };
  run.player->SetAfterFrame([&] {
    if (no_gl) return;
    if (!awaiting_first_picture.empty()) {
      // The first picture of a scene uploads its meshes and pictures: part of what a load costs.
      const std::optional<Run::Picture> first = run.Draw();
      loads.push_back({awaiting_first_picture, load_ms, load_frames, first ? first->ms : 0});
      awaiting_first_picture.clear();
    }
    if (engine::SceneLoaderBase::IsLoadingLevel()) return;
    const int64_t frame = run.device->GetClock().Frames();
    if (!replay.empty()) {
      const auto moment = replay.find(frame);
      if (moment == replay.end()) return;
      const std::string label = Label(place, place_scene);
      if (!records.count(label)) order.push_back(label);
      ViewRecord& r = records[label];
      std::vector<double> times, gathering;
      std::optional<Run::Picture> picture;
      for (int i = 0; i < kReplayDraws; ++i)
        if ((picture = run.Draw())) times.push_back(picture->ms), gathering.push_back(picture->gather_ms);
      if (!picture) {
        no_gl = true;
        return;
      }
      if (each) {
        std::string all;
        for (const double t : times) all += fmt::format(" {:.1f}", t);
        fmt::print(stderr, "moment {} at {:.1f} s:{} ms\n", label, run.trace->Seconds(), all);
      }
      if (picture->stats.triangles != moment->second) ++replay_differed;
      ++r.samples;
      const double median = Median(times);
      if (median > r.dearest_ms) {
        r.dearest_ms = median, r.dearest_at = run.trace->Seconds();
        r.dearest_triangles = picture->stats.triangles, r.dearest_calls = picture->stats.draw_calls;
        r.dearest_camera = MainCameraName();
        r.dearest_gather_ms = Median(gathering);
      }
      if (picture->stats.triangles > r.most_triangles) {
        r.most_triangles = picture->stats.triangles, r.most_triangles_at = run.trace->Seconds();
        r.most_triangles_ms = median;
      }
      return;
    }
    if (frame % sample_frames != 0) return;
    const std::string label = Label(place, place_scene);
    if (label != current_label) {
      finish_label();
      ResetPeakMemory();
      current_label = label;
      if (!records.count(label)) order.push_back(label);
    }
    const std::optional<Run::Picture> picture = run.Draw();
    if (!picture) {
      no_gl = true;
      return;
    }
    ViewRecord& r = records[label];
    ++r.samples;
    const double at = run.trace->Seconds();
    if (each)
      fmt::print(stderr, "sample {} at {:.1f} s: {:.1f} ms, {} triangles, {} draws ({})\n", label, at,
                 picture->ms, picture->stats.triangles, picture->stats.draw_calls, MainCameraName());
    const bool fuller = picture->stats.triangles > r.most_triangles;
    if (fuller) {
      r.most_triangles = picture->stats.triangles, r.most_triangles_at = at;
      r.most_triangles_frame = frame;
    }
    // A busy machine only ever adds time, so a moment dearer than the dearest so far draws its
    // single frame dearer still: that, not the dearest single frame (which one busy moment may have
    // made), makes it a candidate.
    if (fuller || picture->ms > r.dearest_ms) {
      // A candidate: drawn again, the same frame, for a figure that one busy moment of the machine
      // does not make.
      double gather_ms = 0;
      double median = MedianDraw(run, *picture, gather_ms);
      if (fuller) r.most_triangles_ms = median;
      // A new dearest is drawn once more and counts by the cheaper of its two medians: a busy
      // stretch as long as a median's draws would otherwise set the scene's figure for good.
      if (median > r.dearest_ms) {
        double again_gather_ms = 0;
        const double again = MedianDraw(run, *picture, again_gather_ms);
        if (again < median) median = again, gather_ms = again_gather_ms;
      }
      r.candidates.push_back({frame, median, picture->stats.triangles});
      std::sort(r.candidates.begin(), r.candidates.end(),
                [](const ViewRecord::Moment& a, const ViewRecord::Moment& b) { return a.ms > b.ms; });
      if (r.candidates.size() > kCandidatesKept) r.candidates.pop_back();
      if (median > r.dearest_ms) {
        r.dearest_ms = median, r.dearest_at = at;
        r.dearest_triangles = picture->stats.triangles, r.dearest_calls = picture->stats.draw_calls;
        r.dearest_camera = MainCameraName();
        r.dearest_gather_ms = gather_ms;
      }
    }
  });

  for (size_t number = 0; number < lines.size() && run.game->Running(); ++number) {
    if (!run.Play(lines[number], error)) {
      fmt::print(stderr, "scene_benchmark: {} line {}: {}: {}\n", script_path, number + 1, lines[number],
                 error);
      return 1;
    }
  }
  finish_label();
  run.player->SetAfterFrame(nullptr);
  if (no_gl) {
    fmt::print("views {}: no GL driver, no picture\n", place);
    return 1;
  }
  if (!moments_out.empty()) {
    std::ofstream out(moments_out);
    for (const std::string& label : order) {
      const ViewRecord& r = records[label];
      for (const ViewRecord::Moment& m : r.candidates)
        out << label << ' ' << m.frame << ' ' << m.triangles << '\n';
      if (r.most_triangles_frame > 0)
        out << label << ' ' << r.most_triangles_frame << ' ' << r.most_triangles << '\n';
    }
  }
  if (replay_differed > 0)
    fmt::print(stderr, "scene_benchmark: {} of {} moments drew other triangles than in the first run\n",
               replay_differed, replay.size());
  for (const std::string& label : order) {
    if (!menu_and_map && (label == "menu" || label == "map")) continue;
    const ViewRecord& r = records[label];
    fmt::print(
        "frame   {:<16} {:6.1f} ms {:5.1f} fps  {:7} triangles {:4} draws at {:6.1f} s ({}; gathering "
        "{:.2f} ms); most triangles {} at {:.1f} s, {:.1f} ms; {} {}  [aim {:.1f} ms: {}]\n",
        label, r.dearest_ms, 1000 / r.dearest_ms, r.dearest_triangles, r.dearest_calls, r.dearest_at,
        r.dearest_camera, r.dearest_gather_ms, r.most_triangles, r.most_triangles_at, r.most_triangles_ms,
        r.samples, replay.empty() ? "samples" : "moments of the first run, drawn again", kFrameAimMs,
        Verdict(r.dearest_ms <= kFrameAimMs));
  }
  if (menu_and_map)
    fmt::print("memory  {:<16} resident {:6.1f} MiB: the boot scene drawn once, the software driver in it\n",
               "boot", boot_mib);
  for (const std::string& label : order) {
    if (!menu_and_map && (label == "menu" || label == "map")) continue;
    const ViewRecord& r = records[label];
    const double bar = label == "menu" || label == "map" ? kMenuMemoryBarMiB : kStoryMemoryBarMiB;
    fmt::print(
        "memory  {:<16} peak {:6.1f} MiB, resident {:6.1f} MiB, drawn by the software driver  [{:.0f} MiB: "
        "{}]\n",
        label, r.peak_mib, r.resident_mib, bar, Verdict(r.peak_mib <= bar));
  }
  for (const Load& load : loads) {
    if (!menu_and_map && (load.scene == "MainMenu" || load.scene == "SceneLocations")) continue;
    fmt::print("load    {:<36} {:6.1f} ms dark ({} frames), first picture {:6.1f} ms  [{:.0f} ms: {}]\n",
               load.scene, load.ms, load.frames, load.first_picture_ms, kLoadBarMs,
               Verdict(load.ms <= kLoadBarMs));
  }
  return 0;
}

int Logic(const Run::Options& options, const std::string& label, double seconds, bool toddler) {
  Run run(options);
  std::string error;
  if (!run.Start(error)) {
    fmt::print(stderr, "scene_benchmark: {}\n", error);
    return 1;
  }
  // The curtain of the first scene opens before anyone plays.
  if (!run.Play("wait 1", error)) return 1;
  double frame_ms = 0;
  int frames = 0;
  run.player->SetAfterFrame([&] {
    frame_ms += MillisSince(run.platform->Frames().Began());
    ++frames;
  });
  const size_t mixed_before = run.platform->Sink().Taken();
  const auto start = WallClock::now();
  if (!run.Play(fmt::format("{} {}", toddler ? "toddler" : "wait", seconds), error)) {
    fmt::print(stderr, "scene_benchmark: {}\n", error);
    return 1;
  }
  const double wall_ms = MillisSince(start);
  run.player->SetAfterFrame(nullptr);
  const double played = frames / double(run.device->GetClock().FramesPerSecond());
  const double times = played * 1000 / frame_ms;
  const double mixed =
      double(run.platform->Sink().Taken() - mixed_before) / run.platform->Sink().SampleRate();
  fmt::print(
      "logic   {:<16} {:6.0f} x real time: {:.0f} s of {} in {:.0f} ms of frames ({:.3f} ms a frame; "
      "{:.0f} ms with the toddler's own searching), {:.0f} s of sound mixed, ends in {}; peak memory "
      "without drawing {:.0f} MiB  [{:.0f} x: {}]\n",
      label, times, played, toddler ? "the toddler" : "idling", frame_ms, frame_ms / frames, wall_ms, mixed,
      ActiveScene(), StatusMiB("VmHWM:"), kLogicBar, Verdict(times >= kLogicBar));
  return 0;
}

// The draws that count, apart in a function of their own so that a profiler can be told to count
// them alone (valgrind --tool=callgrind --toggle-collect='*TimedDraws*').
[[gnu::noinline]] bool TimedDraws(Run& run, int draws, std::vector<double>& times,
                                  engine::SceneDrawing::Stats& stats) {
  for (int i = 0; i < draws; ++i) {
    const std::optional<Run::Picture> picture = run.Draw();
    if (!picture) return false;
    times.push_back(picture->ms);
    stats = picture->stats;
  }
  return true;
}

// One moment's frame, drawn many times: the median. The moment is a scene some game seconds after
// it starts, or the end of a script played from launch (for a profiler, which wants one frame of a
// story's dearest moment and nothing else drawn).
int OneFrame(Run::Options options, const std::string& script_path, const std::string& label, double after,
             int draws) {
  std::vector<std::string> lines;
  if (!script_path.empty()) {
    options = ScriptOptions(script_path, lines);
    if (lines.empty()) {
      fmt::print(stderr, "scene_benchmark: cannot read {}\n", script_path);
      return 2;
    }
  }
  lines.push_back(fmt::format("wait {}", after));
  Run run(options);
  std::string error;
  if (!run.Start(error)) {
    fmt::print(stderr, "scene_benchmark: {}\n", error);
    return 1;
  }
  for (size_t number = 0; number < lines.size(); ++number) {
    if (!run.Play(lines[number], error)) {
      fmt::print(stderr, "scene_benchmark: line {}: {}: {}\n", number + 1, lines[number], error);
      return 1;
    }
  }
  std::vector<double> times;
  engine::SceneDrawing::Stats stats;
  // The first draw makes what the frame needs once (uploads, mipmaps) and is not counted.
  if (!run.Draw()) {
    fmt::print(stderr, "scene_benchmark: no GL driver, no picture\n");
    return 1;
  }
  const ThreadTimes before = ProcessorTimes();
  if (!TimedDraws(run, draws, times, stats)) return 1;
  const ThreadTimes after_draws = ProcessorTimes();
  fmt::print(
      "still   {} {:.1f} ms ({} triangles, {} draws, median of {}, {} at {:.1f} s); processor time a frame: "
      "{:.1f} ms on the drawing thread, {:.1f} ms on the driver's others\n",
      label, Median(times), stats.triangles, stats.draw_calls, draws, MainCameraName(), run.trace->Seconds(),
      (after_draws.own_ms - before.own_ms) / draws, (after_draws.others_ms - before.others_ms) / draws);
  return 0;
}

// The heap as the allocator counts it: what is handed out, and what it holds from the system (free
// chunks included), both in MiB. Their gap is slack; what the resident size has beyond the held
// heap is mapped apart from it (the GL driver, thread stacks, the program itself).
struct HeapFigures {
  double in_use = 0, held = 0;
};
HeapFigures Heap() {
  const struct mallinfo2 info = mallinfo2();
  constexpr double kMiB = 1024.0 * 1024.0;
  return {double(info.uordblks + info.hblkhd) / kMiB, double(info.arena + info.hblkhd) / kMiB};
}

int Changes(int count, bool draw, int every) {
  Run run(Run::Options{});
  std::string error;
  if (!run.Start(error)) {
    fmt::print(stderr, "scene_benchmark: {}\n", error);
    return 1;
  }
  int changes = 0;
  engine::World::Get().active_scene_changed.Add(nullptr, [&](engine::Scene*, engine::Scene* now_active) {
    if (now_active && now_active->Name() != engine::SceneLoaderBase::kNoneScene) ++changes;
  });
  // The resident size, and its anonymous part (the heap, the driver's buffers); the rest is pages
  // of the program's and its libraries' files, which the first use of their code brings in.
  struct Resident {
    int after = 0;
    double mib = 0, anonymous_mib = 0;
  };
  // Two checkpoints early on, for the record of how the first round fills; then the ones that
  // count: on the map, at its first picture, after each round of the places. The first round's end is
  // when every place has been seen once (every cache of the game and of the driver has met every
  // scene); the growth is from there to the end of the round that makes `count` changes more.
  const std::vector<int> checkpoints = {1, 10};
  std::vector<Resident> resident;
  size_t next = 0;
  int drawn = 0;
  std::vector<Resident> rounds;  // on the map after each round
  bool round_due = false;
  run.player->SetAfterFrame([&] {
    // Each scene is drawn once, so that what it holds on the graphics side counts too.
    if (drawn != changes && !engine::SceneLoaderBase::IsLoadingLevel()) {
      drawn = changes;
      if (draw) run.Draw();
      if (every > 0 && changes % every == 0) {
        const HeapFigures heap = Heap();
        fmt::print(
            stderr,
            "after {:3}: resident {:6.1f} MiB (anonymous {:6.1f}, files {:5.1f}), heap in use {:6.1f} MiB, "
            "held {:6.1f} MiB; meshes {} ({} on the GPU), sound clips {}; in {}\n",
            changes, StatusMiB("VmRSS:"), StatusMiB("RssAnon:"), StatusMiB("RssFile:"), heap.in_use,
            heap.held, engine::MeshLibrary::Count(), run.drawing.UploadedMeshes(),
            engine::AudioClips::Get().LoadedCount(), ActiveScene());
      }
    }
    while (next < checkpoints.size() && changes >= checkpoints[next] && drawn == changes) {
      resident.push_back({changes, StatusMiB("VmRSS:"), StatusMiB("RssAnon:")});
      ++next;
    }
    if (round_due && drawn == changes && ActiveScene() == "SceneLocations") {
      rounds.push_back({changes, StatusMiB("VmRSS:"), StatusMiB("RssAnon:")});
      round_due = false;
    }
  });
  const std::vector<engine::MapRoute>& routes = engine::MapRoutes();
  if (!run.Play("wait 3", error)) return 1;
  // A place whose way in on the map is closed for now (its circle switched off) is passed over.
  std::string passed_over;
  int failed = 0;
  for (size_t i = 0; run.game->Running(); ++i) {
    if (!rounds.empty() && rounds.back().after >= rounds.front().after + count) break;
    // The next round starts by way of the map, which takes the round's figure on its way.
    if (i > 0 && i % routes.size() == 0) round_due = true;
    const std::string place(routes[i % routes.size()].place);
    if (!run.Play("open " + place, error)) {
      if (i < routes.size()) passed_over += (passed_over.empty() ? "" : ", ") + place;
      if (++failed > int(routes.size()) * 2) {
        fmt::print(stderr, "scene_benchmark: after {} changes: {}\n", changes, error);
        return 1;
      }
    }
    if (!run.Play("wait 1", error)) return 1;
  }
  run.player->SetAfterFrame(nullptr);
  if (rounds.size() < 2 || resident.size() < 2) {
    fmt::print(stderr, "scene_benchmark: the game ended after {} changes\n", changes);
    return 1;
  }
  std::string figures;
  for (const Resident& r : resident) figures += fmt::format("after {}: {:.1f} MiB; ", r.after, r.mib);
  figures += "on the map after each round:";
  for (const Resident& r : rounds) figures += fmt::format(" {}: {:.1f}", r.after, r.mib);
  figures += " MiB; ";
  const Resident& round = rounds.front();
  const double growth = rounds.back().mib - round.mib;
  const double anonymous_growth = rounds.back().anonymous_mib - round.anonymous_mib;
  const double first_round = round.mib - resident[1].mib;
  // Allocators keep some slack, so a few MiB over the changes is no growth.
  constexpr double kGrowthSlackMiB = 8;
  fmt::print(
      "changes {} scene changes round the map's places{}{}: {}first round (to change {}) {:+.1f} MiB from "
      "change 10; growth over the {} changes after it: {:+.1f} MiB (anonymous {:+.1f}, files {:+.1f})  "
      "[none: {}]\n",
      changes, passed_over.empty() ? "" : " (passed over, closed: " + passed_over + ")",
      draw ? "" : ", not drawn", figures, round.after, first_round, rounds.back().after - round.after, growth,
      anonymous_growth, growth - anonymous_growth, Verdict(growth <= kGrowthSlackMiB));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"The game's speed, scene by scene, on the simulated device with software drawing."};
  app.require_subcommand(1);
  std::string script;
  bool menu_and_map = false;
  CLI::App* views = app.add_subcommand("views", "Play a story's script: dearest frames, loads, memory");
  views->add_option("SCRIPT", script, "A playthrough script")->required();
  views->add_flag("--menu-map", menu_and_map, "Report the menu and the map too");
  bool each = false;
  views->add_flag("--each", each, "Tell every sampled frame on standard error");
  std::string moments_out, moments_in;
  views->add_option("--moments-out", moments_out, "Write the dearest moments' frames to this file");
  views->add_option("--moments", moments_in,
                    "Draw only the moments of this file (of a run with --moments-out), each many times");

  Run::Options options;
  std::string label;
  double seconds = 60;
  bool idle = false;
  CLI::App* logic = app.add_subcommand("logic", "Game logic without drawing, in one scene");
  logic->add_option("--scene", options.first_scene, "The scene to start in")->required();
  logic->add_option("--world", options.world_path, "A playtest world file");
  logic->add_option("--seed", options.seed, "The run's seed");
  logic->add_option("--label", label, "The name in the report");
  logic->add_option("--seconds", seconds, "Game seconds to play");
  logic->add_flag("--idle", idle, "Nobody plays: the scene runs alone");

  double after = 4;
  int draws = 21;
  CLI::App* frame = app.add_subcommand("frame", "One moment's frame, the median of many draws");
  CLI::Option* scene = frame->add_option("--scene", options.first_scene, "The scene to start in");
  frame->add_option("--script", script, "A script to play from launch instead, its options its own")
      ->excludes(scene);
  frame->add_option("--world", options.world_path, "A playtest world file");
  frame->add_option("--label", label, "The name in the report");
  frame->add_option("--after", after, "Game seconds to wait first (after the script)");
  frame->add_option("--draws", draws, "Draws of the frame")->check(CLI::Range(1, 1000));

  int count = 100;
  CLI::App* changes = app.add_subcommand("changes", "Resident size over many scene changes");
  changes->add_option("--count", count, "Scene changes to make after the first round");
  bool no_draw = false;
  int every = 0;
  changes->add_flag("--no-draw", no_draw, "Change scenes without drawing them");
  changes->add_option("--every", every, "Tell the resident size and the heap every so many changes");
  CLI11_PARSE(app, argc, argv);

  if (*views) return Views(script, menu_and_map, each, moments_out, moments_in);
  if (*logic) return Logic(options, label.empty() ? options.first_scene : label, seconds, !idle);
  if (*frame) {
    if (script.empty() && !frame->count("--scene")) {
      fmt::print(stderr, "scene_benchmark frame: --scene or --script\n");
      return 2;
    }
    const std::string name = !label.empty() ? label : script.empty() ? options.first_scene : script;
    return OneFrame(options, script, name, after, draws);
  }
  return Changes(count, !no_draw, every);
}
