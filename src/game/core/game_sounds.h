#pragma once
#include <functional>
#include <string_view>

namespace engine {

// How the game framework asks for a one-shot sound by name in a group: through the audio facade,
// or through a player set in its place (a test's ear).
class GameSounds {
 public:
  using Player = std::function<void(std::string_view name, std::string_view group)>;

  static constexpr std::string_view kFxGroup = "FX";

  static void SetPlayer(Player player);
  static void Play(std::string_view name, std::string_view group);
};

}  // namespace engine
