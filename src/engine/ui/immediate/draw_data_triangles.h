#pragma once

struct ImDrawData;

namespace engine {
struct OverlayTriangles;
}

namespace engine::ui {

// Appends a rendered immediate-mode frame to the 2D layer's triangle list: its top-left,
// y-down points become pixels from the bottom left, and each draw command one run with its
// texture (an engine Image, or none) and clip rectangle. Commands clipped to nothing are left out.
void AppendDrawData(const ImDrawData& data, OverlayTriangles& out);

}  // namespace engine::ui
