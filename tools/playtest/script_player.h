#pragma once
#include <string>

#include "platform/input.h"
#include "script_command.h"

namespace platform {
class SimulatedPlatform;
}

namespace engine {

class Game;

// Plays script commands on the simulated device: each becomes the input events that a finger,
// the back button or the system would make, with the game's frames run in between.
class ScriptPlayer {
 public:
  ScriptPlayer(platform::SimulatedPlatform& device, Game& game);

  // False with a reason when the command cannot be played.
  bool Play(const ScriptCommand& command, std::string& error);
  // Closes the game as the system does, and runs it until it has quit.
  void Close();

 private:
  void Step(int frames);  // stops early once the game has quit
  int FramesFor(double seconds) const;
  void Push(platform::InputEvent::Type type, ScriptCommand::Point at);
  void PushKey(platform::InputEvent::Type type, platform::Key key);

  platform::SimulatedPlatform& device_;
  Game& game_;
};

}  // namespace engine
