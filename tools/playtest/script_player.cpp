#include "script_player.h"

#include <cmath>
#include <numbers>

#include "app/game.h"
#include "platform/simulated/simulated_platform.h"

namespace engine {
namespace {

constexpr double kTapSeconds = 0.1;
constexpr double kDragSeconds = 1;
constexpr double kRubSeconds = 3;
constexpr double kRubTurnSeconds = 0.25;  // one small circle
constexpr float kRubRadius = 12;          // pixels

using Type = platform::InputEvent::Type;

}  // namespace

ScriptPlayer::ScriptPlayer(platform::SimulatedPlatform& device, Game& game) : device_(device), game_(game) {}

int ScriptPlayer::FramesFor(double seconds) const {
  return static_cast<int>(std::lround(seconds * device_.GetClock().FramesPerSecond()));
}

void ScriptPlayer::Step(int frames) {
  for (int i = 0; i < frames && game_.Running(); ++i) game_.Frame();
}

void ScriptPlayer::Push(Type type, ScriptCommand::Point at) {
  platform::InputEvent e;
  e.type = type;
  e.x = at.x, e.y = at.y;
  device_.GetInput().Push(std::move(e));
}

void ScriptPlayer::PushKey(Type type, platform::Key key) {
  platform::InputEvent e;
  e.type = type;
  e.key = key;
  device_.GetInput().Push(std::move(e));
}

bool ScriptPlayer::Play(const ScriptCommand& command, std::string& error) {
  using Kind = ScriptCommand::Kind;
  switch (command.kind) {
    case Kind::Nothing:
      return true;
    case Kind::Wait:
      Step(FramesFor(command.seconds));
      return true;
    case Kind::Tap: {
      const ScriptCommand::Point at = command.points[0];
      Push(Type::PointerDown, at);
      Step(FramesFor(kTapSeconds));
      Push(Type::PointerUp, at);
      Step(1);
      return true;
    }
    case Kind::Drag: {
      const ScriptCommand::Point from = command.points[0], to = command.points[1];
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
      const ScriptCommand::Point centre = command.points[0];
      const int frames = FramesFor(kRubSeconds);
      const double turn_frames = kRubTurnSeconds * device_.GetClock().FramesPerSecond();
      const auto on_circle = [&](int i) {
        const double angle = 2 * std::numbers::pi * i / turn_frames;
        return ScriptCommand::Point{centre.x + kRubRadius * static_cast<float>(std::cos(angle)),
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
    case Kind::Shot:
      error = "screenshots are not possible yet: the game draws no picture to capture";
      return false;
  }
  return true;
}

void ScriptPlayer::Close() {
  Push(Type::Quit, {});
  // The quit takes effect at the end of the frame that sees it.
  Step(1);
}

}  // namespace engine
