/*
 * Reads an animation clip for one model and samples it into bone matrices. A plain clip is read
 * directly, while a composed one is built from a rig made of the model's bones and that rig's pose
 * set. Sampling then ties curves to bones by their slash-joined path from the root, so a curve
 * whose path matches no bone has no effect.
 */
#include "bake/clip_strip.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>
#include <glm/ext/matrix_transform.hpp>

#include "bake/model_reader.h"
#include "engine/animation/clip_composer.h"
#include "engine/core/rotation.h"
#include "engine/render/bone_palette.h"

namespace bake {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ModelError(fmt::format("{}: cannot be read", path.string()));
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

[[noreturn]] void Throw(const std::vector<engine::SceneError>& errors) {
  std::string message;
  for (const auto& e : errors) message += (message.empty() ? "" : "\n") + e.Text();
  throw ModelError(message);
}

}  // namespace

std::shared_ptr<const engine::AnimationClip> ReadPreviewClip(const std::string& path,
                                                             const std::vector<engine::MeshBone>& bones) {
  std::vector<engine::SceneError> errors;
  YAML::Node node;
  try {
    node = YAML::Load(ReadFile(path));
  } catch (const YAML::ParserException& e) {
    // yaml-cpp counts lines from zero, hence the added one.
    throw ModelError(fmt::format("{}:{}: {}", path, e.mark.line + 1, e.msg));
  }
  if (!engine::ClipComposer::IsComposed(node)) {
    auto clip = engine::AnimationClip::Read(path, node, errors);
    if (!clip) Throw(errors);
    return clip;
  }
  const std::string rig = node["rig"].Scalar();
  std::vector<engine::Rig::Bone> rig_bones;
  // Only the translation, column 3 of each rest matrix, goes into the rig.
  for (std::size_t i = 0; i < bones.size(); ++i)
    rig_bones.push_back(
        {bones[i].name, bones[i].parent, glm::vec3(engine::BonePalette::RestLocal(bones, i)[3]), ""});
  auto model_rig = engine::Rig::Make(rig, std::move(rig_bones));

  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  // For anims/walk/step.yaml with the rig hero, this tries anims/hero/poses.yaml and then
  // anims/walk/hero/poses.yaml. If neither exists, the error names the second.
  std::filesystem::path poses_path = folder.parent_path() / rig / "poses.yaml";
  if (!std::filesystem::exists(poses_path)) poses_path = folder / rig / "poses.yaml";
  std::shared_ptr<const engine::PoseSet> poses;
  try {
    poses = engine::PoseSet::Read(poses_path.string(), YAML::Load(ReadFile(poses_path)), *model_rig, errors);
  } catch (const YAML::ParserException& e) {
    throw ModelError(fmt::format("{}:{}: {}", poses_path.string(), e.mark.line + 1, e.msg));
  }
  if (!poses) Throw(errors);
  auto clip = engine::ClipComposer::Compose(path, node, *model_rig, *poses, errors);
  if (!clip) Throw(errors);
  return clip;
}

std::vector<std::vector<glm::mat4>> SampleClip(const engine::AnimationClip& clip,
                                               const std::vector<engine::MeshBone>& bones, int frames) {
  // Parents must come before their children in `bones`, since each path extends one that is
  // already filled in.
  std::vector<std::string> paths(bones.size());
  for (std::size_t i = 0; i < bones.size(); ++i)
    paths[i] =
        bones[i].parent < 0 ? bones[i].name : paths[std::size_t(bones[i].parent)] + "/" + bones[i].name;
  std::vector<std::vector<glm::mat4>> palettes;
  for (int f = 0; f < frames; ++f) {
    // Four frames fall at 0, 0.25, 0.5 and 0.75 of a looping clip, but at 0, 1/3, 2/3 and 1 of a
    // one-shot. The max avoids 0 / 0 for a single frame, which shows the start.
    const float share = clip.loop ? float(f) / float(frames) : float(f) / float(std::max(1, frames - 1));
    const float time = clip.length * share;
    std::vector<glm::mat4> local(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
      const glm::mat4 rest = engine::BonePalette::RestLocal(bones, i);
      // Curves overwrite single axes of these values, so an axis without a curve keeps its rest
      // place, zero turn or unit scale.
      glm::vec3 place(rest[3]), turn(0), scale(1);
      for (const engine::ClipCurve& c : clip.curves) {
        if (c.path != paths[i] || c.property.size() < 3) continue;
        // The last letter picks the axis, so "position.y" gives 1; any ending other than x, y or z
        // is skipped.
        const int axis = c.property.back() - 'x';
        if (axis < 0 || axis > 2) continue;
        const float v = c.curve.Evaluate(time);
        if (c.property.starts_with("position.")) place[axis] = v;
        if (c.property.starts_with("euler.")) turn[axis] = v;
        if (c.property.starts_with("scale.")) scale[axis] = v;
      }
      // Applied to a point, the scale acts first, then the turn, then the move.
      local[i] =
          glm::scale(glm::translate(glm::mat4(1), place) * glm::mat4_cast(engine::EulerToQuat(turn)), scale);
    }
    palettes.push_back(engine::BonePalette::FromLocalPoses(bones, local));
  }
  return palettes;
}

}  // namespace bake
