/*
 * Counts jump events and plays two sounds together at every fourth, unless a level is loading.
 */
#include "game/map/map_characters.h"

#include <cmath>

#include "content/sound/audio_controller.h"
#include "framework/scenes/scene_loader_base.h"

namespace engine {

void GameCharacter_PirtaMap::OnJumpAnimEvent() {
  constexpr float kEvery = 2;  // in halves: the fourth event
  counter += 0.5f;
  // Four events bring counter to 0.5, 1, 1.5 and 2; only the last leaves no remainder.
  if (std::fmod(counter, kEvery) != 0 || SceneLoaderBase::IsLoadingLevel()) return;
  AudioController::PlaySound(kJumpSound, StreamGroup::FX, 1, false);
  AudioController::PlaySound(kLaugh, StreamGroup::FX, 1, false);
}

}  // namespace engine
