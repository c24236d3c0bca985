/*
 * Converts ImGui's command lists into the overlay's shared vertex and index arrays. A list's
 * vertices go in first, then its visible commands become runs that refer to ranges of the shared
 * indices.
 */
#include "engine/ui/immediate/draw_data_triangles.h"

#include <algorithm>
#include <cmath>

#include <imgui.h>

#include "engine/render/overlay.h"

namespace engine::ui {

void AppendDrawData(const ImDrawData& data, OverlayTriangles& out) {
  const ImVec2 origin = data.DisplayPos;
  const float height = data.DisplaySize.y;
  for (int l = 0; l < data.CmdListsCount; ++l) {
    const ImDrawList& list = *data.CmdLists[l];
    // Indices count from the start of their own list, so the vertices already in the output are
    // added: with 100 there, index 3 becomes 103, plus the command's own vertex offset.
    const auto base = static_cast<std::uint32_t>(out.vertices.size());
    for (const ImDrawVert& v : list.VtxBuffer) {
      const glm::u8vec4 colour(v.col >> IM_COL32_R_SHIFT & 0xFF, v.col >> IM_COL32_G_SHIFT & 0xFF,
                               v.col >> IM_COL32_B_SHIFT & 0xFF, v.col >> IM_COL32_A_SHIFT & 0xFF);
      // On a display 600 high, a point 100 below the top lands at 500.
      out.vertices.push_back({{v.pos.x - origin.x, height - (v.pos.y - origin.y)}, {v.uv.x, v.uv.y}, colour});
    }
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
      if (cmd.UserCallback != nullptr || cmd.ElemCount == 0) continue;  // no callbacks are issued
      const float left = std::max(cmd.ClipRect.x - origin.x, 0.0f);
      const float top = std::max(cmd.ClipRect.y - origin.y, 0.0f);
      const float right = std::min(cmd.ClipRect.z - origin.x, data.DisplaySize.x);
      const float bottom = std::min(cmd.ClipRect.w - origin.y, height);
      if (right <= left || bottom <= top) continue;
      // The clip's y is its lower edge: a bottom of 150 on a display 600 high gives 450. Rounding
      // the corner down and the size up keeps thin clips at least one pixel wide.
      const glm::ivec4 clip(int(std::floor(left)), int(std::floor(height - bottom)),
                            int(std::ceil(right - left)), int(std::ceil(bottom - top)));

      OverlayTriangleRun run;
      run.first_index = static_cast<std::uint32_t>(out.indices.size());
      run.index_count = cmd.ElemCount;
      // The texture id is the Image address that ImmediateUi sets for its font atlas, or null.
      run.texture = static_cast<const Image*>(cmd.TextureId);
      run.clip = clip;
      for (unsigned i = 0; i < cmd.ElemCount; ++i)
        out.indices.push_back(base + cmd.VtxOffset + list.IdxBuffer[int(cmd.IdxOffset + i)]);
      out.runs.push_back(run);
    }
  }
}

}  // namespace engine::ui
