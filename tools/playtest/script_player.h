#pragma once
#include <functional>
#include <string>

#include "platform/input.h"
#include "script_command.h"
#include "target_finder.h"
#include "toddler.h"

namespace platform {
class SimulatedPlatform;
}

namespace engine {

class Game;
class SceneDrawing;
class Trace;

// Plays script commands on the simulated device: each becomes the input events that a finger,
// the back button or the system would make, with the game's frames run in between. A toddler
// line plays random actions from the run's seed.
class ScriptPlayer {
 public:
  struct Screen {
    int width = 1280, height = 720;
  };
  ScriptPlayer(platform::SimulatedPlatform& device, Game& game, Trace& trace, SceneDrawing& drawing,
               TargetFinder::Raycast raycast, Screen screen, uint64_t seed);

  // Runs after every frame of the game, such as filming it.
  void SetAfterFrame(std::function<void()> after_frame) { after_frame_ = std::move(after_frame); }
  // Told one line for each toddler action, as it begins.
  void SetActionLog(std::function<void(const std::string&)> log) { action_log_ = std::move(log); }
  // Told each input event as it is given to the device, such as to record the fingers' moves.
  void SetInputLog(std::function<void(const platform::InputEvent&)> log) { input_log_ = std::move(log); }
  // False with a reason when the command cannot be played.
  bool Play(const ScriptCommand& command, std::string& error);
  // Closes the game as the system does, and runs it until it has quit.
  void Close();

 private:
  using Point = ScriptCommand::Point;
  void Step(int frames);  // stops early once the game has quit
  void AfterFrame();
  int FramesFor(double seconds) const;
  bool Resolve(const ScriptCommand::Target& target, Point& out, std::string& error) const;
  bool Until(const ScriptCommand& command, std::string& error);
  bool PlayToddler(const ScriptCommand& command, std::string& error);
  bool Shot(const std::string& file, std::string& error);
  // From wherever the game is, back to the map and through its taps to the place's scene.
  bool Open(const std::string& place, std::string& error);
  bool ReachMap(std::string& error);
  bool TapAt(const std::string& name, std::string& error);
  void Objects();
  void Push(platform::InputEvent::Type type, Point at, int pointer = 0);
  void PushKey(platform::InputEvent::Type type, platform::Key key);
  void Give(platform::InputEvent e);  // to the device, told to the input log first

  platform::SimulatedPlatform& device_;
  Game& game_;
  Trace& trace_;
  SceneDrawing& drawing_;
  TargetFinder targets_;
  TargetFinder toddler_targets_;  // coarser, as it is asked before every aimed action
  Toddler toddler_;
  std::function<void(const std::string&)> action_log_;
  std::function<void(const platform::InputEvent&)> input_log_;
  Screen screen_;
  std::function<void()> after_frame_;
  size_t urls_told_ = 0;
};

}  // namespace engine
