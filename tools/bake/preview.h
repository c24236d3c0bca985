#pragma once
#include <span>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/render/mesh_data.h"

namespace bake {

// Draws a baked mesh from the front, three-quarters, the side and the back, side by side in one
// picture at dusk light, and writes it as PNG; a skinned mesh is posed by the palette (at rest
// without one). With a focus bone the views come close on what that bone and the bones below it
// carry, such as a head. False with a reason when there is no GL, no such bone or no file.
bool WritePreview(const engine::MeshData& mesh, const std::string& png_path, std::string& error,
                  std::span<const glm::mat4> palette = {}, const std::string& focus_bone = {});

// Draws a strip of frames of a skinned mesh, one palette each, at dusk light, left to right, and
// writes it as PNG. At most 16 frames. Yaw is degrees round from the front toward the model's left:
// 25 is three-quarters, 90 the side that shows a gait.
bool WriteClipStrip(const engine::MeshData& mesh, const std::string& png_path, std::string& error,
                    const std::vector<std::vector<glm::mat4>>& frames, float yaw_degrees = 25);

}  // namespace bake
