#include "game/core/game_sounds.h"

#include <utility>

#include "engine/engine.h"

namespace engine {

namespace {

GameSounds::Player& CurrentPlayer() {
  static GameSounds::Player player;
  static const bool registered = (AddProcessReset([] { player = nullptr; }), true);
  (void)registered;
  return player;
}

}  // namespace

void GameSounds::SetPlayer(Player player) { CurrentPlayer() = std::move(player); }

void GameSounds::Play(std::string_view name, std::string_view group) {
  if (const Player& player = CurrentPlayer()) player(name, group);
}

}  // namespace engine
