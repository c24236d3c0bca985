#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/animation/animation_clip.h"
#include "engine/render/mesh_data.h"

namespace bake {

// A clip read for looking at on one model: a composed clip takes the model's own bones as its rig
// and its rig's poses from `RIG/poses.yaml` beside the clip's folder (or inside it). Throws
// ModelError with file and line.
std::shared_ptr<const engine::AnimationClip> ReadPreviewClip(const std::string& path,
                                                             const std::vector<engine::MeshBone>& bones);

// The bone palettes of evenly spaced frames of a clip: a looping clip's last frame stops short of
// its first, a one-shot clip's shows its end. Bones the clip does not name stay at rest.
std::vector<std::vector<glm::mat4>> SampleClip(const engine::AnimationClip& clip,
                                               const std::vector<engine::MeshBone>& bones, int frames);

}  // namespace bake
