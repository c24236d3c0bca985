#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace platform {
class Platform;
}

namespace engine {

// The game on any platform: its scenes, its boot and its frames. The desktop program and the
// scripted player both run this, so that what a script sees is what a child sees.
class Game {
 public:
  static constexpr std::string_view kBootScene = "InitScene";

  explicit Game(platform::Platform& platform);

  // Sets the build list (with extra scenes for this run, such as a test's) and loads the boot
  // scene, or another scene of the build in its place; false with a reason when it cannot be built.
  bool Boot(std::string& error, std::string_view first_scene = kBootScene,
            const std::vector<std::string>& extra_scenes = {});
  // One frame.
  void Frame();
  bool Running() const { return engine_.Running(); }

  // Every scene of the game, in build order (scenes/NAME.yaml among the resources).
  static const std::vector<std::string>& BuildList();

 private:
  platform::Platform& platform_;
  Engine engine_;
  std::string last_build_error_;  // of the latest scene build, empty when it succeeded
};

// The resource folder: assets/ in ../share/lamplight beside the executable when installed, else
// the source tree's; empty when neither exists.
std::string FindAssets(const std::string& executable_path);

}  // namespace engine
