/*
 * Sends a named sound to the installed player or, when there is none, to the audio controller. A
 * process reset empties the player slot, which brings back the controller path.
 */
#include "game/core/game_sounds.h"

#include <string>
#include <utility>

#include "content/sound/audio_controller.h"
#include "engine/engine.h"

namespace engine {

namespace {

GameSounds::Player& CurrentPlayer() {
  static GameSounds::Player player;
  static const bool registered = (AddProcessReset([] { player = nullptr; }), true);
  (void)registered;
  return player;
}

StreamGroup ToStreamGroup(std::string_view group) {
  if (group == "VOICE") return StreamGroup::VOICE;
  if (group == "MUSIC") return StreamGroup::MUSIC;
  // Matching is exact, so any other name, even a lower-case "music", plays in the FX group.
  return StreamGroup::FX;
}

}  // namespace

void GameSounds::SetPlayer(Player player) { CurrentPlayer() = std::move(player); }

void GameSounds::Play(std::string_view name, std::string_view group) {
  if (const Player& player = CurrentPlayer()) {
    player(name, group);
    return;
  }
  AudioController::PlaySound(std::string(name), ToStreamGroup(group), 1, false);
}

}  // namespace engine
