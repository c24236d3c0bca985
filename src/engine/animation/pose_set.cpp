/*
 * Reads a rig's named poses from YAML, checks them against the rig's bones and keeps the result
 * for later callers. Load looks in a map keyed by the rig's address and otherwise has ReadPoses
 * fetch the text, which Read turns into poses. Read carries on past a bad bone or pose so that one
 * pass reports many mistakes, yet a single error makes the whole set null.
 */
#include "engine/animation/pose_set.h"

#include <fmt/format.h>

#include <map>

#include "engine/animation/animation_clip.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {

// On failure `out` may already hold the leading numbers, so a caller has to drop the value, as
// Read does by skipping the bone.
bool ReadVec3(const YAML::Node& node, glm::vec3& out) {
  if (!node.IsSequence() || node.size() != 3) return false;
  for (size_t i = 0; i < 3; ++i)
    if (!YAML::convert<float>::decode(node[i], out[int(i)])) return false;
  return true;
}

}  // namespace

std::string PoseSet::ResourceOf(std::string_view rig) { return fmt::format("animation/{}/poses.yaml", rig); }

std::shared_ptr<const PoseSet> PoseSet::Read(const std::string& file, const YAML::Node& node, const Rig& rig,
                                             std::vector<SceneError>& errors) {
  const size_t errors_before = errors.size();
  auto set = std::make_shared<PoseSet>();
  // Goes in first, so Find returns this one even when the file names a pose "rest" too.
  set->poses_.push_back({"rest", {}, true});
  const YAML::Node poses = node["poses"];
  if (!poses.IsMap()) {
    errors.push_back({file, LineOf(node), "a pose file has `poses:`, a map of names to bone turns"});
    return nullptr;
  }
  for (const auto& p : poses) {
    Pose pose;
    pose.name = p.first.Scalar();
    if (!p.second.IsMap()) {
      errors.push_back({file, LineOf(p.second), fmt::format("pose '{}' is a map of bones", pose.name)});
      continue;
    }
    for (const auto& b : p.second) {
      const std::string bone = b.first.Scalar();
      BonePose bone_pose;
      bone_pose.bone = rig.Find(bone);
      if (bone_pose.bone < 0) {
        errors.push_back(
            {file, LineOf(b.first),
             fmt::format("pose '{}': the {} rig has no bone '{}'", pose.name, rig.Name(), bone)});
        continue;
      }
      bool ok = true;
      if (b.second.IsMap()) {
        // {scale: 0} alone gives true. With {scale: 0, move: [0, 0, 1]} it is false, and the turn
        // that was not given counts as zero.
        bone_pose.size_only = b.second["scale"] && !b.second["turn"] && !b.second["move"];
        for (const auto& k : b.second) {
          const std::string key = k.first.Scalar();
          if (key == "turn")
            ok = ok && ReadVec3(k.second, bone_pose.turn);
          else if (key == "move")
            ok = ok && ReadVec3(k.second, bone_pose.move);
          else if (key == "scale")
            ok = ok && k.second.IsScalar() &&
                 YAML::convert<float>::decode(k.second, bone_pose.scale.emplace()) && *bone_pose.scale >= 0;
          else
            ok = false;
        }
      } else {
        ok = ReadVec3(b.second, bone_pose.turn);
      }
      if (!ok) {
        errors.push_back(
            {file, LineOf(b.second), "a bone's pose is [x, y, z] degrees or {turn, move, scale}"});
        continue;
      }
      pose.bones.push_back(bone_pose);
    }
    set->poses_.push_back(std::move(pose));
  }
  // Compared with the count on entry, because the caller's list may already hold errors from other
  // files.
  if (errors.size() != errors_before) return nullptr;
  return set;
}

namespace {

std::map<const Rig*, std::shared_ptr<const PoseSet>>& LoadedPoses() {
  static std::map<const Rig*, std::shared_ptr<const PoseSet>> poses;
  return poses;
}

}  // namespace

// The keys are addresses of rigs that Rig::Load keeps, so clear this whenever those are forgotten:
// a rig loaded later could sit at an old address and get the wrong poses.
void PoseSet::ForgetLoaded() { LoadedPoses().clear(); }

std::shared_ptr<const PoseSet> PoseSet::Load(const Rig& rig, std::vector<SceneError>& errors) {
  // Only a rig that stays loaded is a safe key: another may be freed and its address reused.
  const bool kept = Rig::IsLoaded(rig);
  if (kept)
    if (const auto found = LoadedPoses().find(&rig); found != LoadedPoses().end()) return found->second;
  auto poses = ReadPoses(rig, errors);
  // A failed read is not kept, so the next Load tries the file again and reports its errors again.
  if (poses && kept) LoadedPoses().emplace(&rig, poses);
  return poses;
}

std::shared_ptr<const PoseSet> PoseSet::ReadPoses(const Rig& rig, std::vector<SceneError>& errors) {
  const std::string file = ResourceOf(rig.Name());
  auto text = Resources::ReadText(file);
  if (!text) {
    errors.push_back({file, 0, fmt::format("the {} rig's poses cannot be read", rig.Name())});
    return nullptr;
  }
  try {
    return Read(file, YAML::Load(*text), rig, errors);
  } catch (const YAML::ParserException& e) {
    // The parser counts lines from zero.
    errors.push_back({file, e.mark.line + 1, e.msg});
    return nullptr;
  }
}

// The pointer leads into this set, so it is good only while the caller holds the set.
const PoseSet::Pose* PoseSet::Find(std::string_view name) const {
  for (const Pose& p : poses_)
    if (p.name == name) return &p;
  return nullptr;
}

}  // namespace engine
