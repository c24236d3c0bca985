#include "script_player.h"

#include <cmath>
#include <map>
#include <numbers>

#include <fmt/format.h>

#include "app/game.h"
#include "engine/render/png_file.h"
#include "engine/render/scene_drawing.h"
#include "engine/scene/object.h"
#include "platform/simulated/simulated_platform.h"
#include "trace.h"

namespace engine {
namespace {

constexpr double kTapSeconds = 0.1;
constexpr double kDragSeconds = 1;
constexpr double kRubSeconds = 3;
constexpr double kRubTurnSeconds = 0.25;  // one small circle
constexpr float kRubRadius = 12;          // pixels
constexpr float kToddlerGridStep = 16;    // pixels; about a small fingertip

using Type = platform::InputEvent::Type;

}  // namespace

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
  for (; urls_told_ < urls.size(); ++urls_told_) trace_.Record("url", urls[urls_told_]);
  if (after_frame_) after_frame_();
}

void ScriptPlayer::Push(Type type, Point at, int pointer) {
  platform::InputEvent e;
  e.type = type;
  e.pointer = pointer;
  e.x = at.x, e.y = at.y;
  device_.GetInput().Push(std::move(e));
}

void ScriptPlayer::PushKey(Type type, platform::Key key) {
  platform::InputEvent e;
  e.type = type;
  e.key = key;
  device_.GetInput().Push(std::move(e));
}

bool ScriptPlayer::Resolve(const ScriptCommand::Target& target, Point& out, std::string& error) const {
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
    const Toddler::Action action = toddler_.Next(scan, command.roam);
    if (action_log_) action_log_(fmt::format("toddler {:.3f} {}", trace_.Seconds(), action.text));
    for (size_t i = 0; i < action.frames.size() && !done && frame < allowed && game_.Running(); ++i) {
      for (const platform::InputEvent& e : action.frames[i]) {
        if (e.type == Type::PointerDown) fingers[e.pointer] = e;
        if (e.type == Type::PointerMove) fingers[e.pointer].x = e.x, fingers[e.pointer].y = e.y;
        if (e.type == Type::PointerUp) fingers.erase(e.pointer);
        if (e.type == Type::KeyDown || e.type == Type::KeyUp) back_held = e.type == Type::KeyDown;
        device_.GetInput().Push(platform::InputEvent(e));
      }
      Step(1);
      ++frame;
      done = came();
    }
  }
  if (!fingers.empty() || back_held) {
    for (const auto& [pointer, last] : fingers) Push(Type::PointerUp, {last.x, last.y}, pointer);
    if (back_held) PushKey(Type::KeyUp, platform::Key::Back);
    Step(1);
  }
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

void ScriptPlayer::Objects() {
  for (const TargetFinder::Hittable& h : targets_.Hittables()) {
    trace_.Record("object", h.object->Path(), {{"rect", {h.x, h.y, h.width, h.height}}});
  }
}

bool ScriptPlayer::Play(const ScriptCommand& command, std::string& error) {
  using Kind = ScriptCommand::Kind;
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
      if (!Resolve(command.targets[0], from, error) || !Resolve(command.targets[1], to, error)) return false;
      const int frames = std::max(1, FramesFor(kDragSeconds));
      Push(Type::PointerDown, from);
      Step(1);
      for (int i = 1; i <= frames; ++i) {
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
      device_.GetInput().SetAcceleration(x, y, -std::sqrt(std::max(0.0f, 1 - x * x - y * y)));
      Step(1);
      return true;
    }
    case Kind::Type: {
      platform::InputEvent e;
      e.type = Type::Text;
      e.text = command.text;
      device_.GetInput().Push(std::move(e));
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
  }
  return true;
}

void ScriptPlayer::Close() {
  Push(Type::Quit, {});
  // The quit takes effect at the end of the frame that sees it.
  Step(1);
}

}  // namespace engine
