#pragma once

namespace engine {

// Names every component float that animation clips may drive ("SceneLook.LampIntensity",
// "MeshRenderer.tint.a", ...): the game's one explicit list. Safe to call more than once.
void RegisterAnimatableProperties();

}  // namespace engine
