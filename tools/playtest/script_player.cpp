/*
 * Plays script commands on the game through the simulated device, frame by frame. A command first
 * finds the points it aims at, then pushes input events and steps the game so that it sees them;
 * after each frame new URLs go to the trace and the after-frame hook runs. Waiting is counted in
 * frames of the device's clock, so its length does not depend on how fast the program runs.
 * Stepping stops by itself when the game quits, so the commands that wait for something also test
 * for that.
 */
#include "script_player.h"

#include <cmath>
#include <map>
#include <numbers>

#include <fmt/format.h>

#include "app/game.h"
#include "engine/render/png_file.h"
#include "engine/render/scene_drawing.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/scenes/scenes.h"
#include "game/progress/game_settings_custom.h"
#include "map_routes.h"
#include "platform/simulated/simulated_platform.h"
#include "trace.h"

namespace engine {
namespace {

constexpr double kTapSeconds = 0.1;
constexpr double kDragSeconds = 1;
constexpr double kRubSeconds = 3;
// At 60 fps this is 15 frames a circle, so a rub of 3 seconds makes 12 circles.
constexpr double kRubTurnSeconds = 0.25;  // one small circle
constexpr float kRubRadius = 12;          // pixels
constexpr float kToddlerGridStep = 16;    // pixels; about a small fingertip
constexpr double kOpenSeconds = 30;       // allowed for each leg of an open: to the map, then in
constexpr double kWindowSeconds = 0.3;    // for a location window to open before its circle is tapped
constexpr const char* kMapWindows[] = {"LocationsSceneManager/Camera/GrumokHouseWindow",
                                       "LocationsSceneManager/Camera/PirtaHomeWindow"};

std::string ActiveScene() { return SceneLoaderBase::GetCurrentSceneName(); }

// The object at a path from the active scene's roots, or null.
Object* AtPath(std::string_view path) {
  Scene* scene = World::Get().ActiveScene();
  if (!scene) return nullptr;
  // Only the first part names a root: A/B/C looks for the root A and then for B/C below it. A path
  // without a slash is the root itself.
  const size_t slash = path.find('/');
  Object* root = scene->FindRoot(path.substr(0, slash));
  if (!root || slash == std::string_view::npos) return root;
  return root->Find(path.substr(slash + 1));
}

using Type = platform::InputEvent::Type;

}  // namespace

// Two finders search the same screen: one with the finder's own step for the script's names and
// lists, one with kToddlerGridStep for the toddler, which also gets the seed.
ScriptPlayer::ScriptPlayer(platform::SimulatedPlatform& device, Game& game, Trace& trace,
                           SceneDrawing& drawing, TargetFinder::Raycast raycast, Screen screen, uint64_t seed)
    : device_(device),
      game_(game),
      trace_(trace),
      drawing_(drawing),
      targets_(raycast, screen.width, screen.height),
      toddler_targets_(raycast, screen.width, screen.height, kToddlerGridStep),
      toddler_(seed, {screen.width, screen.height}, device.GetClock().FramesPerSecond()),
      screen_(screen) {}

int ScriptPlayer::FramesFor(double seconds) const {
  // Rounded to the nearest frame: 0.1 s is 6 frames at 60 fps and 2 at 24 fps, where the exact
  // value is 2.4.
  return static_cast<int>(std::lround(seconds * device_.GetClock().FramesPerSecond()));
}

void ScriptPlayer::Step(int frames) {
  for (int i = 0; i < frames && game_.Running(); ++i) {
    game_.Frame();
    AfterFrame();
  }
}

void ScriptPlayer::AfterFrame() {
  const std::vector<std::string>& urls = device_.GetDevice().OpenedUrls();
  // urls_told_ marks how many of the list are in the trace already, so a URL is not recorded again
  // on the next frame.
  for (; urls_told_ < urls.size(); ++urls_told_) trace_.Record("url", urls[urls_told_]);
  if (after_frame_) after_frame_();
}

void ScriptPlayer::Give(platform::InputEvent e) {
  // Logged before the push, which moves from e. A tilt does not pass here, as it is set on the
  // device directly.
  if (input_log_) input_log_(e);
  device_.GetInput().Push(std::move(e));
}

void ScriptPlayer::Push(Type type, Point at, int pointer) {
  platform::InputEvent e;
  e.type = type;
  e.pointer = pointer;
  e.x = at.x, e.y = at.y;
  Give(std::move(e));
}

void ScriptPlayer::PushKey(Type type, platform::Key key) {
  platform::InputEvent e;
  e.type = type;
  e.key = key;
  Give(std::move(e));
}

bool ScriptPlayer::Resolve(const ScriptCommand::Target& target, Point& out, std::string& error) const {
  // A name is looked up anew on each call, so the point is where the object is at that moment.
  if (target.name.empty()) {
    out = target.point;
    return true;
  }
  glm::vec2 at;
  if (!targets_.PointFor(target.name, at, error)) return false;
  out = {at.x, at.y};
  return true;
}

bool ScriptPlayer::Until(const ScriptCommand& command, std::string& error) {
  const int allowed = FramesFor(command.seconds);
  for (int frame = 0;; ++frame) {
    // Looked at before the first step and again after the last: 5 s at 60 fps make 300 frames and
    // 301 looks. It comes before the test for quitting, so an event from the game's last frame
    // counts.
    if (trace_.Seen(command.event_kind, command.event_name)) return true;
    if (!game_.Running()) {
      error = "the game quit before it came";
      return false;
    }
    if (frame == allowed) break;
    Step(1);
  }
  error = fmt::format("it did not come within {} s", command.seconds);
  return false;
}

bool ScriptPlayer::PlayToddler(const ScriptCommand& command, std::string& error) {
  const bool waiting = !command.event_kind.empty();
  const auto came = [&] { return waiting && trace_.Seen(command.event_kind, command.event_name); };
  const Toddler::Scan scan = [this] { return toddler_targets_.Hittables(); };
  const int allowed = FramesFor(command.seconds);
  // What is still held when time is up, to be let go.
  std::map<int, platform::InputEvent> fingers;
  bool back_held = false;
  int frame = 0;
  bool done = came();
  while (!done && frame < allowed && game_.Running()) {
    const Toddler::Action action =
        toddler_.Next(scan, command.roam, GameSettingsCustom::GetSkill() == Skill::Advanced);
    if (action_log_) action_log_(fmt::format("toddler {:.3f} {}", trace_.Seconds(), action.text));
    // An action may span several frames and be cut short by the event, the time or a quit, which
    // is why what is held down is tracked below.
    for (size_t i = 0; i < action.frames.size() && !done && frame < allowed && game_.Running(); ++i) {
      for (const platform::InputEvent& e : action.frames[i]) {
        if (e.type == Type::PointerDown) fingers[e.pointer] = e;
        if (e.type == Type::PointerMove) fingers[e.pointer].x = e.x, fingers[e.pointer].y = e.y;
        if (e.type == Type::PointerUp) fingers.erase(e.pointer);
        if (e.type == Type::KeyDown || e.type == Type::KeyUp) back_held = e.type == Type::KeyDown;
        Give(e);
      }
      Step(1);
      ++frame;
      done = came();
    }
  }
  if (!fingers.empty() || back_held) {
    // Let go where each finger last was, in one extra frame beyond the time allowed, so that the
    // next script line starts with nothing pressed.
    for (const auto& [pointer, last] : fingers) Push(Type::PointerUp, {last.x, last.y}, pointer);
    if (back_held) PushKey(Type::KeyUp, platform::Key::Back);
    Step(1);
  }
  // With no event to wait for, running out of time or a quit is a success.
  if (!waiting || done) return true;
  error = game_.Running() ? fmt::format("it did not come within {} s", command.seconds)
                          : "the game quit before it came";
  return false;
}

bool ScriptPlayer::Shot(const std::string& file, std::string& error) {
  platform::GraphicsContext* offscreen = device_.GetOffscreen(screen_.width, screen_.height);
  const Image picture = offscreen ? drawing_.Screenshot(*offscreen, screen_.width, screen_.height) : Image();
  if (picture.Empty()) {
    error = "no GL driver can be had to draw the picture";
    return false;
  }
  if (!WritePng(picture, file)) {
    error = fmt::format("the picture cannot be written to {}", file);
    return false;
  }
  return true;
}

bool ScriptPlayer::TapAt(const std::string& name, std::string& error) {
  // The curtain of a scene change may still cover it for a while; a search of the screen is slow,
  // so it is tried again only now and then.
  constexpr double kRetrySeconds = 0.25;
  Point at;
  const int allowed = FramesFor(kOpenSeconds);
  // At 60 fps the tries are 15 frames apart. On giving up, error still holds the reason of the
  // last try.
  for (int frame = 0; !Resolve({name, {}}, at, error); frame += FramesFor(kRetrySeconds)) {
    if (frame >= allowed || !game_.Running()) return false;
    Step(FramesFor(kRetrySeconds));
  }
  // Earlier tries may have left their reason here although this one succeeded.
  error.clear();
  Push(Type::PointerDown, at);
  Step(FramesFor(kTapSeconds));
  Push(Type::PointerUp, at);
  Step(1);
  return true;
}

bool ScriptPlayer::ReachMap(std::string& error) {
  const std::string map(EnumName(Scenes::SceneLocations));
  const int allowed = FramesFor(kOpenSeconds);
  // Each round looks at where the game is now and moves on from there, so one loop serves the boot
  // scene, the menu and a story.
  for (int frame = 0; frame < allowed && game_.Running();) {
    const std::string scene = ActiveScene();
    if (SceneLoaderBase::IsLoadingLevel() || scene == SceneLoaderBase::kZeroScene) {
      Step(1), ++frame;
    } else if (scene == map) {
      // An open window first closes, as a finger would not reach past it.
      for (const char* window : kMapWindows) {
        if (const Object* w = AtPath(window); w && w->ActiveInHierarchy()) {
          // The press and the release each get a frame, so the game sees the key held before it is
          // let go.
          PushKey(Type::KeyDown, platform::Key::Back);
          Step(1);
          PushKey(Type::KeyUp, platform::Key::Back);
          Step(1);
          frame += 2;
        }
      }
      return true;
    } else if (scene == EnumName(Scenes::MainMenu)) {
      // The play button of the skill chosen last, so that opening a place keeps the way of playing.
      const bool advanced = GameSettingsCustom::GetSkill() == Skill::Advanced;
      Step(FramesFor(SceneLoaderBase::TransitionDuration()));  // the curtain opens
      if (!TapAt(advanced ? "PlayButtonAdvanced" : "PlayButtonEasy", error)) return false;
      frame += FramesFor(kTapSeconds) + 1;
    } else {
      // A story goes back to the map on the back key.
      PushKey(Type::KeyDown, platform::Key::Back);
      Step(1);
      PushKey(Type::KeyUp, platform::Key::Back);
      Step(1);
      frame += 2;
      // Waits up to a second for the change to begin, so that Back is not pressed again while the
      // first press is still taking effect.
      for (int wait = 0; wait < FramesFor(1) && !SceneLoaderBase::IsLoadingLevel() && game_.Running(); ++wait)
        Step(1), ++frame;
    }
  }
  error = game_.Running()
              ? fmt::format("the map could not be reached from {} within {} s", ActiveScene(), kOpenSeconds)
              : "the game quit on the way to the map";
  return false;
}

bool ScriptPlayer::Open(const std::string& place, std::string& error) {
  const MapRoute* route = FindMapRoute(place);
  if (!route) {
    error = fmt::format("no place '{}'", place);
    return false;
  }
  if (!ReachMap(error)) return false;
  Step(FramesFor(SceneLoaderBase::TransitionDuration()));  // the curtain opens
  for (size_t i = 0; i < route->taps.size(); ++i) {
    // Gives the window time to open. For kitchen: tap the house, wait 18 frames at 60 fps, tap the
    // circle.
    if (i > 0) Step(FramesFor(kWindowSeconds));
    if (!TapAt(std::string(route->taps[i]), error)) return false;
  }
  const int allowed = FramesFor(kOpenSeconds);
  for (int frame = 0; frame < allowed && game_.Running(); ++frame) {
    // The name alone is not enough, as loading may still be under way.
    if (!SceneLoaderBase::IsLoadingLevel() && ActiveScene() == route->scene) return true;
    Step(1);
  }
  error = fmt::format("{} did not open within {} s; the game is in {}", route->scene, kOpenSeconds,
                      ActiveScene());
  return false;
}

void ScriptPlayer::Objects() {
  for (const TargetFinder::Hittable& h : targets_.Hittables()) {
    trace_.Record("object", h.object->Path(), {{"rect", {h.x, h.y, h.width, h.height}}});
  }
}

bool ScriptPlayer::Play(const ScriptCommand& command, std::string& error) {
  using Kind = ScriptCommand::Kind;
  // Returned before BeginLine, so blank lines and comments leave the trace untouched.
  if (command.kind == Kind::Nothing) return true;
  trace_.BeginLine();
  switch (command.kind) {
    case Kind::Nothing:
      return true;
    case Kind::Wait:
      Step(FramesFor(command.seconds));
      return true;
    case Kind::Tap: {
      Point at;
      if (!Resolve(command.targets[0], at, error)) return false;
      Push(Type::PointerDown, at);
      Step(FramesFor(kTapSeconds));
      Push(Type::PointerUp, at);
      Step(1);
      return true;
    }
    case Kind::Drag: {
      Point from, to;
      // Both ends are found before the finger goes down, so an object that moves during the drag
      // does not change the path.
      if (!Resolve(command.targets[0], from, error) || !Resolve(command.targets[1], to, error)) return false;
      // At least one, as the step below divides by it.
      const int frames = std::max(1, FramesFor(kDragSeconds));
      Push(Type::PointerDown, from);
      Step(1);
      for (int i = 1; i <= frames; ++i) {
        // Ends at exactly 1, so the last move lands on the target: from x 100 to x 400, frame 30
        // of 60 is at 250.
        const float f = static_cast<float>(i) / static_cast<float>(frames);
        Push(Type::PointerMove, {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
        Step(1);
      }
      Push(Type::PointerUp, to);
      Step(1);
      return true;
    }
    case Kind::Rub: {
      Point centre;
      if (!Resolve(command.targets[0], centre, error)) return false;
      const int frames = FramesFor(kRubSeconds);
      const double turn_frames = kRubTurnSeconds * device_.GetClock().FramesPerSecond();
      const auto on_circle = [&](int i) {
        const double angle = 2 * std::numbers::pi * i / turn_frames;
        return Point{centre.x + kRubRadius * static_cast<float>(std::cos(angle)),
                     centre.y + kRubRadius * static_cast<float>(std::sin(angle))};
      };
      Push(Type::PointerDown, on_circle(0));
      Step(1);
      for (int i = 1; i <= frames; ++i) {
        Push(Type::PointerMove, on_circle(i));
        Step(1);
      }
      Push(Type::PointerUp, on_circle(frames));
      Step(1);
      return true;
    }
    case Kind::Back:
      PushKey(Type::KeyDown, platform::Key::Back);
      Step(1);
      PushKey(Type::KeyUp, platform::Key::Back);
      Step(1);
      return true;
    case Kind::Pause:
      Push(Type::Minimised, {});
      Step(1);
      return true;
    case Kind::Resume:
      Push(Type::Restored, {});
      Step(1);
      return true;
    case Kind::Tilt: {
      // The rest of gravity points out of the back of the screen.
      const float x = command.tilt.x, y = command.tilt.y;
      // Gravity has length 1, so z is what x and y leave: tilt 0.5 0 gives about -0.866. max keeps
      // a rounding error at full tilt from putting a negative number under the root.
      device_.GetInput().SetAcceleration(x, y, -std::sqrt(std::max(0.0f, 1 - x * x - y * y)));
      Step(1);
      return true;
    }
    case Kind::Type: {
      platform::InputEvent e;
      e.type = Type::Text;
      e.text = command.text;
      Give(std::move(e));
      Step(1);
      return true;
    }
    case Kind::Until:
      return Until(command, error);
    case Kind::Objects:
      Objects();
      return true;
    case Kind::Shot:
      return Shot(command.text, error);
    case Kind::Toddler:
      return PlayToddler(command, error);
    case Kind::Open:
      return Open(command.text, error);
  }
  return true;
}

void ScriptPlayer::Close() {
  // If the game has quit already, the step below runs no frame.
  Push(Type::Quit, {});
  // The quit takes effect at the end of the frame that sees it.
  Step(1);
}

}  // namespace engine
