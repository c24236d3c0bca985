#pragma once

struct ImGuiStyle;

namespace engine::ui {

// The developers' overlay in the game's own look: rounded corners, roomy padding and the
// project's palette (cream panels, plum headers, teal controls, night-blue text).
void ApplySoftStyle(ImGuiStyle& style);

}  // namespace engine::ui
