#pragma once
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/render/mesh_data.h"

namespace bake {

// A pose for looking at a rigged model: a YAML map of bone names to a turn in degrees (x y z, the
// engine's order), or to `{turn, move}` with `move` in metres; bones not named stay at rest.
// Returns the bone palette of the pose. Throws ModelError, naming file and line, on an unknown bone
// or a wrong value.
std::vector<glm::mat4> ReadPoseText(const std::string& text, const std::string& file,
                                    const std::vector<engine::MeshBone>& bones);
std::vector<glm::mat4> ReadPoseFile(const std::string& path, const std::vector<engine::MeshBone>& bones);

}  // namespace bake
