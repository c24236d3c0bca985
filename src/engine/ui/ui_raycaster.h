#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/pointer_dispatch.h"

namespace engine::ui {

// The UI's answer to "what is under this point": raycast-target graphics of the last layout,
// topmost first, outside masks and groups that let the pointer through left out.
void RaycastUi(glm::vec2 screen_point, std::vector<PointerTarget>& out);

// Registers RaycastUi with the pointer dispatch; the id it gives back removes it again.
int RegisterUiRaycaster();

}  // namespace engine::ui
