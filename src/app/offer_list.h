#pragma once

namespace engine {

// Names every scene offer that the scene loader makes by itself: the game's one explicit list.
void RegisterSceneOffers();

}  // namespace engine
